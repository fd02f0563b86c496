#pragma once
// The kit's game world: a real project over real map files in a temporary
// game folder, on the null renderer, with the engine's input, cursor, sound
// and music managers, played frame by frame on a manual game clock.
//
// The content "Content_SE" (kind 0, achievements and tracking on) has two
// locations, "Room" and "Hall", each a map whose scene shows the whole 1024
// x 768 screen ("RoomScene", "HallScene"), and, unless left out, the
// standard HUD of KitHud.h. A test lays its objects into the maps being
// written (RoomScene(), HallScene()), then Start() writes the files, opens
// the project, makes the player "Alice" with the options' difficulty,
// cheats and hand, and enters the location asked for; from then on the
// objects are the loaded ones (Find, Live).
//
// The clock: Frame() moves the content's play time, which is the project's
// game time, by one step (1/60 s by default) and runs the project's real
// frame, so timers, scenarios, animators, the HUD's skip progress and the
// achievement queue run as in the game.
//
// Files: KitWorld.cpp (set-up, maps, clock, player), KitWorldDrivers.cpp
// (locations, launch, input), KitWorldEnds.cpp (skips, saves, fast-forward,
// files and read-backs).

#include "Core/Source/Cursor/CursorDescription.h"
#include "Tests/Support/Game/ProjectGame.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Minigames/KitBuilders.h"
#include "Tests/Support/Minigames/KitHud.h"
#include "Tests/Support/Minigames/KitReports.h"
#include "Tests/Support/Minigames/KitTriggerListener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBaseInteractiveObject;
class CBaseMinigame;
class CHUD;
class CHierarchy;
class CHierarchyObject2D;
class CProject_Hierarchy;
class CWidget;
class IProfile;
}  // namespace zk

namespace ZarnelTest {
class PointerInputSource;
}  // namespace ZarnelTest

namespace projecttest {
struct MapGameLayout;
}  // namespace projecttest

namespace mgkit {

inline constexpr const char* kRoom = "Room";
inline constexpr const char* kHall = "Hall";
inline constexpr const char* kMainMenu = "MainMenu";

// Engine key codes.
inline constexpr int kKeyRightMouse = 2;
inline constexpr int kKeyH = 43;
inline constexpr int kKeyS = 54;
inline constexpr int kKeyF1 = 82;
// Low-level mouse buttons.
inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;

// The current difficulty's parameters a minigame reads.
struct SDifficulty {
    float skipRecharge = 10.0f;        // "Minigame Skip Recharge" (seconds)
    float minigameDifficulty = 0.25f;  // "Minigame Difficulty"
    bool hintAndSkip = true;           // "Hint and Skip Enabled"
};

struct WorldOptions {
    bool hud = true;  // the standard HUD
    SHudOptions hudOptions;
    bool skipDialog = false;    // a "CQuestionSkipMinigameDialog" among the content's dialogs
    bool dontTouchHud = false;  // every minigame of the maps gets "Dont touch HUD"
    bool cheats = false;
    bool leftHanded = false;
    SDifficulty difficulty;
    float frameStep = 1.0f / 60.0f;
    uint32_t seed = 1;  // the engine's random source, seeded at Start
    // More of the game's files (nodes of the project or the content, maps),
    // written after the kit's own.
    std::function<void(projecttest::MapGameLayout&)> layout;
};

class World : public projecttest::ProjectGame {
public:
    explicit World(const WorldOptions& options = {});
    ~World();

    // --- The maps being written (before Start) ---
    zk::HierarchyObjectPtr RoomScene() const;
    zk::HierarchyObjectPtr HallScene() const;
    projecttest::FileBuilder& RoomFile() { return *m_Room; }
    projecttest::FileBuilder& HallFile() { return *m_Hall; }
    // Writes the files, opens the project and enters the location.
    ::testing::AssertionResult Start(const std::string& location = kRoom);
    bool IsStarted() const { return m_Started; }
    const WorldOptions& Options() const { return m_Options; }

