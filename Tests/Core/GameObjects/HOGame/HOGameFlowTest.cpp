// HO games played through the real project on real map files: the choice
// of the next instance, starts on demand and by the HUD's autostart pass
// (held while the map fast-forwards), leaving and entering the hall (the
// instance suspends and resumes, its play time summed over the visits on a
// clock the test drives), the end by the last item, by a back switch and by
// a direct end, the Extras content's single instance, the tester keys
// through the input queue with cheat mode on and off, the font texts, the
// console's hitmap commands and the registries of games and managers.

#include "Tests/Core/GameObjects/HOGame/HOFlowProbe.h"
#include "Tests/Core/GameObjects/HOGame/HOFlowWorld.h"
#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// Engine key codes of the tester keys.
constexpr int kHOFlowSpace = 18;
constexpr int kHOFlowReturn = 19;
constexpr int kHOFlowF1 = 82;
constexpr int kHOFlowA = 65;
// A point of the backdrop that no item, list or switcher covers.
const zk::vec2 kHOFlowBareBackdrop{500, 150};

// What the hall does when the game starts an instance while it is shown.
HOFlowLines HOFlowStartLines(const zk::CHOGameInstance& instance, const std::vector<std::string>& items) {
    const std::string name = instance.GetName();
    HOFlowLines lines = {"List:OnGameActivated", "Game.OnGameActivated", name + ":OnStart"};
    for (const std::string& item : items) lines.push_back(item + ":OnAddedToGame");
    lines.insert(lines.end(), {name + " Enter", name + " Start", "startho " + instance.GetPath(), "Game:OnStart"});
    return lines;
}

// The running instance shown again on entry.
HOFlowLines HOFlowResumeLines(const zk::CHOGameInstance& instance, bool startReported) {
    const std::string name = instance.GetName();
    HOFlowLines lines = {"List:OnGameActivated", "Game.OnGameActivated", name + " Enter", name + " Start"};
    if (startReported) lines.push_back("startho " + instance.GetPath());
    return lines;
}

HOFlowLines HOFlowSuspendLines(const std::string& name) {
    return {"List:OnGameDeactivated", "Game.OnGameDeactivated", name + " Finish/Cancel", name + " Leave"};
}

HOFlowLines HOFlowEndLines(const zk::CHOGameInstance& instance, bool byCheat, int32_t playTime) {
    const std::string name = instance.GetName();
    const std::string path = instance.GetPath();
    return {"Game:OnEnd",
            "Game.OnEnd",
            name + ":OnEnd",
            name + (byCheat ? " Finish/Skip" : " Finish"),
            name + " Leave",
            "hominigameused " + path + " false",
            "finishho " + path + " " + std::to_string(playTime),
            "List:OnGameDeactivated",
            "Game.OnGameDeactivated"};
}

const std::vector<std::string> kHOFlowGameTriggers = {"OnEnd", "OnGameActivated", "OnGameDeactivated"};

// The hall entered from the lobby, its ears and the game's triggers heard.
::testing::AssertionResult HOFlowEnterHall(HOFlowGame& game) {
    if (!game.Enter("Lobby")) return ::testing::AssertionFailure() << "the lobby is not entered";
    if (!game.Enter("Hall")) return ::testing::AssertionFailure() << "the hall is not entered";
    if (!game.Game()) return ::testing::AssertionFailure() << "the hall has no game";
    game.journal.HearMap(game.Hall());
    if (!game.journal.HearTriggers(game.Game(), kHOFlowGameTriggers))
        return ::testing::AssertionFailure() << "the game's triggers cannot be heard";
    return ::testing::AssertionSuccess();
}

int HOFlowFoundCount(const HOFlowGame& game) {
    int found = 0;
    for (int i = 0; i < 6; ++i)
        if (auto item = game.Item(i); item && item->m_Found) ++found;
    return found;
}

