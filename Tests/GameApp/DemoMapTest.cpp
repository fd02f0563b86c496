// The demo's travel map as a player meets it, in the real application beside
// this program: "PLAY" into the courtyard, where the "MAP" sign opens the
// map (the HUD's travel map, a parchment that slides down over a dark
// veil): the courtyard's house carries the red "you are here" pin and the
// mill, which the map knows from the start, stands beside it. Pointing
// at the mill lights it up and names it by the pointer; a click travels
// there at once through the map's travel switcher. In the mill the map is
// gone, the mill's tune plays (its location's playlist) and its stream runs
// (its ambient sound, a loop); the mill is the map's current place now, and
// the mill's own "MAP" sign shows the pin over it. The mill's "BACK" sign
// leads home, where the stream falls silent and the tune plays on. A click on
// the map's own current place, or beside the map on the veil, closes the
// map again without going anywhere.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace demomap {
namespace {

constexpr int kDMapStepLimit = 400;
// The courtyard's "MAP" sign, 128 x 56 at (880, 116) of the 1024 x 768 window.
constexpr int kDMapSignX = 944, kDMapSignY = 144;
// The parchment, 800 x 600, comes to rest at (112, 84); on it the courtyard's
// house stands with its middle at (250, 350) and the mill at (560, 250).
constexpr int kDMapLeft = 112, kDMapTop = 84;
constexpr int kDMapCourtyardX = kDMapLeft + 250, kDMapCourtyardY = kDMapTop + 350;
constexpr int kDMapMillX = kDMapLeft + 560, kDMapMillY = kDMapTop + 250;
// A spot of bare parchment near its bottom left corner, and one of the
// mill's timber wall on the map.
constexpr int kDMapPaperX = kDMapLeft + 60, kDMapPaperY = kDMapTop + 560;
constexpr int kDMapWallX = kDMapMillX + 26, kDMapWallY = kDMapMillY + 8;
// Beside the parchment, on the veil.
constexpr int kDMapBesideX = 56, kDMapBesideY = 400;
// The mill's "BACK" sign, 160 x 64 at (32, 672).
constexpr int kDMapBackX = 112, kDMapBackY = 704;
// The slide runs 0.4 seconds (25 passes of 16 ms); the hover fade a fifth
// of a second.
constexpr int kDMapSlidePasses = 25;
constexpr int kDMapSettlePasses = 40;
// The map's cursor over a place it can travel to ("Map Cursor Type").
constexpr int kDMapUseCursor = 9;
// The layer of the cursor that the map's places set while hovered.
constexpr int kDMapPlaceCursorLayer = 6;

bool DMapNear(uint32_t argb, int r, int g, int b, int tolerance) {
    return std::abs(int((argb >> 16) & 0xFF) - r) <= tolerance && std::abs(int((argb >> 8) & 0xFF) - g) <= tolerance &&
           std::abs(int(argb & 0xFF) - b) <= tolerance;
}

// The map and its two places at one moment.
struct SDMapState {
    bool found = false;
    bool mapVisible = false;
    bool busy = true;
    float progress = -1.0f;
    bool panelVisible = false;
    bool veilVisible = false;
    bool courtyardCurrent = false, millCurrent = false;
    bool courtyardPin = false, millPin = false;
    bool millShown = false, millVisited = false, millReachable = false;
    std::string lastVisited;
    std::string node;
};

// What the player hears in the mill.
struct SDMapSound {
    bool millPlaylist = false;
    bool musicPlaying = false;
    bool millSong = false;
    bool songActive = false;
    float songPosition = -1.0f;
    bool streamPlaying = false;
    std::string streamName;
    bool streamAmbient = false;
};

struct SDMapSeen {
    bool gaveUp = false;
    int stage = 0;
    // Closing instead of travelling: the map's current place, then beside it.
    bool closeOnly = false;
    SDMapState arrived;
    SDMapState opened;
    int slidePasses = -1;
    bool paperDrawn = false, wallDrawn = false;
    float hoverAlpha = -1.0f;
    std::string hoverCursor;
    bool contextShown = false;
    std::string contextText;
    SDMapState inMill;
    SDMapSound heardOnArrival;
    SDMapSound heardLater;
    SDMapState millMapOpen;
    bool backHome = false;
    SDMapSound heardAtHome;
    bool streamStoppedAtHome = false;
    SDMapState closedByPlace;
    SDMapState closedBeside;
};

enum class EDMapState {
    Menu,
    ToCourtyard,
    Courtyard,
    Opening,
    Open,
    Hover,
    ToMill,
    InMill,
    MillMap,
    MillMapClosing,
    Home,
    Closing,
    Reopening
};

class DMapScript : public HostTest::DemoStageScript<EDMapState> {
public:
    DMapScript(Application& application, SDMapSeen& seen)
        : DemoStageScript(application, kDMapStepLimit, seen.gaveUp, seen.stage, EDMapState::Menu), m_Seen(seen) {}

private:
    using State = EDMapState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return InCourtyard(project);
            case State::Opening:
                return Opening(project);
            case State::Open:
                return Open(project);
            case State::Hover:
                return Hover(project);
            case State::ToMill:
                if (HostTest::ArrivedAt(project, "Mill")) Enter(State::InMill);
                return true;
            case State::InMill:
                return InMill(project);
            case State::MillMap:
                return MillMap(project);
            case State::MillMapClosing:
                if (Passes() < kDMapSettlePasses) return true;
                HostTest::PushLeftClick(WindowId(), kDMapBackX, kDMapBackY);
                Enter(State::Home);
                return true;
            case State::Home:
                return Home(project);
            case State::Closing:
                return Closing(project);
            case State::Reopening:
                return Reopening(project);
        }
        return false;
    }

    void Read(const std::shared_ptr<zk::CProject>& project, SDMapState& state) const {
        auto map = HostTest::InCurrentMap<zk::CGameMap>(project, "TravelMap");
        auto courtyard = HostTest::InCurrentMap<zk::CGameMapLocation>(project, "MapCourtyard");
        auto mill = HostTest::InCurrentMap<zk::CGameMapLocation>(project, "MapMill");
        auto panel = HostTest::InCurrentMap<zk::CWidget>(project, "MapPanel");
        auto veil = HostTest::InCurrentMap<zk::CWidget>(project, "MapVeil");
        state.node = HostTest::CurrentNodeName(project);
        if (!map || !courtyard || !mill || !panel || !veil) return;
        state.found = true;
        state.mapVisible = map->IsMapVisible();
        float remaining = 0.0f;
        state.busy = map->IsBusy(remaining);
        state.progress = map->GetProgress();
        state.panelVisible = panel->IsVisible();
        state.veilVisible = veil->IsVisible();
        state.courtyardCurrent = courtyard->IsCurrent();
        state.millCurrent = mill->IsCurrent();
        auto pin = [](const zk::CGameMapLocation& place) {
            std::shared_ptr<zk::IGfxImage2D> marker = place.GetCurrentMarker();
            return marker && marker->IsVisible() && marker->GetTextureName() == "map_here.png";
        };
        state.courtyardPin = pin(*courtyard);
        state.millPin = pin(*mill);
        state.millShown = mill->IsVisible();
        state.millVisited = mill->m_Visited;
        state.millReachable = mill->m_Reachable;
        std::shared_ptr<zk::CGameMapLocation> last = map->GetLastVisited();
        state.lastVisited = last ? last->GetName() : std::string();
    }

    void Listen(const std::shared_ptr<zk::CProject>& project, SDMapSound& sound) const {
        std::shared_ptr<zk::CMusicManager> music = zk::CMusicManager::GetInstance();
        auto own = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetHierarchy()) : nullptr;
        auto playlist = HostTest::InMap<zk::CProject_MusicPlaylist>(own, "MillMusic");
        auto song = HostTest::InMap<zk::CProject_Song>(own, "MillTune");
        if (music && playlist && song) {
            sound.millPlaylist = music->GetCurrentPlaylist() == playlist;
            sound.musicPlaying = music->IsPlaying();
            sound.millSong = music->GetCurrentSong() == song;
            sound.songActive = song->IsActive();
            sound.songPosition = music->GetSongPosition();
        }
        auto stream = HostTest::InCurrentMap<zk::CAmbientSound>(project, "Ambient Sounds_Stream");
        std::shared_ptr<zk::CSoundInstance> instance = stream ? stream->GetInstance() : nullptr;
        if (!instance) return;
        sound.streamPlaying = instance->IsActive();
        sound.streamName = instance->GetName();
        sound.streamAmbient = instance->IsAmbient();
    }

    bool InCourtyard(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        Read(project, m_Seen.arrived);
        HostTest::PushLeftClick(WindowId(), kDMapSignX, kDMapSignY);
        Enter(State::Opening);
        return true;
    }

    bool Opening(const std::shared_ptr<zk::CProject>& project) {
        SDMapState now;
        Read(project, now);
        if (!now.mapVisible || now.busy) return true;
        m_Seen.slidePasses = Passes();
        Enter(State::Open);
        return true;
    }

    bool Open(const std::shared_ptr<zk::CProject>& project) {
        // A few frames for the pictures to be drawn where the slide left them.
        if (Passes() < 5) return true;
        Read(project, m_Seen.opened);
        HostTest::PresentedFrame frame;
        if (HostTest::ReadPresentedFrame(frame)) {
            m_Seen.paperDrawn = DMapNear(frame.At(kDMapPaperX, kDMapPaperY), 228, 212, 170, 16);
            m_Seen.wallDrawn = DMapNear(frame.At(kDMapWallX, kDMapWallY), 166, 120, 76, 16);
        }
        if (m_Seen.closeOnly) {
            HostTest::PushLeftClick(WindowId(), kDMapCourtyardX, kDMapCourtyardY);
            Enter(State::Closing);
            return true;
        }
        HostTest::PushMouseMotion(WindowId(), kDMapMillX, kDMapMillY, false);
        Enter(State::Hover);
        return true;
    }

    bool Hover(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        if (auto mill = HostTest::InCurrentMap<zk::CGameMapLocation>(project, "MapMill"))
            m_Seen.hoverAlpha = mill->GetHoverAlpha();
        if (std::shared_ptr<zk::ICursor> cursor = zk::GetCursor())
            m_Seen.hoverCursor = cursor->GetLayerCursor(kDMapPlaceCursorLayer);
        if (std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD()) m_Seen.contextShown = hud->IsCursorContextTextShown();
        if (auto label = HostTest::InCurrentMap<zk::CLabel>(project, "CursorContextLabel"))
            m_Seen.contextText = label->BuildDisplayText();
        HostTest::PushLeftClick(WindowId(), kDMapMillX, kDMapMillY);
        Enter(State::ToMill);
        return true;
    }

    bool InMill(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() == 10) {
            Read(project, m_Seen.inMill);
            Listen(project, m_Seen.heardOnArrival);
        }
        // The stream's loop is under two seconds long: three seconds on it
        // still runs, and the tune has moved on.
        if (Passes() < 190) return true;
        Listen(project, m_Seen.heardLater);
        // On a loaded machine the mixer's thread may not have had its turn
        // yet: the tune gets up to ten more seconds to move on.
        if (m_Seen.heardLater.songPosition <= m_Seen.heardOnArrival.songPosition) {
            const auto now = std::chrono::steady_clock::now();
            if (!m_TuneWaitStart) m_TuneWaitStart = now;
            if (now - *m_TuneWaitStart < std::chrono::seconds(10)) return true;
        }
        HostTest::PushLeftClick(WindowId(), kDMapSignX, kDMapSignY);
        Enter(State::MillMap);
        return true;
    }

    // The mill's own "MAP" sign opens the same map; a click beside it closes
    // it again.
    bool MillMap(const std::shared_ptr<zk::CProject>& project) {
        SDMapState now;
        Read(project, now);
        if (!now.mapVisible || now.busy || Passes() < kDMapSlidePasses + 5) return true;
        m_Seen.millMapOpen = now;
        HostTest::PushLeftClick(WindowId(), kDMapBesideX, kDMapBesideY);
        Enter(State::MillMapClosing);
        return true;
    }

    bool Home(const std::shared_ptr<zk::CProject>& project) {
        if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
        m_Seen.backHome = true;
        auto own = std::dynamic_pointer_cast<zk::CHierarchy>(project->GetHierarchy());
        auto node = HostTest::InMap<zk::CProject_Hierarchy>(own, "Mill");
        std::shared_ptr<zk::CHierarchy> millMap = node ? project->GetHierarchyForNode(node.get()) : nullptr;
        auto stream = HostTest::InMap<zk::CAmbientSound>(millMap, "Ambient Sounds_Stream");
        std::shared_ptr<zk::CSoundInstance> instance = stream ? stream->GetInstance() : nullptr;
        m_Seen.streamStoppedAtHome = stream && (!instance || !instance->IsActive());
        Listen(project, m_Seen.heardAtHome);
        Close();
        return false;
    }

    bool Closing(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < kDMapSettlePasses) return true;
        Read(project, m_Seen.closedByPlace);
        HostTest::PushLeftClick(WindowId(), kDMapSignX, kDMapSignY);
        Enter(State::Reopening);
        return true;
    }

    bool Reopening(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() == kDMapSettlePasses) HostTest::PushLeftClick(WindowId(), kDMapBesideX, kDMapBesideY);
        if (Passes() < 2 * kDMapSettlePasses) return true;
        Read(project, m_Seen.closedBeside);
        Close();
        return false;
    }

    SDMapSeen& m_Seen;
    std::optional<std::chrono::steady_clock::time_point> m_TuneWaitStart;
};

