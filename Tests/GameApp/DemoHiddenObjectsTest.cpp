// The demo's hidden-object scene tried as a new player tries it, in the real
// application beside this program: "PLAY" into the courtyard, its "STUDY"
// sign (a location switcher) into the study, where the search starts on
// entry and the list down the right side names the things to find with
// their dictionary names (the two candles share one name). Clicking the wallpaper is a miss: three quick
// misses punish (the "HO Punish" pointer on cursor layer 2, clicks ignored)
// for the three seconds the demo's difficulty settings give. Then each thing
// clicked is found, plays "HO_Finding" and is crossed off its list; the last
// one finishes the search ("HO_Finishing") and the list's back switcher
// leads the player back to the courtyard. And the headless run's jump into
// the study, whose picture shows the list.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace demohiddenobjects {
namespace {

// The punishment lasts three seconds, about 190 passes (twice that when a
// click during it starts it again).
constexpr int kHoStepLimit = 600;
// The wallpaper between the bookshelf and the window: part of the scene,
// neither a hidden thing nor an active element.
constexpr int kWallX = 400, kWallY = 200;
constexpr int kMissesToPunish = 3;

// The study's seven things, in the map's order, with their dictionary names.
struct SThing {
    const char* object;
    const char* shown;
};
constexpr SThing kThings[] = {{"Key", "Key"},     {"Candle", "Candle"},         {"Book", "Book"},        {"Cup", "Cup"},
                              {"Quill", "Quill"}, {"Spectacles", "Spectacles"}, {"SillCandle", "Candle"}};
constexpr int kThingCount = 7;
// One label per name.
constexpr int kNameCount = 6;
// A found thing counts once its copy has flown to the list.
constexpr int kArrivalPasses = 240;
// The list's colours in the study's map.
const zk::color kNotFoundColour{0.235f, 0.157f, 0.078f, 1.0f};
const zk::color kFoundColour{0.627f, 0.549f, 0.431f, 1.0f};

using HostTest::CurrentNodeName;
using HostTest::InCurrentMap;

std::string LayerCursor(int layer) {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(layer) : std::string("(no cursor service)");
}

bool SameColour(const zk::color& a, const zk::color& b) {
    auto near = [](float x, float y) { return x > y - 0.01f && x < y + 0.01f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// What the list shows of one thing: its label's text, colour and visibility.
struct SListed {
    std::string text;
    zk::color colour{0.0f, 0.0f, 0.0f, 0.0f};
    bool shown = false;
};

// The labels under the list's labels area, in child order.
std::vector<SListed> ReadList(const std::shared_ptr<zk::CWidget>& area) {
    std::vector<SListed> listed;
    if (!area) return listed;
    for (zk::CHierarchyObject* child : area->GetChildren()) {
        auto label = zk::rtti_pointer_cast<zk::CLabel>(child->GetSelf());
        if (!label) continue;
        listed.push_back({label->BuildDisplayText(), label->GetColor(), label->IsVisible()});
    }
    return listed;
}

// A name several things share carries their count ("Candle 1/2").
const SListed* FindListed(const std::vector<SListed>& list, const std::string& text) {
    auto found = std::find_if(list.begin(), list.end(), [&](const SListed& entry) {
        return entry.text == text || entry.text.rfind(text + " ", 0) == 0;
    });
    return found == list.end() ? nullptr : &*found;
}

size_t PlayLines(const zk::TestSupport::LogCapture& log, const std::string& name) {
    return log.Count("Playing mechanics sound " + name);
}

// The sound instance the mechanics-sound entry kept from its last play.
bool MechanicsSoundPlayed(const std::string& name) {
    std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
    std::shared_ptr<zk::CMechanicsSound> sound = sounds ? sounds->FindSound(name) : nullptr;
    return sound && sound->GetStoredSound();
}

struct SPick {
    bool foundBefore = true;
    bool found = false;
    bool leftTheDesk = false;
    bool inList = false;
    bool crossedOff = false;
    size_t findingSounds = 0;
    int foundItems = -1;
};

struct HoSeen {
    bool gaveUp = false;
    int stage = 0;  // the script's last state, for a script that gave up
    int leg = 0;    // how far the walk into the study got
    bool enteredStudy = false;
    bool running = false;
    std::string inventoryOfGame;
    size_t itemsListed = 0;
    std::vector<SListed> listOnEntry;
    std::string layer2OnEntry;
    int toFind = -1;
    int missesAtLimit = -1;
    int missesAfterFirst = -1;
    bool punishedBeforeLimit = false;
    bool punished = false;
    std::string layer2Punished;
    bool foundWhilePunished = true;
    bool punishmentEnded = false;
    std::string layer2AfterPunishment;
    int missesAfterPunishment = -1;
    SPick picks[kThingCount];
    bool findingSoundKept = false;
    bool finished = false;
    bool finishingSound = false;
    bool backInCourtyard = false;
};

class HoScript : public HostTest::DemoScript {
public:
    HoScript(Application& application, HoSeen& seen, const zk::TestSupport::LogCapture& log)
        : HostTest::DemoScript(application, kHoStepLimit, seen.gaveUp), m_Seen(seen), m_Log(log) {}

private:
    enum class State { Walk, Study, Missing, Punished, Picking, Back, Closing };

    void Close() {
        DemoScript::Close();
        m_State = State::Closing;
    }
    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    // The study's objects, looked up once on arrival: the study's map stays
    // loaded while the game leads back to the courtyard.
    bool TakeStudy(const std::shared_ptr<zk::CProject>& project) {
        m_List = InCurrentMap<zk::CHOInventory>(project, "StudyList");
        m_Search = InCurrentMap<zk::CHOInstance>(project, "StudySearch");
        m_Area = InCurrentMap<zk::CWidget>(project, "Labels");
        for (int i = 0; i < kThingCount; ++i) m_Items[i] = InCurrentMap<zk::CHOItem>(project, kThings[i].object);
        return !m_List.expired() && !m_Search.expired() && !m_Area.expired() &&
               std::none_of(std::begin(m_Items), std::end(m_Items), [](const auto& item) { return item.expired(); });
    }
    std::shared_ptr<zk::CHOInventory> List() const { return m_List.lock(); }
    std::shared_ptr<zk::CHOInstance> Search() const { return m_Search.lock(); }
    // A left click in the middle of the thing, the scene showing 1:1.
    void ClickThing(int index) const {
        std::shared_ptr<zk::CHOItem> item = m_Items[index].lock();
        if (!item) return;
        const zk::vec2 at = item->GetPositionAbsolute();
        HostTest::PushLeftClick(WindowId(), int(at.x + item->GetWidth() / 2), int(at.y + item->GetHeight() / 2));
    }
    bool ThingFound(int index) const {
        std::shared_ptr<zk::CHOItem> item = m_Items[index].lock();
        return item && item->IsItemFound();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Walk:
                if (m_Walk.Step(project, Passes(), WindowId())) RestartPasses();
                m_Seen.leg = int(m_Walk.Current());
                if (!m_Walk.InStudy() || !TakeStudy(project)) return true;
                m_Seen.enteredStudy = true;
                Enter(State::Study);
                return true;
            case State::Study:
                return StudyPass();
            case State::Missing:
                return MissPass();
            case State::Punished:
                return PunishedPass();
            case State::Picking:
                return PickPass();
            case State::Back:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                m_Seen.backInCourtyard = true;
                Close();
                return false;
            case State::Closing:
                return false;
        }
        return false;
    }

    // A player looks a while at the study, then clicks the wallpaper.
    bool StudyPass() {
        if (Passes() < 30) return true;
        std::shared_ptr<zk::CHOInstance> search = Search();
        std::shared_ptr<zk::CHOInventory> list = List();
        if (!search || !list) return true;
        m_Seen.running = search->IsActive();
        std::shared_ptr<zk::CHOInventory> active = zk::CHOInventory::GetActiveInventory();
        m_Seen.inventoryOfGame = active ? active->GetName() : "(none)";
        m_Seen.itemsListed = list->GetItemList().size();
        m_Seen.toFind = search->GetRealItemsToFind();
        m_Seen.listOnEntry = ReadList(m_Area.lock());
        m_Seen.layer2OnEntry = LayerCursor(2);
        for (int i = 0; i < kThingCount; ++i) m_Seen.picks[i].foundBefore = ThingFound(i);
        HostTest::PushLeftClick(WindowId(), kWallX, kWallY);
        m_Misses = 1;
        Enter(State::Missing);
        return true;
    }

    // The misses, a few frames apart: each frame judges one click.
    bool MissPass() {
        if (Passes() < 5) return true;
        std::shared_ptr<zk::CHOInventory> list = List();
        if (!list) return true;
        if (m_Misses == 1) m_Seen.missesAfterFirst = list->GetMissClickCount();
        if (m_Misses < kMissesToPunish) {
            if (list->IsPunished()) m_Seen.punishedBeforeLimit = true;
            HostTest::PushLeftClick(WindowId(), kWallX, kWallY);
            ++m_Misses;
            RestartPasses();
            return true;
        }
        m_Seen.punished = list->IsPunished();
        m_Seen.missesAtLimit = list->GetMissClickCount();
        m_Seen.layer2Punished = LayerCursor(2);
        // A thing clicked while punished stays where it is.
        ClickThing(0);
        Enter(State::Punished);
        return true;
    }

    bool PunishedPass() {
        std::shared_ptr<zk::CHOInventory> list = List();
        if (!list) return true;
        if (Passes() == 10) m_Seen.foundWhilePunished = ThingFound(0);
        if (Passes() < 10 || list->IsPunished()) return true;
        m_Seen.punishmentEnded = true;
        m_Seen.layer2AfterPunishment = LayerCursor(2);
        m_Seen.missesAfterPunishment = list->GetMissClickCount();
        m_Picked = 0;
        ClickThing(0);
        Enter(State::Picking);
        return true;
    }

    // One thing after the other; the last one's pass records the finish.
    bool PickPass() {
        if (Passes() < 10) return true;
        if (std::shared_ptr<zk::CHOItem> item = m_Items[m_Picked].lock();
            item && !item->IsItemInInventory() && Passes() < kArrivalPasses)
            return true;
        SPick& pick = m_Seen.picks[m_Picked];
        pick.found = ThingFound(m_Picked);
        if (std::shared_ptr<zk::CHOItem> item = m_Items[m_Picked].lock()) pick.leftTheDesk = !item->IsVisible();
        const std::vector<SListed> list = ReadList(m_Area.lock());
        const SListed* label = FindListed(list, kThings[m_Picked].shown);
        pick.inList = label != nullptr;
        pick.crossedOff = label && (!label->shown || SameColour(label->colour, kFoundColour));
        pick.findingSounds = PlayLines(m_Log, "HO_Finding");
        if (m_Picked == 0) m_Seen.findingSoundKept = MechanicsSoundPlayed("HO_Finding");
        if (std::shared_ptr<zk::CHOInstance> search = Search()) pick.foundItems = search->m_FoundItems;
        if (++m_Picked < kThingCount) {
            ClickThing(m_Picked);
            RestartPasses();
            return true;
        }
        if (std::shared_ptr<zk::CHOInstance> search = Search()) m_Seen.finished = search->IsFinished(false);
        m_Seen.finishingSound = MechanicsSoundPlayed("HO_Finishing");
        Enter(State::Back);
        return true;
    }

    HoSeen& m_Seen;
    const zk::TestSupport::LogCapture& m_Log;
    State m_State = State::Walk;
    HostTest::StudyWalk m_Walk;
    int m_Misses = 0;
    int m_Picked = 0;
    std::weak_ptr<zk::CHOInventory> m_List;
    std::weak_ptr<zk::CHOInstance> m_Search;
    std::weak_ptr<zk::CWidget> m_Area;
    std::weak_ptr<zk::CHOItem> m_Items[kThingCount];
};

TEST(DemoHiddenObjects, TheStudyListsSixThingsPunishesRandomClicksAndLeadsBackWhenAllAreFound) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    HoSeen seen;
    const int exitCode = HostTest::RunDemoWith<HoScript>(seen, log);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.enteredStudy) << "the courtyard's \"STUDY\" sign leads to the study";
    EXPECT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped in state " << seen.stage
                              << " (walk leg " << seen.leg << ")";