bool HOFlowHas(const HOFlowLines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HOFlowEndsWith(const HOFlowLines& lines, const HOFlowLines& tail) {
    return lines.size() >= tail.size() && std::equal(tail.begin(), tail.end(), lines.end() - tail.size());
}

// --- The next instance ---

struct SHOFlowNextCase {
    const char* name;
    // Was started / was completed of A, B and C.
    bool started[3];
    bool completed[3];
    const char* next;  // empty: none
};

class HOFlowNextInstance : public ::testing::TestWithParam<SHOFlowNextCase> {};

TEST_P(HOFlowNextInstance, FollowsTheHierarchyOrderAndWaitsForAnUnfinishedInstance) {
    const SHOFlowNextCase& c = GetParam();
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    ASSERT_EQ(game.InstanceNames(), (HOFlowLines{"A", "B", "C"})) << "C, one level deeper, comes last";
    const char* names[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto instance = game.Instance(names[i]);
        ASSERT_TRUE(instance);
        instance->m_WasStarted = c.started[i];
        instance->m_WasCompleted = c.completed[i];
    }
    std::shared_ptr<zk::CHOGameInstance> next = game.Game()->GetNextInstance();
    EXPECT_EQ(next ? next->GetName() : std::string(), std::string(c.next));
}

INSTANTIATE_TEST_SUITE_P(
    States, HOFlowNextInstance,
    ::testing::Values(SHOFlowNextCase{"NoneStarted", {false, false, false}, {false, false, false}, "A"},
                      SHOFlowNextCase{"FirstRunning", {true, false, false}, {false, false, false}, ""},
                      SHOFlowNextCase{"SecondRunningAfterTheFirst", {true, true, false}, {true, false, false}, ""},
                      SHOFlowNextCase{"FirstDone", {true, false, false}, {true, false, false}, "B"},
                      SHOFlowNextCase{"TwoDone", {true, true, false}, {true, true, false}, "C"},
                      SHOFlowNextCase{"AllDone", {true, true, true}, {true, true, true}, ""},
                      SHOFlowNextCase{"LaterDoneFirstNot", {false, true, false}, {false, true, false}, "A"}),
    [](const ::testing::TestParamInfo<SHOFlowNextCase>& info) { return std::string(info.param.name); });

// --- Starting ---

TEST(HOFlowStart, OnDemandTheInstancesStartInHierarchyOrderAndTheLastOneWarnsWhenNoneIsLeft) {
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    HOFlowClock clock(1000);
    auto hall = game.Game();
    auto a = game.Instance("A");
    auto b = game.Instance("B");
    auto c = game.Instance("C");
    ASSERT_TRUE(a && b && c);
    game.Frames(2);
    EXPECT_FALSE(a->m_WasStarted) << "without Autostart nothing starts by itself";

    hall->StartNextInstance();
    EXPECT_EQ(game.journal.Lines(), HOFlowStartLines(*a, {"Item0", "Item1"}));
    EXPECT_EQ(hall->GetCurrentInstance(), a);
    EXPECT_EQ(hall->GetCurrentList(), game.List());
    EXPECT_TRUE(a->m_WasStarted);
    EXPECT_FALSE(a->ClockRunning);
    EXPECT_EQ(a->PlayTime, 0);
    EXPECT_EQ(a->VisitStart, 1000);
    EXPECT_EQ(HONames(a->GetAssignedItems()), (std::vector<std::string>{"Item0", "Item1"}))
        << "items assigned already are not distributed again";
    EXPECT_EQ(game.ListEntries(), 2) << "the list shows the instance's two items";

    // A runs: B may not start before it ends.
    game.journal.Clear();
    {
        LogCapture log;
        hall->StartNextInstance();
        EXPECT_EQ(log.Messages('w'), (HOFlowLines{"No instance to start in HOGame " + hall->GetPath()}));
    }
    EXPECT_TRUE(game.journal.Lines().empty());
    EXPECT_EQ(hall->GetCurrentInstance(), a);

    hall->EndGame();
    game.journal.Clear();
    hall->StartNextInstance();
    EXPECT_EQ(game.journal.Lines(), HOFlowStartLines(*b, {"Item2", "Item3"}));
    hall->EndGame();
    game.journal.Clear();
    hall->StartNextInstance();
    EXPECT_EQ(game.journal.Lines(), HOFlowStartLines(*c, {"Item4", "Item5"}));
    hall->EndGame();

    LogCapture log;
    hall->StartNextInstance();
    EXPECT_EQ(log.Messages('w'), (HOFlowLines{"No instance to start in HOGame " + hall->GetPath()}));
    EXPECT_FALSE(hall->GetCurrentInstance());
}

TEST(HOFlowStart, TheHudsPassStartsAnInstanceOnceItsConditionsHoldAndTheOneBeforeEnded) {
    HOFlowOptions options;
    options.autostart = true;
    options.gateOpen = false;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto hall = game.Game();
    auto a = game.Instance("A");
    auto b = game.Instance("B");
    game.Frames(3);
    EXPECT_FALSE(a->m_WasStarted) << "the gate is closed";
    EXPECT_FALSE(a->IsAutostartReady());
    EXPECT_TRUE(game.journal.Lines().empty());

    game.SetGate(true);
    EXPECT_TRUE(a->IsAutostartReady());
    game.Frames(1);
    EXPECT_EQ(game.journal.Lines(), HOFlowStartLines(*a, {"Item0", "Item1"}));
    EXPECT_EQ(hall->GetCurrentInstance(), a);
    game.journal.Clear();
    game.Frames(2);
    EXPECT_TRUE(game.journal.Lines().empty()) << "B waits while A runs";

    // B takes no part in the pass without its flag; asked for, it starts.
    b->m_Autostart = false;
    hall->EndGame();
    game.journal.Clear();
    game.Frames(2);
    EXPECT_FALSE(b->m_WasStarted);
    EXPECT_TRUE(game.journal.Lines().empty());
    hall->StartNextInstance();
    EXPECT_TRUE(b->m_WasStarted);
    hall->EndGame();

    // C starts on the next frame after B's end.
    game.journal.Clear();
    game.Frames(1);
    EXPECT_EQ(game.journal.Lines(), HOFlowStartLines(*game.Instance("C"), {"Item4", "Item5"}));
}

TEST(HOFlowStart, AnInstanceStartedAwayFromItsMapIsShownOnEntry) {
    HOFlowOptions options;
    options.autostart = true;
    options.gateOpen = false;
    HOFlowGame game(options);
    ASSERT_TRUE(game.Enter("Lobby"));
    ASSERT_TRUE(game.Hall()) << "the hall is loaded with the content";
    game.journal.HearMap(game.Hall());
    ASSERT_TRUE(game.journal.HearTriggers(game.Game(), kHOFlowGameTriggers));
    game.Frames(1);
    EXPECT_FALSE(game.Instance("A")->m_WasStarted);
    game.SetGate(true);
    game.Frames(1);
    auto a = game.Instance("A");
    ASSERT_TRUE(a->m_WasStarted) << "the pass runs in every map while the HUD is active";
    // Not shown: started, but neither the list nor the achievements hear it.
    EXPECT_EQ(game.journal.Lines(),
              (HOFlowLines{"A:OnStart", "Item0:OnAddedToGame", "Item1:OnAddedToGame", "Game:OnStart"}));
    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(game.journal.Lines(), HOFlowResumeLines(*a, true));
    EXPECT_EQ(game.ListEntries(), 2);
}

struct SHOFlowListCase {
    const char* name;
    bool custom;
    bool byDefault;
    bool starts;
};

class HOFlowList : public ::testing::TestWithParam<SHOFlowListCase> {};

TEST_P(HOFlowList, AnInstanceStartsOnlyWithAListToShowItsItemsOn) {
    const SHOFlowListCase& c = GetParam();
    HOFlowOptions options;
    options.customList = c.custom;
    options.defaultList = c.byDefault;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto hall = game.Game();
    EXPECT_EQ(hall->GetList(), c.starts ? game.List() : nullptr);
    LogCapture log;
    hall->StartNextInstance();
    EXPECT_EQ(game.Instance("A")->m_WasStarted, c.starts);
    EXPECT_EQ(hall->GetCurrentInstance(), c.starts ? game.Instance("A") : nullptr);
    EXPECT_EQ(game.journal.Lines().empty(), !c.starts);
    EXPECT_TRUE(log.Messages('w').empty()) << "a missing list is no missing instance";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HOFlowList,
    ::testing::Values(SHOFlowListCase{"Default", false, true, true}, SHOFlowListCase{"Custom", true, false, true},
                      SHOFlowListCase{"Both", true, true, true}, SHOFlowListCase{"None", false, false, false}),
    [](const ::testing::TestParamInfo<SHOFlowListCase>& info) { return std::string(info.param.name); });

struct SHOFlowFastForwardCase {
    const char* name;
    int mode;
    bool starts;
};

class HOFlowFastForward : public ::testing::TestWithParam<SHOFlowFastForwardCase> {};

TEST_P(HOFlowFastForward, ModesWithTheirLowThreeBitsHoldTheAutostart) {
    const SHOFlowFastForwardCase& c = GetParam();
    HOFlowOptions options;
    options.autostart = true;
    options.gateOpen = false;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto probe = FindAs<CHOFlowProbe>(game.Hall(), "Probe");
    ASSERT_TRUE(probe);
    game.SetGate(true);
    probe->busy = true;
    game.Hall()->FastForward(c.mode);
    EXPECT_EQ(probe->seenMode, c.mode) << "the pass ran while the hall fast-forwarded";
    EXPECT_EQ(game.Instance("A")->m_WasStarted, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HOFlowFastForward,
    ::testing::Values(SHOFlowFastForwardCase{"Bit0", 1, false}, SHOFlowFastForwardCase{"Bit1", 2, false},
                      SHOFlowFastForwardCase{"Bit2", 4, false}, SHOFlowFastForwardCase{"Bits0And3", 9, false},
                      SHOFlowFastForwardCase{"Bit3", 8, true}, SHOFlowFastForwardCase{"NoBits", 0, true}),
    [](const ::testing::TestParamInfo<SHOFlowFastForwardCase>& info) { return std::string(info.param.name); });

// --- Visits ---

TEST(HOFlowVisits, TheInstanceSuspendsOnLeaveAndResumesOnEntryWithItsPlayTimeSummed) {
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    HOFlowClock clock(1000);
    auto hall = game.Game();
    hall->StartNextInstance();
    auto a = game.Instance("A");
    ASSERT_EQ(hall->GetCurrentInstance(), a);

    // Left before the first tap: the clock never ran.
    game.journal.Clear();
    clock.Set(1500);
    ASSERT_TRUE(game.Enter("Lobby"));
    EXPECT_EQ(game.journal.Lines(), HOFlowSuspendLines("A"));
    EXPECT_EQ(a->PlayTime, 0);
    EXPECT_EQ(hall->GetCurrentInstance(), a) << "a suspended instance stays current";

    // So the start is reported again.
    game.journal.Clear();
    clock.Set(2000);
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(game.journal.Lines(), HOFlowResumeLines(*a, true));
    EXPECT_EQ(a->VisitStart, 2000);
    EXPECT_EQ(game.ListEntries(), 2) << "the list is filled again";

    // The first tap on the backdrop reaches the registered game and starts
    // the clock.
    game.Click(kHOFlowBareBackdrop);
    EXPECT_TRUE(a->ClockRunning);
    clock.Set(2600);
    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Lobby"));
    EXPECT_EQ(game.journal.Lines(), HOFlowSuspendLines("A"));
    EXPECT_EQ(a->PlayTime, 600);

    game.journal.Clear();
    clock.Set(3000);
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(game.journal.Lines(), HOFlowResumeLines(*a, false)) << "time was played: no second start";
    clock.Set(3250);
    ASSERT_TRUE(game.Enter("Lobby"));
    EXPECT_EQ(a->PlayTime, 850);
    EXPECT_FALSE(a->m_WasCompleted);
}

// --- The end ---

class HOFlowEndSteps : public ::testing::TestWithParam<bool> {};

TEST_P(HOFlowEndSteps, EndGameRunsEveryStepInOrderAndLeavesTheGameIdle) {
    const bool byCheat = GetParam();
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    HOFlowClock clock(5000);
    auto hall = game.Game();
    hall->StartNextInstance();
    auto a = game.Instance("A");
    clock.Set(5400);
    game.journal.Clear();
    hall->EndedByCheat = byCheat;
    hall->EndGame();
    EXPECT_EQ(game.journal.Lines(), HOFlowEndLines(*a, byCheat, 400));
    EXPECT_TRUE(a->m_WasCompleted);
    EXPECT_EQ(a->PlayTime, 400) << "the end counts the visit whether or not the clock ran";
    EXPECT_TRUE(hall->m_CurrentInstance.IsEmpty());
    EXPECT_TRUE(hall->m_CurrentList.IsEmpty());
    EXPECT_FALSE(hall->EndedByCheat);
    game.Frames(1);
    EXPECT_EQ(game.ListEntries(), 0) << "the list is cleared";

    // Leaving an idle game only tells its trigger.
    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Lobby"));
    EXPECT_EQ(game.journal.Lines(), (HOFlowLines{"Game.OnGameDeactivated"}));
    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(game.journal.Lines().empty()) << "nothing is resumed";
}

INSTANTIATE_TEST_SUITE_P(Ends, HOFlowEndSteps, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ByCheat" : "Played");
                         });

struct SHOFlowBackCase {
    const char* name;
    bool byKey;  // the find-all key finds the last item; else a direct switch
};

class HOFlowBackSwitch : public ::testing::TestWithParam<SHOFlowBackCase> {};

TEST_P(HOFlowBackSwitch, TheLeaveThroughTheBackSwitcherEndsTheGameInsteadOfSuspendingIt) {
    const SHOFlowBackCase& c = GetParam();
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    HOFlowClock clock(100);
    HOFlowCheats cheats(true);
    auto hall = game.Game();
    ASSERT_TRUE(hall->HasBackSwitcher());
    hall->StartNextInstance();
    auto a = game.Instance("A");
    clock.Set(350);
    game.journal.Clear();
    if (c.byKey)
        game.PressKey(kHOFlowSpace);
    else
        hall->SwitchBack();
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "Lobby");
    EXPECT_TRUE(HOFlowEndsWith(game.journal.Lines(), HOFlowEndLines(*a, c.byKey, 250)))
        << ::testing::PrintToString(game.journal.Lines());
    EXPECT_FALSE(HOFlowHas(game.journal.Lines(), "A Finish/Cancel")) << "the instance is not suspended";
    EXPECT_FALSE(hall->SwitchingBack);
    EXPECT_TRUE(a->m_WasCompleted);

    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(game.journal.Lines().empty()) << "no instance is current to resume";
    EXPECT_FALSE(hall->GetCurrentInstance());
    EXPECT_EQ(hall->GetNextInstance(), game.Instance("B"));
}

