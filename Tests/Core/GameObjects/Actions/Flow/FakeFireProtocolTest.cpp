// The question the hint search and the inventory ask an element before they
// offer it ("would using it now progress the game?"), asked the way they ask
// it: fake-fire mode on, the state reset, the element's use actions fake
// fired, the progression flag read, the mode off again. Only engine classes
// take part (an active element, state, log, delay, trigger and custom
// actions), in maps written by the engine's writer and read by its loader.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace flowtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

// One run of the callers' protocol on the element.
bool AskWouldUseProgress(CActiveElement& element) {
    EXPECT_TRUE(CActionLogic::SetFakeFireMode(true));
    EXPECT_TRUE(CActionLogic::IsFakeFireMode());
    CActionLogic::ResetFakeFireState();
    EXPECT_TRUE(CActionLogic::IsFakeFireMode()) << "the reset leaves the mode";
    element.FireUseActions();
    const bool progresses = CActionLogic::WasGameProgressionActionFired();
    EXPECT_FALSE(CActionLogic::SetFakeFireMode(false));
    return progresses;
}

std::shared_ptr<CActionLogic> ActionNamed(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    return Find<CActionLogic>(map, name);
}

// The visit count the delay guard would give the action next: 0 when the
// last run never fake fired it, n when it was followed n times.
int NextVisitOf(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    std::shared_ptr<CActionLogic> action = ActionNamed(map, name);
    EXPECT_TRUE(action) << name;
    return action ? CActionLogic::CountFakeFireVisit(action) : -1;
}

class FakeFireProtocol : public ::testing::Test {
protected:
    void TearDown() override {
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
    }

    // A state action aimed at the element: game progression while its
    // target resolves.
    HierarchyObjectPtr Progression(const std::string& name, const HierarchyObjectPtr& owner) {
        HierarchyObjectPtr action = world.Make("CSetStateAction", name, owner);
        world.Refer(action, "Target", owner);
        return action;
    }

    FlowWorld world;
};

TEST_F(FakeFireProtocol, AFirstProgressionActionAnswersAndNothingAfterItIsWalked) {
    auto door = world.Make("CActiveElement", "Door");
    Progression("OnUse_Open", door);
    world.Log("OnUse_Said", door);
    world.Set(world.Make("CDelayAction", "OnUse_Later", door), "Delay", "0");
    // The same actions behind a state action without a target, which is no
    // progression: the run walks all of them.
    auto wall = world.Make("CActiveElement", "Wall");
    world.Make("CSetStateAction", "OnUse_Nowhere", wall);
    world.Log("OnUse_WallSaid", wall);
    world.Set(world.Make("CDelayAction", "OnUse_WallLater", wall), "Delay", "0");
    auto map = world.Load();
    auto loadedDoor = Find<CActiveElement>(map, "Door");
    auto loadedWall = Find<CActiveElement>(map, "Wall");
    ASSERT_TRUE(loadedDoor && loadedWall);
    world.ClearLog();

    EXPECT_TRUE(AskWouldUseProgress(*loadedDoor));
    EXPECT_EQ(world.Lines(), Lines{}) << "a simulated log action never logs";
    EXPECT_EQ(NextVisitOf(map, "OnUse_Later"), 0) << "the delay after the answer was not fake fired";
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());

    EXPECT_FALSE(AskWouldUseProgress(*loadedWall));
    EXPECT_EQ(world.Lines(), Lines{});
    EXPECT_EQ(NextVisitOf(map, "OnUse_WallLater"), 1) << "without progression the run goes on to the delay";

    // Used for real, the door's log action does log.
    CActionLogic::ResetFakeFireState();
    loadedDoor->UseObject(false);
    EXPECT_EQ(world.Lines(), Lines{"OnUse_Said"});
}

// "Door" uses "Block", whose delay "OnTrigger_Loop" first fires the delay
// "Actions_Inner" (a witness of each time the walk goes on) and then
// triggers "Block" again. A later use action is progression.
std::shared_ptr<CHierarchy> LoadSelfChainingDelay(FlowWorld& world, bool progressionAfter) {
    auto door = world.Make("CActiveElement", "Door");
    auto block = world.Make("CCustomAction", "Block");
    world.Refer(world.Make("CTriggerAction", "OnUse_Start", door), "Custom action", block);
    auto loop = world.Make("CDelayAction", "OnTrigger_Loop", block);
    world.Set(loop, "Delay", "2");
    world.Set(world.Make("CDelayAction", "Actions_Inner", loop), "Delay", "5");
    world.Refer(world.Make("CTriggerAction", "Actions_Back", loop), "Custom action", block);
    if (progressionAfter) {
        HierarchyObjectPtr open = world.Make("CSetStateAction", "OnUse_Open", door);
        world.Refer(open, "Target", door);
    }
    return world.Load();
}

