// Custom action blocks run by trigger actions: the trigger's messages and
// answers, "Only Once" spent by the first real run and still spent after a
// save and load through the game saver, never by a simulation.

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Actions/TriggerAction.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace flowtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;
using projecttest::FindNamed;

// Owner "Owner" whose "OnGo_Trigger" runs the block "Block" (with "Only
// Once" when asked); the block logs "ran" unless its action is refused.
struct SBlockWorld {
    explicit SBlockWorld(bool onlyOnce, bool refused = false) {
        owner = world.Make("CFaOwner", "Owner");
        auto block = world.Make("CCustomAction", "Block");
        if (onlyOnce) world.Set(block, "Only Once", "true");
        auto ran = world.Log("OnTrigger_ran", block);
        if (refused) world.Set(world.Make("CFaCondition", "Conditions_No", ran), "Answer", "false");
        world.Refer(world.Make("CTriggerAction", "OnGo_Trigger", owner), "Custom action", block);
    }
    void Load() {
        map = world.Load();
        Listen();
    }
    void Listen() {
        heard = std::make_unique<projecttest::TriggerLog>();
        ASSERT_TRUE(heard->Listen(Find<CTriggerAction>(map, "OnGo_Trigger"), {"OnFired"}));
    }
    bool Go() {
        world.ClearLog();
        heard->Clear();
        return Find<CFaOwner>(map, "Owner")->Go();
    }
    std::shared_ptr<CCustomAction> Block() { return Find<CCustomAction>(map, "Block"); }

    FlowWorld world;
    zk::HierarchyObjectPtr owner;
    std::shared_ptr<CHierarchy> map;
    std::unique_ptr<projecttest::TriggerLog> heard;
};

TEST(FlowCustomAction, TriggerRunsTheBlockEveryTimeWithoutOnlyOnce) {
    SBlockWorld blocks(false);
    blocks.Load();
    for (int run = 0; run < 3; ++run) {
        EXPECT_TRUE(blocks.Go());
        EXPECT_EQ(blocks.world.Lines(), (Lines{"OnTrigger_ran"}));
        EXPECT_EQ(blocks.heard->Heard(), (Lines{"OnGo_Trigger.OnFired"}));
    }
    EXPECT_FALSE(blocks.Block()->WasExecuted());
}

TEST(FlowCustomAction, OnlyOnceStaysSpentAcrossASaveAndLoad) {
    SBlockWorld blocks(true);
    blocks.Load();
    // Simulations first: they follow the block but never spend it.
    for (int run = 0; run < 2; ++run) Simulate(*Find<CFaOwner>(blocks.map, "Owner"));
    EXPECT_FALSE(blocks.Block()->WasExecuted());
    EXPECT_TRUE(blocks.Go());
    EXPECT_EQ(blocks.world.Lines(), (Lines{"OnTrigger_ran"}));
    EXPECT_TRUE(blocks.Block()->WasExecuted());

    blocks.map = blocks.world.SaveAndReload(blocks.map);
    blocks.Listen();
    ASSERT_TRUE(blocks.Block());
    EXPECT_TRUE(blocks.Block()->WasExecuted());
    EXPECT_FALSE(blocks.Go());
    EXPECT_TRUE(blocks.world.Lines().empty());
    EXPECT_TRUE(blocks.heard->Heard().empty());
    EXPECT_FALSE(blocks.Block()->Trigger(false));
}

TEST(FlowCustomAction, ABlockWhoseActionsAllFailAnswersFalseAndIsSpentAllTheSame) {
    SBlockWorld blocks(true, true);
    blocks.Load();
    EXPECT_FALSE(blocks.Go());
    EXPECT_TRUE(blocks.heard->Heard().empty());
    EXPECT_TRUE(blocks.Block()->WasExecuted());
}

TEST(FlowTriggerAction, WithoutATargetLogsAndFails) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    world.Make("CTriggerAction", "OnGo_Empty", owner);
    // A target deleted after the load: the same message, never a crash.
    auto block = world.Make("CCustomAction", "Block");
    world.Log("OnTrigger_ran", block);
    world.Refer(world.Make("CTriggerAction", "OnGo_Dangling", owner), "Custom action", block);
    auto map = world.Load();
    map->DestroyObject(FindNamed(map, "Block"));
    projecttest::TriggerLog heard;
    auto empty = Find<CTriggerAction>(map, "OnGo_Empty");
    auto dangling = Find<CTriggerAction>(map, "OnGo_Dangling");
    ASSERT_TRUE(heard.Listen(empty, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(dangling, {"OnFired"}));
    world.ClearLog();
    EXPECT_FALSE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(world.Lines().empty());
    EXPECT_EQ(world.Captured().Messages('e'), (Lines{"Null target for " + PathOf(empty) + ": Trigger Action",
                                                     "Null target for " + PathOf(dangling) + ": Trigger Action"}));
}

}  // namespace
}  // namespace flowtest