INSTANTIATE_TEST_SUITE_P(Ways, HOFlowBackSwitch,
                         ::testing::Values(SHOFlowBackCase{"Direct", false}, SHOFlowBackCase{"LastItemFound", true}),
                         [](const ::testing::TestParamInfo<SHOFlowBackCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HOFlowBackSwitchless, WithoutABackSwitcherNothingIsMarkedAndTheLeaveSuspends) {
    HOFlowOptions options;
    options.backSwitcher = false;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto hall = game.Game();
    EXPECT_FALSE(hall->HasBackSwitcher());
    hall->StartNextInstance();
    hall->SwitchBack();
    EXPECT_FALSE(hall->SwitchingBack);
    game.journal.Clear();
    ASSERT_TRUE(game.Enter("Lobby"));
    EXPECT_EQ(game.journal.Lines(), HOFlowSuspendLines("A"));
}

// --- Extras ---

TEST(HOFlowExtras, TheDesignersInstancesGoAndEachVisitWithoutARunningInstanceMakesANewOne) {
    HOFlowOptions options;
    options.extras = true;
    HOFlowGame game(options);
    ASSERT_TRUE(game.Enter("Lobby"));
    ASSERT_TRUE(game.Hall());
    EXPECT_TRUE(game.InstanceNames().empty()) << "A, B and C are deleted on load";
    EXPECT_FALSE(game.HallObject("Later")->FindChild("C")) << "at any depth";

    ASSERT_TRUE(game.Enter("Hall"));
    auto hall = game.Game();
    ASSERT_EQ(game.InstanceNames(), (HOFlowLines{"extras_instance"}));
    auto first = hall->GetCurrentInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(zk::HierarchyObjectPtr(first->GetParent()), hall->GetObjectSelf()) << "a child of the game";
    EXPECT_TRUE(first->m_WasStarted);

    // Resumed while it runs.
    ASSERT_TRUE(game.Enter("Lobby"));
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(game.InstanceNames(), (HOFlowLines{"extras_instance"}));
    EXPECT_EQ(hall->GetCurrentInstance(), first);

    hall->EndGame();
    EXPECT_TRUE(first->m_WasCompleted);
    ASSERT_TRUE(game.Enter("Lobby"));
    ASSERT_TRUE(game.Enter("Hall"));
    // The hierarchy keeps sibling names apart.
    EXPECT_EQ(game.InstanceNames(), (HOFlowLines{"extras_instance", "extras_instance_1"}));
    auto second = hall->GetCurrentInstance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->m_WasStarted);
    EXPECT_FALSE(second->m_WasCompleted);
}