    // The search started on entry through the study's own list, which
    // names the six things in the dictionary's words, none crossed off.
    EXPECT_TRUE(seen.running);
    EXPECT_EQ(seen.inventoryOfGame, "StudyList");
    EXPECT_EQ(seen.itemsListed, size_t(kThingCount));
    EXPECT_EQ(seen.toFind, kThingCount);
    ASSERT_EQ(seen.listOnEntry.size(), size_t(kNameCount));
    for (const SThing& thing : kThings) {
        const SListed* label = FindListed(seen.listOnEntry, thing.shown);
        ASSERT_TRUE(label) << thing.shown << " is on the list";
        EXPECT_TRUE(label->shown) << thing.shown;
        EXPECT_TRUE(SameColour(label->colour, kNotFoundColour)) << thing.shown;
    }
    for (const SPick& pick : seen.picks) EXPECT_FALSE(pick.foundBefore);
    EXPECT_EQ(seen.layer2OnEntry, "");

    // Random clicking: the first miss counts, the third within the window
    // punishes with the punishment pointer, and a thing clicked meanwhile
    // is not found; the punishment ends by itself and the count starts
    // again.
    EXPECT_EQ(seen.missesAfterFirst, 1);
    EXPECT_FALSE(seen.punishedBeforeLimit) << "two misses do not punish yet";
    EXPECT_EQ(seen.missesAtLimit, kMissesToPunish);
    EXPECT_TRUE(seen.punished);
    EXPECT_EQ(seen.layer2Punished, "HO Punish");
    EXPECT_FALSE(seen.foundWhilePunished);
    EXPECT_TRUE(seen.punishmentEnded);
    EXPECT_EQ(seen.layer2AfterPunishment, "");
    EXPECT_EQ(seen.missesAfterPunishment, 0);