    // --- The running game ---
    // The loaded map of the location (loaded while the content is).
    std::shared_ptr<zk::CHierarchy> Map(const std::string& location = kRoom) const;
    // The first object of that name in the location's map, as a T.
    template <class T>
    std::shared_ptr<T> Find(const std::string& name, const std::string& location = kRoom) const {
        return As<T>(FindObject(name, location));
    }
    zk::HierarchyObjectPtr FindObject(const std::string& name, const std::string& location = kRoom) const;
    // The loaded object at the path of the given one (written before Start,
    // or of an earlier load), looked up in the maps of both locations.
    template <class T>
    std::shared_ptr<T> Live(const std::shared_ptr<T>& object) const {
        return object ? As<T>(FindLive(object->GetPath())) : nullptr;
    }
    zk::HierarchyObjectPtr FindLive(const std::string& path) const;
    std::shared_ptr<zk::CHUD> Hud() const;
    // The HUD's control of that name (KitHud.h), as a T.
    template <class T>
    std::shared_ptr<T> HudPart(const std::string& name) const {
        return As<T>(FindHudPart(name));
    }
    zk::HierarchyObjectPtr FindHudPart(const std::string& name) const;
    // The HUD's mode, -1 without a HUD; the minigame it shows, if any.
    int HudMode() const;
    std::shared_ptr<zk::CBaseMinigame> HudMinigame() const;
    // The HUD's skip button, or empty.
    std::shared_ptr<zk::CWidget> SkipButton() const;
    // The location the player is in, or "(none)".
    std::string Location() const { return CurrentNodeName(); }

    // --- Clock ---
    void Frame();
    void Frames(int count);
    // Frames of the step until the time has passed.
    void Advance(float seconds);
    // Frames until done answers true (checked before each frame); false
    // when the timeout (game seconds) passed first.
    bool RunUntil(const std::function<bool()>& done, float timeout);
    // Frames until the minigame's (the interactive object's) animator list
    // is empty.
    bool SettleAnimations(zk::CBaseMinigame& minigame, float timeout = 10.0f);
    bool SettleAnimations(zk::CBaseInteractiveObject& object, float timeout = 10.0f);
    int32_t GameTime() const;
    float Step() const { return m_Options.frameStep; }
    static void SeedRandom(uint32_t seed);

    // --- The player ---
    std::shared_ptr<zk::IProfile> Profile() const;
    void SetDifficulty(const SDifficulty& difficulty);
    void SetCheats(bool enabled);
    void SetLeftHanded(bool leftHanded);

    // --- Locations and launches (KitWorldDrivers.cpp) ---
    // The real switch to the location, its frames until it is current.
    ::testing::AssertionResult Enter(const std::string& location);
    // Into the other location of the two.
    ::testing::AssertionResult Leave();
    // Fires a real start-minigame action (made for the call in the
    // minigame's map, removed after): a launch now, or on the next entering
    // when another map is current.
    void Launch(zk::CBaseMinigame& minigame);
    // Fires a real activate (deactivate) action whose "Target" is the object
    // (made for the call in the object's map, removed after), as a
    // designer's action activates it: an interactive object launches
    // (pauses), a minigame launches (pauses), another game object takes
    // input again (no more).
    void Activate(zk::CHierarchyObject& object);
    void Deactivate(zk::CHierarchyObject& object);

    // --- Input through the low-level queue (KitWorldDrivers.cpp) ---
    // The pointer moves to the point and a frame passes; the button goes
    // down and up and another frame passes.
    void ClickAt(const zk::vec2& point, int button = kLeftButton);
    // A left click on the centre of the widget.
    void Click(zk::CHierarchyObject2D& widget);
    // A right click where the pointer is.
    void RightClick();
    // The button goes down at from, the pointer passes the steps to to (a
    // frame each, spread over the duration) and the button goes up there.
    void Drag(const zk::vec2& from, const zk::vec2& to, int steps = 4, float duration = 0.25f);
    void Drag(zk::CHierarchyObject2D& widget, const zk::vec2& to, int steps = 4, float duration = 0.25f);
    // The key goes down, a frame, up, a frame.
    void Key(int code);
    // A gamepad button of pad 0 goes down, a frame, up, a frame.
    void GamepadButton(int button);
    zk::vec2 Pointer() const { return m_Pointer; }
    // The centre of the widget in screen (scene) coordinates.
    static zk::vec2 CenterOf(zk::CHierarchyObject2D& widget);

