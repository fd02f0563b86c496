// Hidden-object instances in played maps: the registry and the sequences the
// HUD's per-frame pass starts (order numbers, file order for equal numbers,
// the extras filter, the conditions), the life cycle with its triggers and
// action events (first start, pause on leave, resume on entry, the finished
// events of built-in and stand-alone scenes), the reset that waits for the
// leave, the load-time check and the refused starts, the old files' field
// names, and the saved state carried through the game saver into a fresh
// engine.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using HoiLines = std::vector<std::string>;
using HoiExtra = std::function<void(FileBuilder&, const zk::HierarchyObjectPtr&)>;

const char* const kHoiEvents[] = {"OnStarted", "OnHOStart", "OnHOResume", "OnHOStop", "OnFinished"};
const HoiLines kHoiTriggers = {"On HO Instance Started", "On HO Instance Paused", "On HO Instance Finished", "OnWin"};

std::shared_ptr<zk::CRttiClass> HoiHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

// An instance whose every action event logs its own name; "Conditions_Never"
// keeps the per-frame pass from starting it, so the test drives it.
std::shared_ptr<zk::CHOInstance> AddHoiScene(FileBuilder& map, const std::string& name,
                                             const zk::HierarchyObjectPtr& parent, bool driven) {
    auto scene = map.Add<zk::CHOInstance>(name, parent);
    for (const char* event : kHoiEvents) {
        auto log = map.Add<zk::CLogDebugInfoAction>(std::string(event) + "_Log", scene->GetObjectSelf());
        log->FindProperty("Log text", "")->SetString(event);
    }
    if (driven) map.Add<zk::CCondition>("Conditions_Never", scene->GetObjectSelf());
    return scene;
}

// Level1: a HUD, the full-screen inventory and what the test adds; Level2:
// the scene "Far" and nothing to run it.
MapGame::Layout HoiLayout(const HoiExtra& extra) {
    return [extra](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        layout.Location("Level2", "level2.morlmap");
        FileBuilder map1;
        auto scene1 = map1.Add<zk::CNonWideScene2D>("L1Scene");
        map1.Add<zk::CHUD>("Hud", scene1);
        map1.Add<zk::CHOInventory>("Inventory", scene1);
        if (extra) extra(map1, scene1);
        map1.Save(layout.folder, "level1.morlmap");
        FileBuilder map2;
        auto scene2 = map2.Add<zk::CNonWideScene2D>("L2Scene");
        AddHoiScene(map2, "Far", scene2, true)->m_HOSceneRoot = scene2;
        map2.Save(layout.folder, "level2.morlmap");
    };
}

// The texts the scenes' log actions wrote.
HoiLines HoiActions(const LogCapture& log) { return projecttest::LogNotes(log); }

std::string HoiCursorLayer1() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(1) : std::string("(no cursor)");
}

// --- Registry and sequences ---