    // Each click on a thing finds it and plays the finding sound; its name
    // is crossed off the list once no thing of that name is left.
    for (int i = 0; i < kThingCount; ++i) {
        SCOPED_TRACE(kThings[i].object);
        const SPick& pick = seen.picks[i];
        const bool lastOfName = std::none_of(std::begin(kThings) + i + 1, std::end(kThings), [&](const SThing& later) {
            return std::string(later.shown) == kThings[i].shown;
        });
        EXPECT_TRUE(pick.found);
        EXPECT_TRUE(pick.leftTheDesk);
        EXPECT_TRUE(pick.inList);
        EXPECT_EQ(pick.crossedOff, lastOfName);
        EXPECT_EQ(pick.findingSounds, size_t(i + 1)) << "one \"HO_Finding\" per thing";
        EXPECT_EQ(pick.foundItems, i + 1);
    }
    EXPECT_TRUE(seen.findingSoundKept) << "ho_finding.wav was played on the audio device";

    // The last one finishes the search, which plays its sound and leads back.
    EXPECT_TRUE(seen.finished);
    EXPECT_EQ(PlayLines(log, "HO_Finishing"), 1u);
    EXPECT_TRUE(seen.finishingSound) << "ho_finishing.wav was played on the audio device";
    EXPECT_TRUE(seen.backInCourtyard) << "the finished search leads back to the courtyard";
}