    // --- Ends, saves and fast-forward (KitWorldEnds.cpp) ---
    // The HUD's skip button: waits until its progress unblocks it (or,
    // with cheatKey, completes the progress with the H key), then clicks
    // it. True when the minigame has finished.
    bool SkipByHudButton(zk::CBaseMinigame& minigame, bool cheatKey = false);
    // The same press with the content's skip question, answered; true when
    // the question was shown and answered.
    bool SkipBySkipDialog(zk::CBaseMinigame& minigame, bool accept = true);
    // The skip of the project's fast-forward, whose step uses the minigame
    // through Interact (a silent skip). True when the minigame has finished.
    bool SilentSkip(zk::CBaseMinigame& minigame);
    // The map's fast-forward (mode as the project passes it).
    void FastForward(const std::string& location = kRoom, int mode = 8);
    // The real game save (the player goes to the main menu, which saves and
    // unloads the game), then the game loaded from that save into fresh
    // objects and the location entered again. The listeners are dropped.
    ::testing::AssertionResult SaveAndReload();
    // SaveAndReload, answering the new object at the old one's path.
    template <class T>
    std::shared_ptr<T> SaveAndReload(const std::shared_ptr<T>& old) {
        const std::string path = old ? old->GetPath() : std::string();
        const ::testing::AssertionResult reloaded = SaveAndReload();
        EXPECT_TRUE(reloaded);
        return reloaded ? As<T>(FindLive(path)) : nullptr;
    }

    // --- Observers ---
    // The kit's listeners on the triggers of the object (all the minigame
    // base's triggers by default).
    bool ListenTo(const std::shared_ptr<zk::CHierarchyObject>& object,
                  const std::vector<std::string>& triggers = std::vector<std::string>());
    TriggerListeners& Listeners() { return m_Listeners; }
    const zk::TestSupport::LogCapture& Log() const { return m_Log; }
    // The cursor's request on the layer.
    zk::SCursorDescription CursorLayer(int layer) const;
    // Whether the input's active-widgets filter lets the widget take input.
    bool IsAdmitted(zk::CWidget& widget) const;
    std::string ActiveFilterName() const;

    // --- Files (KitWorldEnds.cpp) ---
    // Writes the text as a map file into the game folder and loads it
    // through the real loader into a hierarchy of the world's project.
    std::shared_ptr<zk::CHierarchy> FromXml(const std::string& xml, const std::string& fileName = "kit.morlmap");
    // The map's XML as the engine's writer writes it.
    std::string ToXml(projecttest::FileBuilder& map, const std::string& fileName = "kit-written.morlmap");
    // The hierarchy saved in the binary form and loaded back.
    std::shared_ptr<zk::CHierarchy> ToBinaryAndBack(zk::CHierarchy& hierarchy);

private:
    void WriteFiles(const std::string& location);
    void ApplyPlayer();
    void KeepClockOnContent();
    void RemoveSaves();

    WorldOptions m_Options;
    zk::TestSupport::LogCapture m_Log;
    ReportRecorders m_Reports;
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source;
    std::unique_ptr<projecttest::FileBuilder> m_Room;
    std::unique_ptr<projecttest::FileBuilder> m_Hall;
    zk::HierarchyObjectPtr m_RoomScene;
    zk::HierarchyObjectPtr m_HallScene;
    TriggerListeners m_Listeners;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Loaded;
    std::vector<std::string> m_SaveFiles;
    bool m_Started = false;
    double m_ClockMs = 0.0;
    zk::vec2 m_Pointer{-50.0f, -50.0f};
    int m_Launches = 0;
    int m_Files = 0;
};

}  // namespace mgkit