TEST_F(FakeFireProtocol, ASelfChainingDelayIsFollowedElevenTimesThenCutWithOneLineEachRun) {
    auto map = LoadSelfChainingDelay(world, true);
    auto door = Find<CActiveElement>(map, "Door");
    ASSERT_TRUE(door);
    const std::string line = "Infinite loop in CDelayAction! OnTrigger_Loop";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        world.ClearLog();
        // The cut branch answers false, but the run goes on to the
        // progression action after it.
        EXPECT_TRUE(AskWouldUseProgress(*door));
        EXPECT_EQ(world.Captured().Count(line), 1u);
        EXPECT_EQ(world.Captured().Messages('e'), Lines{line});
        // Eleven visits went on (counts 0 to 10), the twelfth was cut. Each
        // run starts from an empty visit map, so the second run is the same.
        EXPECT_EQ(NextVisitOf(map, "Actions_Inner"), 11);
        EXPECT_EQ(NextVisitOf(map, "OnTrigger_Loop"), 12);
    }
    // Nothing was started for real.
    EXPECT_FALSE(Find<CDelayAction>(map, "OnTrigger_Loop")->IsCounting());
    EXPECT_FALSE(Find<CDelayAction>(map, "Actions_Inner")->IsCounting());
}

TEST_F(FakeFireProtocol, WithoutProgressionTheCutLoopAnswersNo) {
    auto map = LoadSelfChainingDelay(world, false);
    auto door = Find<CActiveElement>(map, "Door");
    ASSERT_TRUE(door);
    world.ClearLog();
    EXPECT_FALSE(AskWouldUseProgress(*door));
    EXPECT_EQ(world.Captured().Count("Infinite loop in CDelayAction! OnTrigger_Loop"), 1u);
}

TEST_F(FakeFireProtocol, ARealUseOfAProgressionActionSetsTheFlagOutsideAnyRun) {
    auto door = world.Make("CActiveElement", "Door");
    Progression("OnUse_Open", door);
    world.Log("OnUse_Said", door);
    // The use's second list is not a progression event.
    auto wall = world.Make("CActiveElement", "Wall");
    Progression("OnUseNoGPA_Open", wall);
    auto plain = world.Make("CActiveElement", "Plain");
    world.Log("OnUse_PlainSaid", plain);
    auto map = world.Load();
    auto loadedDoor = Find<CActiveElement>(map, "Door");
    auto loadedWall = Find<CActiveElement>(map, "Wall");
    auto loadedPlain = Find<CActiveElement>(map, "Plain");
    ASSERT_TRUE(loadedDoor && loadedWall && loadedPlain);

    CActionLogic::ResetFakeFireState();
    world.ClearLog();
    loadedWall->UseObject(false);
    EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired()) << "\"OnUseNoGPA\" never counts";
    loadedDoor->UseObject(false);
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());
    EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(world.Lines(), Lines{"OnUse_Said"}) << "the use ran for real";
    EXPECT_TRUE(loadedDoor->HasBeenUsed());
    // The next run's reset clears the flag: the plain element's use is no
    // progression.
    EXPECT_FALSE(AskWouldUseProgress(*loadedPlain));
    EXPECT_EQ(world.Lines(), Lines{"OnUse_Said"});
}

TEST_F(FakeFireProtocol, TwoRunsInARowStartCleanBecauseTheCallerResets) {
    auto door = world.Make("CActiveElement", "Door");
    world.Set(world.Make("CDelayAction", "OnUse_Wait", door), "Delay", "1");
    Progression("OnUse_Open", door);
    auto plain = world.Make("CActiveElement", "Plain");
    world.Set(world.Make("CDelayAction", "OnUse_PlainWait", plain), "Delay", "1");
    auto map = world.Load();
    auto loadedDoor = Find<CActiveElement>(map, "Door");
    auto loadedPlain = Find<CActiveElement>(map, "Plain");
    ASSERT_TRUE(loadedDoor && loadedPlain);

    EXPECT_TRUE(AskWouldUseProgress(*loadedDoor));
    // Switching the mode off cleared neither the flag nor the visit map.
    EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(NextVisitOf(map, "OnUse_Wait"), 1);

    EXPECT_FALSE(AskWouldUseProgress(*loadedPlain));
    EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(NextVisitOf(map, "OnUse_Wait"), 0) << "the reset emptied the visit map";
    EXPECT_EQ(NextVisitOf(map, "OnUse_PlainWait"), 1);

    EXPECT_TRUE(AskWouldUseProgress(*loadedDoor));
    EXPECT_EQ(NextVisitOf(map, "OnUse_PlainWait"), 0);
    EXPECT_FALSE(Find<CDelayAction>(map, "OnUse_Wait")->IsCounting()) << "a simulated delay does not count down";
}

}  // namespace
}  // namespace flowtest