TEST(HOFlowExtras, OutsideTheExtrasAnEntryWithoutARunningInstanceMakesNone) {
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    EXPECT_EQ(game.InstanceNames(), (HOFlowLines{"A", "B", "C"}));
    EXPECT_FALSE(game.Game()->GetCurrentInstance());
}

// --- Tester keys ---

// A developer console that holds the keyboard.
class CHOFlowOpenConsole : public zk::CInGameConsoleDefaultImpl {
public:
    bool IsActive() override { return true; }
};

struct SHOFlowKeyCase {
    const char* name;
    int key;
    bool cheats;
    bool consoleOpen;
    int found;  // items found by the key; -1: one, the engine's seeded choice
    bool ends;
};

class HOFlowKeys : public ::testing::TestWithParam<SHOFlowKeyCase> {};

TEST_P(HOFlowKeys, TheTesterKeysFindItemsOnlyInCheatModeWithTheConsoleClosed) {
    const SHOFlowKeyCase& c = GetParam();
    HOFlowOptions options;
    options.backSwitcher = false;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    HOFlowClock clock(0);
    auto hall = game.Game();
    hall->StartNextInstance();
    auto a = game.Instance("A");
    HOFlowCheats cheats(c.cheats);
    std::shared_ptr<zk::IInGameConsole> console;
    if (c.consoleOpen) {
        console = std::make_shared<CHOFlowOpenConsole>();
        zk::SetInGameConsole(console);
    }
    constexpr uint32_t kSeed = 4242;
    zk::SRand(kSeed);
    game.journal.Clear();
    game.PressKey(c.key);
    zk::SetInGameConsole(nullptr);

    if (c.found >= 0) {
        EXPECT_EQ(HOFlowFoundCount(game), c.found);
    } else {
        // The engine's random source picks among the two unfound items.
        zk::Random expected(kSeed);
        const int chosen = static_cast<int>(2 * expected.Next() / 32768);
        EXPECT_EQ(HOFlowFoundCount(game), 1);
        EXPECT_TRUE(game.Item(chosen)->m_Found) << "item " << chosen << " was the seeded choice";
        EXPECT_TRUE(HOFlowHas(game.journal.Lines(), "Item" + std::to_string(chosen) + ":OnFound"));
    }
    EXPECT_EQ(a->m_WasCompleted, c.ends);
    if (c.ends) {
        EXPECT_TRUE(HOFlowHas(game.journal.Lines(), "A Finish/Skip"));
        EXPECT_FALSE(hall->GetCurrentInstance());
    } else {
        EXPECT_EQ(hall->GetCurrentInstance(), a);
    }
    if (c.found == 0) EXPECT_TRUE(game.journal.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HOFlowKeys,
    ::testing::Values(SHOFlowKeyCase{"SpaceFindsAll", kHOFlowSpace, true, false, 2, true},
                      SHOFlowKeyCase{"F1FindsAll", kHOFlowF1, true, false, 2, true},
                      SHOFlowKeyCase{"ReturnFindsOne", kHOFlowReturn, true, false, -1, false},
                      SHOFlowKeyCase{"SpaceWithoutCheats", kHOFlowSpace, false, false, 0, false},
                      SHOFlowKeyCase{"F1WithoutCheats", kHOFlowF1, false, false, 0, false},
                      SHOFlowKeyCase{"ReturnWithoutCheats", kHOFlowReturn, false, false, 0, false},
                      SHOFlowKeyCase{"SpaceWithTheConsoleOpen", kHOFlowSpace, true, true, 0, false},
                      SHOFlowKeyCase{"OtherKey", kHOFlowA, true, false, 0, false}),
    [](const ::testing::TestParamInfo<SHOFlowKeyCase>& info) { return std::string(info.param.name); });

TEST(HOFlowKeysAllFound, ReturnWithEveryItemFoundDoesNothing) {
    HOFlowOptions options;
    options.backSwitcher = false;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto hall = game.Game();
    hall->StartNextInstance();
    HOFlowCheats cheats(true);
    // Found, as a save can hold them, while the instance still runs.
    game.Item(0)->m_Found = true;
    game.Item(1)->m_Found = true;
    game.journal.Clear();
    game.PressKey(kHOFlowReturn);
    EXPECT_TRUE(game.journal.Lines().empty());
    EXPECT_EQ(hall->GetCurrentInstance(), game.Instance("A"));
    EXPECT_FALSE(game.Instance("A")->m_WasCompleted);
    EXPECT_EQ(HOFlowFoundCount(game), 2);
}

// --- Font texts ---

class HOFlowFonts : public ::testing::TestWithParam<bool> {};

TEST_P(HOFlowFonts, EveryItemGathersItsEntryTextsInTheLooksOfTheManagersMechanics) {
    const bool withManager = GetParam();
    HOFlowOptions options;
    options.manager = withManager;
    HOFlowGame game(options);
    ASSERT_TRUE(HOFlowEnterHall(game));
    EXPECT_EQ(zk::CHOManager::GetInstance(), game.Manager());
    std::vector<std::pair<std::string, std::string>> texts;
    game.Game()->GatherFontTexts(texts);
    std::vector<std::pair<std::string, std::string>> expected;
    if (withManager)
        for (const char* name : {"KEY", "CUP", "LAMP", "FAN", "BOOT", "COMB"}) {
            expected.emplace_back("DejaVuSans", std::string(name) + "/ 0123456789");
            expected.emplace_back("DejaVuSans", "| 0123456789");
        }
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Managers, HOFlowFonts, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithManager" : "WithoutManager");
                         });