void ExpectOpenMap(const SDMapState& opened) {
    EXPECT_TRUE(opened.mapVisible);
    EXPECT_FLOAT_EQ(opened.progress, 1.0f) << "the slide has ended";
    EXPECT_TRUE(opened.panelVisible && opened.veilVisible) << "the parchment over its veil";
    EXPECT_TRUE(opened.courtyardPin) << "the courtyard is where the player is";
    EXPECT_FALSE(opened.millPin);
    EXPECT_TRUE(opened.millShown);
}

void ExpectClosedInTheCourtyard(const SDMapState& closed) {
    ASSERT_TRUE(closed.found);
    EXPECT_EQ(closed.node, "Courtyard") << "closing the map goes nowhere";
    EXPECT_FALSE(closed.mapVisible);
    EXPECT_FALSE(closed.busy);
    EXPECT_FLOAT_EQ(closed.progress, 0.0f);
    EXPECT_FALSE(closed.panelVisible);
    EXPECT_FALSE(closed.veilVisible);
    EXPECT_TRUE(closed.courtyardCurrent);
}

TEST(DemoMap, TheMapSignOpensTheMapAndTheMillIsOneClickAwayWithItsTuneAndItsStream) {
    SDMapSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DMapScript>(seen));
    // Arriving: the map is there but hidden, the courtyard is its current
    // place and the mill stands on it, visited and within reach.
    ASSERT_TRUE(seen.arrived.found) << "the HUD's travel map came along into the courtyard";
    EXPECT_FALSE(seen.arrived.mapVisible);
    EXPECT_FALSE(seen.arrived.panelVisible);
    EXPECT_TRUE(seen.arrived.courtyardCurrent);
    EXPECT_EQ(seen.arrived.lastVisited, "MapCourtyard");
    EXPECT_TRUE(seen.arrived.millVisited && seen.arrived.millReachable);

    // The sign slides the map in within its 0.4 seconds.
    ExpectOpenMap(seen.opened);
    EXPECT_GE(seen.slidePasses, kDMapSlidePasses - 3);
    EXPECT_LE(seen.slidePasses, kDMapSlidePasses + 3);
    EXPECT_TRUE(seen.paperDrawn) << "the parchment is on the screen";
    EXPECT_TRUE(seen.wallDrawn) << "the mill's picture stands on it";

    // Pointing at the mill.
    EXPECT_FLOAT_EQ(seen.hoverAlpha, 1.0f) << "the mill lights up";
    EXPECT_EQ(seen.hoverCursor, zk::GetCursorTypeName(kDMapUseCursor));
    EXPECT_TRUE(seen.contextShown);
    EXPECT_EQ(seen.contextText, "Mill");

    // One click later the player stands in the mill, the map is gone and the
    // mill is the map's current place.
    ASSERT_TRUE(seen.inMill.found);
    EXPECT_EQ(seen.inMill.node, "Mill");
    EXPECT_FALSE(seen.inMill.mapVisible);
    EXPECT_FALSE(seen.inMill.panelVisible);
    EXPECT_TRUE(seen.inMill.millCurrent);
    EXPECT_FALSE(seen.inMill.courtyardCurrent);
    EXPECT_EQ(seen.inMill.lastVisited, "MapMill");

    // The mill's tune and its stream.
    EXPECT_TRUE(seen.heardOnArrival.millPlaylist) << "the mill's playlist is the music's";
    EXPECT_TRUE(seen.heardOnArrival.musicPlaying);
    EXPECT_TRUE(seen.heardOnArrival.millSong);
    EXPECT_TRUE(seen.heardOnArrival.streamPlaying) << "the stream runs";
    EXPECT_EQ(seen.heardOnArrival.streamName, "mill_stream.snd");
    EXPECT_TRUE(seen.heardOnArrival.streamAmbient);
    EXPECT_TRUE(seen.heardLater.millPlaylist);
    EXPECT_TRUE(seen.heardLater.songActive);
    EXPECT_GT(seen.heardLater.songPosition, seen.heardOnArrival.songPosition) << "the tune plays on";
    EXPECT_TRUE(seen.heardLater.streamPlaying) << "the stream loops";

    // The mill's own sign opens the map with the pin over the mill.
    EXPECT_TRUE(seen.millMapOpen.mapVisible);
    EXPECT_TRUE(seen.millMapOpen.millPin);
    EXPECT_FALSE(seen.millMapOpen.courtyardPin);

    EXPECT_TRUE(seen.backHome) << "the mill's \"BACK\" sign leads to the courtyard";
    EXPECT_TRUE(seen.streamStoppedAtHome) << "the stream stays at the mill";
    EXPECT_TRUE(seen.heardAtHome.millPlaylist && seen.heardAtHome.musicPlaying) << "the tune plays on";
}

TEST(DemoMap, TheMapClosesByItsCurrentPlaceOrBesideItWithoutTravelling) {
    SDMapSeen seen;
    seen.closeOnly = true;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DMapScript>(seen));
    ExpectOpenMap(seen.opened);
    ExpectClosedInTheCourtyard(seen.closedByPlace);
    ExpectClosedInTheCourtyard(seen.closedBeside);
}

}  // namespace
}  // namespace demomap