// The headless run's jump (ZARNEL_HOST_MAP, as scripts/run.sh uses it): after
// the first frame the game switches to the location of that cheat text, so
// the picture written at the frame limit shows the study with its list: the
// parchment down the right side and the six names in ink on it. A text no
// location has is said in a warning and the menu stays.
constexpr int kHeadlessFrames = 150;
constexpr int kHeadlessReadPass = 130;

bool NearColour(uint32_t pixel, int r, int g, int b, int tolerance) {
    return std::abs(int((pixel >> 16) & 0xFF) - r) <= tolerance &&
           std::abs(int((pixel >> 8) & 0xFF) - g) <= tolerance && std::abs(int(pixel & 0xFF) - b) <= tolerance;
}

struct SHeadlessSeen {
    bool gaveUp = false;
    std::string nodeAtRead;
    bool frameRead = false;
    int parchment = 0;  // the list's parchment colour down the right side
    int ink = 0;        // the names' ink in the labels area
};

class HeadlessScript : public HostTest::DemoScript {
public:
    HeadlessScript(Application& application, SHeadlessSeen& seen)
        : HostTest::DemoScript(application, kHeadlessFrames + 50, seen.gaveUp), m_Seen(seen) {
        // The jump leaves the main menu before it asks for a player.
        TakePlayerDialogs();
    }

private:
    // Watches only: the frame limit closes the game.
    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        if (Passes() != kHeadlessReadPass) return true;
        m_Seen.nodeAtRead = CurrentNodeName(project);
        HostTest::PresentedFrame frame;
        if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return true;
        m_Seen.frameRead = true;
        for (int y = 110; y < 660; ++y)
            for (int x = 800; x < 1010; ++x) {
                const uint32_t pixel = frame.At(x, y);
                m_Seen.parchment += NearColour(pixel, 236, 222, 186, 6);
                m_Seen.ink += y >= 124 && y < 544 && x >= 808 && x < 1000 && NearColour(pixel, 60, 40, 20, 30);
            }
        return true;
    }

    SHeadlessSeen& m_Seen;
};