// --- The manager's console commands ---

struct SHOFlowCommandStep {
    const char* line;
    bool visible;
};

TEST(HOFlowConsole, TheHitmapCommandsReachTheManagerThroughTheConsoleLine) {
    HOFlowGame game;
    ASSERT_TRUE(HOFlowEnterHall(game));
    auto manager = game.Manager();
    ASSERT_TRUE(manager);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("homngr", true);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CHOManager");

    zk::exec::SetCurrentObject(manager);
    const SHOFlowCommandStep steps[] = {{"showhitmaps", true},    {"hidehitmpas", false}, {"togglehitmaps", true},
                                        {"togglehitmaps", false}, {"ShowHitmaps", true},  {"togglehitmaps", false},
                                        {"togglehitmaps", true}};
    for (const SHOFlowCommandStep& step : steps) {
        zk::CRttiCmdLine::ExecuteCommand(step.line, nullptr);
        EXPECT_EQ(manager->HitmapsVisible, step.visible) << step.line;
    }
    LogCapture log;
    zk::CRttiCmdLine::ExecuteCommand("arehitmapsvisible", nullptr);
    zk::CRttiCmdLine::ExecuteCommand("hidehitmpas", nullptr);
    zk::CRttiCmdLine::ExecuteCommand("arehitmapsvisible", nullptr);
    EXPECT_EQ(log.Messages('m'),
              (HOFlowLines{"Function 'AreHitmapsVisible' returned '1'", "Function 'AreHitmapsVisible' returned '0'"}));
    EXPECT_TRUE(log.Messages('e').empty());
    zk::exec::SetCurrentObject(nullptr);
}

// --- Registries ---

TEST(HOFlowRegistry, TheLiveGamesAndTheManagerAreThoseOfTheLoadedMaps) {
    std::shared_ptr<zk::CHOGame> kept;
    std::shared_ptr<zk::CHOManager> manager;
    {
        HOFlowGame game;
        ASSERT_TRUE(HOFlowEnterHall(game));
        kept = game.Game();
        manager = game.Manager();
        EXPECT_EQ(zk::CHOGame::GetLiveGames(), (std::vector<std::shared_ptr<zk::CHOGame>>{kept}));
        EXPECT_EQ(zk::CHOManager::GetInstance(), manager);
    }
    ASSERT_TRUE(kept) << "still held here";
    EXPECT_TRUE(zk::CHOGame::GetLiveGames().empty()) << "an uninitialised game leaves the registry";
    EXPECT_FALSE(zk::CHOManager::GetInstance());
}

}  // namespace
}  // namespace projecttest