TEST(HOInstanceSequences, TheFramePassStartsTheFirstUnfinishedInstanceInOrderNumberOrder) {
    MapGame game(HoiLayout([](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        map.Add<zk::CHOInstance>("Second", scene)->m_OrderNumber = 2;
        map.Add<zk::CHOInstance>("First", scene)->m_OrderNumber = 1;
        map.Add<zk::CHOInstance>("Tie", scene)->m_OrderNumber = 1;
        auto bonus = map.Add<zk::CHOInstance>("Bonus", scene);
        bonus->m_OrderNumber = 0;
        bonus->m_ExtrasInstance = true;
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto second = game.In<zk::CHOInstance>("Second");
    auto first = game.In<zk::CHOInstance>("First");
    auto tie = game.In<zk::CHOInstance>("Tie");
    auto bonus = game.In<zk::CHOInstance>("Bonus");
    ASSERT_TRUE(second && first && tie && bonus);

    // The extras instance is out of the main game's sequences; equal numbers
    // keep the order of the file.
    EXPECT_EQ(bonus->GetSequenceHead(), nullptr);
    for (const auto& member : {first, tie, second}) EXPECT_EQ(member->GetSequenceHead(), first.get());
    EXPECT_EQ(first->GetNextInSequence(), tie.get());
    EXPECT_EQ(tie->GetNextInSequence(), second.get());
    EXPECT_EQ(second->GetNextInSequence(), nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(tie->IsActive() || second->IsActive() || bonus->IsActive());

    // Solved, the first gives way to the next of the sequence on the next frame.
    first->m_RealHoItemsToFound = 1;
    first->m_FoundItems = 1;
    first->FinishHoGame();
    EXPECT_FALSE(first->IsActive());
    game.Frames(1);
    EXPECT_TRUE(tie->IsActive());
    EXPECT_FALSE(second->IsActive() || bonus->IsActive());
}

TEST(HOInstanceSequences, ConditionsThatDoNotHoldHoldTheWholeSequence) {
    MapGame game(HoiLayout([](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        AddHoiScene(map, "First", scene, true)->m_OrderNumber = 1;
        map.Add<zk::CHOInstance>("Second", scene)->m_OrderNumber = 2;
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    game.Frames(3);
    EXPECT_FALSE(game.In<zk::CHOInstance>("First")->IsActive());
    EXPECT_FALSE(game.In<zk::CHOInstance>("Second")->IsActive()) << "the first unfinished one blocks it";
}

TEST(HOInstanceSequences, AnInstanceGoneWithoutUninitializeLeavesTheRegistry) {
    MapGame game(HoiLayout(
        [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) { map.Add<zk::CHOInstance>("Kept", scene); }));
    ASSERT_TRUE(game.Enter("Level1"));
    const size_t before = zk::CHOInstance::GetAllInstances().size();
    auto loose = std::make_shared<zk::CHOInstance>();
    loose->OnCreate(false);
    const auto& registry = zk::CHOInstance::GetAllInstances();
    ASSERT_EQ(registry.size(), before + 1);
    EXPECT_EQ(registry.back(), loose.get());
    zk::CHOInstance::CheckInstanceSequences();
    loose.reset();
    EXPECT_EQ(zk::CHOInstance::GetAllInstances().size(), before);
    EXPECT_EQ(std::count(registry.begin(), registry.end(), nullptr), 0);
    // The next frames walk the sequences again without the gone instance.
    game.Frames(2);
    EXPECT_TRUE(game.In<zk::CHOInstance>("Kept")->IsActive());
}

// --- Life cycle ---

TEST(HOInstanceLifeCycle, FirstStartPauseOnLeaveAndResumeOnEntry) {
    MapGame game(HoiLayout([](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto ho = AddHoiScene(map, "Scene", scene, true);
        ho->m_HOSceneRoot = HoiHeld(scene);
        ho->m_HoGameCursor = "magnifier";
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto scene = game.In<zk::CHOInstance>("Scene");
    ASSERT_TRUE(scene);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(scene, kHoiTriggers));
    LogCapture log;
    const std::string path = scene->GetPath();

    scene->StartHoGame();
    EXPECT_TRUE(scene->IsActive());
    EXPECT_FALSE(scene->m_FirstTimeStarted);
    EXPECT_EQ(heard.Heard(), HoiLines{"Scene.On HO Instance Started"});
    EXPECT_EQ(HoiActions(log), HoiLines{"OnHOStart"});
    EXPECT_TRUE(log.Has('m', "Starting Ho Instance: " + path));
    EXPECT_EQ(HoiCursorLayer1(), "magnifier");
    EXPECT_EQ(game.In<zk::CHOInventory>("Inventory")->GetCurrentHoInstance(), scene);

    heard.Clear();
    log.Clear();
    game.Current()->LeaveLocation();
    EXPECT_FALSE(scene->IsActive());
    EXPECT_TRUE(scene->m_LaunchOnEnter);
    EXPECT_EQ(heard.Heard(), HoiLines{"Scene.On HO Instance Paused"});
    EXPECT_EQ(HoiActions(log), HoiLines{"OnHOStop"});
    EXPECT_TRUE(log.Has('m', "Stopping HoInstance on Leave Location"));
    EXPECT_EQ(HoiCursorLayer1(), "");

    heard.Clear();
    log.Clear();
    game.Current()->EnterLocation();
    EXPECT_TRUE(scene->IsActive());
    EXPECT_FALSE(scene->m_LaunchOnEnter);
    EXPECT_TRUE(heard.Heard().empty()) << "no second \"On HO Instance Started\"";
    EXPECT_EQ(HoiActions(log), (HoiLines{"OnHOResume", "OnStarted"}));
    EXPECT_TRUE(log.Has('m', "Start Ho Instance on Enter Location"));

    // A running scene is not started twice.
    log.Clear();
    scene->StartHoGame();
    EXPECT_TRUE(log.Entries().empty());
}

TEST(HOInstanceLifeCycle, AMiniSceneLaunchesWithItsZoomNotWithItsLocation) {
    MapGame game(HoiLayout([](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        map.Add<zk::CHOInventory>("MiniInventory", scene)->m_MiniInventory = true;
        auto mini = AddHoiScene(map, "Mini", scene, true);
        mini->m_MiniHOInstance = true;
        mini->m_LaunchOnEnter = true;
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto mini = game.In<zk::CHOInstance>("Mini");
    ASSERT_TRUE(mini);
    LogCapture log;
    game.Current()->LeaveLocation();
    game.Current()->EnterLocation();
    EXPECT_FALSE(log.Has('m', "Start Ho Instance on Enter Location"));
    EXPECT_TRUE(mini->m_LaunchOnEnter);
    // The entry's own lines (the HUD's back-switcher search) are not the
    // mini scene's.
    log.Clear();

    // Outside an open zoom the mini scene cannot run yet; the show clears the
    // mark whatever the start did.
    mini->OnZoomShowed();
    EXPECT_EQ(log.Messages('m'),
              (HoiLines{"Start Ho Instance on Zoom Show", "Ho Instance ready to start: " + mini->GetPath()}));
    EXPECT_FALSE(mini->m_LaunchOnEnter);
    EXPECT_FALSE(mini->IsActive());
    log.Clear();
    mini->OnZoomShowed();
    EXPECT_TRUE(log.Entries().empty()) << "no mark, no start";
}

// Hears the reports of hidden-object scenes.
class CHoiReporter : public zk::CEventReporter {
public:
    void ReportStartHO(const std::string& path) override { lines.push_back("started " + path); }
    void ReportFinishHO(const std::string& path, int32_t time) override {
        lines.push_back("time " + path + " " + std::to_string(time >= 0));
    }
    HoiLines lines;
};

TEST(HOInstanceLifeCycle, TheEventReporterHearsTheFirstStartAndTheWin) {
    MapGame game(HoiLayout(
        [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) { AddHoiScene(map, "Scene", scene, true); }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto scene = game.In<zk::CHOInstance>("Scene");
    ASSERT_TRUE(scene);
    const std::shared_ptr<zk::IEventReporter> previous = zk::GetEventReporter();
    auto reporter = std::make_shared<CHoiReporter>();
    zk::SetEventReporter(reporter);
    scene->StartHoGame();
    game.Frames(2);
    scene->FinishHoGame();
    zk::SetEventReporter(previous);
    const std::string path = scene->GetPath();
    EXPECT_EQ(reporter->lines, (HoiLines{"started " + path, "time " + path + " 1"}));
}

struct SHoiFinishCase {
    const char* name;
    bool builtIn;
    bool ignore;
    HoiLines atFinish;
    HoiLines onLeave;
    bool pendingAfterLeave;
};

class HOInstanceFinishTest : public ::testing::TestWithParam<SHoiFinishCase> {};

TEST_P(HOInstanceFinishTest, FinishedEventsFireAtOnceBuiltInAndOnLeaveStandAlone) {
    const SHoiFinishCase& c = GetParam();
    MapGame game(HoiLayout([&c](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto ho = AddHoiScene(map, "Scene", scene, true);
        ho->m_BuiltInLocation = c.builtIn;
        ho->m_IgnoreOnFinishEvents = c.ignore;
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto scene = game.In<zk::CHOInstance>("Scene");
    auto hud = game.In<zk::CHUD>("Hud");
    ASSERT_TRUE(scene && hud);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    // The HUD's input is away while the scene runs (activation is input and
    // enabling; it does not show or hide the HUD).
    hud->Deactivate();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(scene, kHoiTriggers));
    LogCapture log;

    scene->FinishHoGame();
    HoiLines fired = heard.Heard();
    for (const std::string& action : HoiActions(log)) fired.push_back(action);
    EXPECT_EQ(fired, c.atFinish);
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(hud->IsActive(), c.builtIn) << "the HUD comes back with the finished events";

    heard.Clear();
    log.Clear();
    game.Current()->LeaveLocation();
    fired = heard.Heard();
    for (const std::string& action : HoiActions(log)) fired.push_back(action);
    EXPECT_EQ(fired, c.onLeave);
    EXPECT_EQ(scene->m_CallOnFinishedEvents, c.pendingAfterLeave);
    EXPECT_FALSE(scene->m_LaunchOnEnter) << "a solved scene does not launch again";
    EXPECT_TRUE(hud->IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HOInstanceFinishTest,
    ::testing::Values(
        SHoiFinishCase{
            "BuiltIn", true, false, {"Scene.OnWin", "Scene.On HO Instance Finished", "OnFinished"}, {}, false},
        SHoiFinishCase{
            "StandAlone", false, false, {"Scene.OnWin"}, {"Scene.On HO Instance Finished", "OnFinished"}, false},
        SHoiFinishCase{"StandAloneIgnored", false, true, {"Scene.OnWin"}, {}, true},
        SHoiFinishCase{"BuiltInIgnored", true, true, {"Scene.OnWin"}, {}, false}),
    [](const ::testing::TestParamInfo<SHoiFinishCase>& info) { return std::string(info.param.name); });

TEST(HOInstanceLifeCycle, AResetWhileRunningIsDoneOnceAtTheLeave) {
    MapGame game(HoiLayout(
        [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) { AddHoiScene(map, "Scene", scene, true); }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto scene = game.In<zk::CHOInstance>("Scene");
    ASSERT_TRUE(scene);
    scene->StartHoGame();
    scene->m_FoundItems = 2;

    EXPECT_TRUE(zk::CHOInstance::ResetAllInHierarchy(game.Current().get()));
    EXPECT_TRUE(scene->IsResetPending());
    EXPECT_EQ(scene->m_FoundItems, 2) << "progress stays while the scene runs";

    game.Current()->LeaveLocation();
    EXPECT_FALSE(scene->IsResetPending());
    EXPECT_EQ(scene->m_FoundItems, 0);
    EXPECT_TRUE(scene->m_FirstTimeStarted);
    EXPECT_FALSE(scene->m_LaunchOnEnter) << "the reset scene waits for its sequence";

    // Played again: later leaves keep the new progress.
    game.Current()->EnterLocation();
    scene->StartHoGame();
    scene->m_FoundItems = 1;
    game.Current()->LeaveLocation();
    game.Current()->EnterLocation();
    game.Current()->LeaveLocation();
    EXPECT_EQ(scene->m_FoundItems, 1);
    EXPECT_TRUE(scene->m_LaunchOnEnter);
    EXPECT_FALSE(zk::CHOInstance::ResetAllInHierarchy(nullptr));
}

// --- Bad input ---

TEST(HOInstanceBadInput, AMissingSceneRootIsReportedAtLoadAndTheSceneStillRuns) {
    LogCapture log;
    MapGame game(HoiLayout([](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        map.Add<zk::CHOInstance>("Rootless", scene)->m_RequiredItemsCount = 0;
        auto negative = map.Add<zk::CHOInstance>("Negative", scene);
        negative->m_RequiredItemsCount = -3;
        negative->m_HOSceneRoot = HoiHeld(scene);
        negative->m_OrderNumber = 2;
    }));
    ASSERT_TRUE(game.Enter("Level1"));
    auto rootless = game.In<zk::CHOInstance>("Rootless");
    auto negative = game.In<zk::CHOInstance>("Negative");
    ASSERT_TRUE(rootless && negative);
    EXPECT_EQ(log.Count("HO Scene Root not set in HO instance: " + rootless->GetPath()), 1u);
    EXPECT_FALSE(log.Contains("HO Scene Root not set in HO instance: " + negative->GetPath()));
    // Neither count is the finish line: the inventory sets that.
    EXPECT_TRUE(rootless->IsActive()) << "started by its sequence";
    EXPECT_FALSE(rootless->IsFinished(true));
    rootless->StopHoGame();
    negative->StartHoGame();
    EXPECT_TRUE(negative->IsActive());
    EXPECT_FALSE(negative->IsFinished(true));
}

TEST(HOInstanceBadInput, AStartAwayFromTheInventoryWaitsForTheNextEntry) {
    MapGame game(HoiLayout(nullptr));
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> level2 =
        game.project->GetGameContent()->GetHierarchyForNode(game.Node("Level2").get());
    auto far = FindAs<zk::CHOInstance>(level2, "Far");
    ASSERT_TRUE(far);
    LogCapture log;
    far->StartHoGame();
    EXPECT_FALSE(far->IsActive());
    EXPECT_TRUE(far->m_LaunchOnEnter);
    EXPECT_EQ(log.Messages('m'), HoiLines{"Ho Instance ready to start: " + far->GetPath()});
    EXPECT_TRUE(log.Messages('e').empty());
    // Entering tries again and clears the mark whatever the try did.
    log.Clear();
    far->EnterLocation();
    EXPECT_EQ(log.Messages('m'),
              (HoiLines{"Start Ho Instance on Enter Location", "Ho Instance ready to start: " + far->GetPath()}));
    EXPECT_FALSE(far->m_LaunchOnEnter);
    EXPECT_FALSE(far->IsActive());
}

TEST(HOInstanceBadInput, TheOldSingleRequiredItemNamesResolveToTheList) {
    MapGame game(HoiLayout(nullptr));
    zk::CHOInstance instance;
    for (int number = 0; number <= 7; ++number) {
        const std::string name = "Required item " + std::to_string(number);
        bool whole = true;
        std::shared_ptr<zk::CClassField> field = instance.FindLegacyField(name, "", whole);
        if (number >= 1 && number <= 5) {
            ASSERT_TRUE(field) << name;
            EXPECT_EQ(field->GetFullName(), "Required items");
            EXPECT_FALSE(whole) << "each adds one entry";
        } else {
            EXPECT_FALSE(field) << name;
        }
        bool flag = true;
        EXPECT_FALSE(instance.FindLegacyField(name, "Old", flag)) << name << " with a qualifier";
    }
    bool flag = true;
    EXPECT_FALSE(instance.FindLegacyField("Required items", "", flag));
}

// --- Saved games ---

// The garden of the content world holds the inventory and the scene.
std::shared_ptr<zk::CHOInstance> OpenHoiGarden(GameContentWorld& game,
                                               const std::function<void(zk::CHOInstance&)>& set) {
    FileBuilder garden;
    auto root = garden.Add<zk::CNonWideScene2D>("Scene");
    garden.Add<zk::CHOInventory>("Inventory", root);
    auto scene = AddHoiScene(garden, "Hoi", root, true);
    scene->m_HOSceneRoot = root;
    if (set) set(*scene);
    garden.Save(game.world.Game(), "garden.morlmap");
    game.Open();
    EXPECT_TRUE(game.content && game.content->LoadGame(true));
    return FindAs<zk::CHOInstance>(game.Map("garden.morlmap"), "Hoi");
}

TEST(HOInstanceSaved, ASavedSceneComesBackStoppedAndResumesOnEntry) {
    GameContentWorld game;
    auto scene = OpenHoiGarden(game, nullptr);
    ASSERT_TRUE(scene);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    scene->m_FoundItems = 2;
    scene->m_RealHoItemsToFound = 5;
    scene->m_PlayTime = 4321;
    game.Map("garden.morlmap")->EnterLocation();
    game.Map("garden.morlmap")->LeaveLocation();
    ASSERT_TRUE(scene->m_LaunchOnEnter);
    scene.reset();

    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    game.Close();
    game.Open();
    ASSERT_TRUE(game.content && game.content->LoadGame(true));
    scene = FindAs<zk::CHOInstance>(game.Map("garden.morlmap"), "Hoi");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->m_FoundItems, 2);
    EXPECT_EQ(scene->m_RealHoItemsToFound, 5);
    EXPECT_EQ(scene->GetPlayTime(), 4321);
    EXPECT_TRUE(scene->m_LaunchOnEnter);
    EXPECT_FALSE(scene->m_FirstTimeStarted);
    EXPECT_FALSE(scene->IsActive()) << "running is not saved";

    LogCapture log;
    game.Map("garden.morlmap")->EnterLocation();
    EXPECT_TRUE(scene->IsActive());
    EXPECT_EQ(HoiActions(log), (HoiLines{"OnHOResume", "OnStarted"}));
}

TEST(HOInstanceSaved, DamagedCountsLoadAndTheSceneCountsAsSolved) {
    GameContentWorld game;
    auto scene = OpenHoiGarden(game, [](zk::CHOInstance& written) {
        written.m_FoundItems = 9;
        written.m_RealHoItemsToFound = 3;
        written.m_PlayTime = -500;
        written.m_CallOnFinishedEvents = true;
    });
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->m_FoundItems, 9);
    EXPECT_TRUE(scene->IsFinished(false));
    EXPECT_EQ(scene->GetPlayTime(), 0) << "a negative time counts as none";
    EXPECT_LT(scene->GetItemsLeftToFind(), 0);
    LogCapture log;
    scene->StartHoGame();
    EXPECT_FALSE(scene->IsActive()) << "a solved scene does not start";
    EXPECT_TRUE(log.Entries().empty());
    // Its pending finished events fire on the next leave.
    game.Map("garden.morlmap")->EnterLocation();
    game.Map("garden.morlmap")->LeaveLocation();
    EXPECT_EQ(HoiActions(log), HoiLines{"OnFinished"});
    EXPECT_FALSE(scene->m_CallOnFinishedEvents);
}

}  // namespace
}  // namespace projecttest