struct SHeadlessCase {
    const char* cheat;
    const char* node;
    const char* warning;  // empty: none
};

TEST(DemoHiddenObjects, TheHeadlessRunJumpsToTheStudyAndItsPictureShowsTheList) {
    const SHeadlessCase cases[] = {
        {"study", "Study", ""},
        {"nowhere", "MainMenu", "ZARNEL_HOST_MAP=\"nowhere\": no location has that cheat text."},
    };
    for (const SHeadlessCase& headless : cases) {
        SCOPED_TRACE(headless.cheat);
        HostTest::PrivateFolders folders;
        ZarnelTest::TempFolder pictures("demo-ho-picture");
        const std::string picture = pictures.Path("frame.png");
        setenv("ZARNEL_HOST_MAP", headless.cheat, 1);
        setenv("ZARNEL_HOST_FRAMES", std::to_string(kHeadlessFrames).c_str(), 1);
        setenv("ZARNEL_HOST_PICTURE", picture.c_str(), 1);
        zk::TestSupport::LogCapture log;
        SHeadlessSeen seen;
        const int exitCode = HostTest::RunDemoWith<HeadlessScript>(seen);
        unsetenv("ZARNEL_HOST_MAP");
        unsetenv("ZARNEL_HOST_FRAMES");
        unsetenv("ZARNEL_HOST_PICTURE");
        ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(seen.gaveUp) << "the frame limit closes the game";
        EXPECT_EQ(seen.nodeAtRead, headless.node);
        ASSERT_TRUE(seen.frameRead) << "the renderer read its window back";
        std::error_code error;
        EXPECT_GT(std::filesystem::file_size(picture, error), 0u) << "the picture at the frame limit";
        const std::string switching = std::string("Switching to the location of cheat \"") + headless.cheat + "\".";
        if (headless.warning[0]) {
            EXPECT_TRUE(log.Has('w', headless.warning));
            EXPECT_FALSE(log.Has('m', switching));
            EXPECT_LT(seen.parchment, 100) << "the menu has no list";
            continue;
        }
        EXPECT_TRUE(log.Has('m', switching));
        EXPECT_GT(seen.parchment, 60000) << "the list's parchment down the right side";
        EXPECT_GT(seen.ink, 400) << "the six names written on it";
    }
}

}  // namespace
}  // namespace demohiddenobjects
