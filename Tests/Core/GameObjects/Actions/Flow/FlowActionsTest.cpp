// The log, group, if-else, call-function and send-value actions fired from an
// event of a loaded hierarchy; the order of firing read from the log lines.

#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/Actions/GroupAction.h"
#include "Core/Source/GameObjects/Actions/IfElseAction.h"
#include "Core/Source/GameObjects/Actions/SendValueAction.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace flowtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

TEST(FlowLogAction, WritesItsTextLiterallyWithItsLevelInListOrder) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto group = world.Make("CHierarchyObject", "OnGo", owner);
    world.Log("first", group);
    auto format = world.Make("CLogDebugInfoAction", "Format", group);
    world.Set(format, "Log text", "%d of %s at %n%%");
    world.Set(format, "Log level", "7");
    world.Log("OnGo_last", owner);
    auto map = world.Load();
    world.ClearLog();
    ASSERT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(world.Lines(), (Lines{"first", "%d of %s at %n%%", "OnGo_last"}));
    const auto entries = world.LogActionEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, 1);  // the default level
    EXPECT_EQ(entries[1].level, 7);
}

TEST(FlowGroupAction, FiresEveryActionInOrderAndSucceedsWhateverTheyDid) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto group = world.Make("CGroupAction", "OnGo_Group", owner);
    world.Log("Actions_one", group);
    auto refused = world.Log("Actions_refused", group);
    world.Set(world.Make("CFaCondition", "Conditions_No", refused), "Answer", "false");
    world.Log("Actions_two", group);
    // Only the list's own children count: the delay-style list without the
    // group is not the group's list.
    world.Log("ActionsThree", group);
    // A group whose only action is refused succeeds all the same.
    auto refusing = world.Make("CGroupAction", "OnGo_Group", world.Make("CFaOwner", "Refusing"));
    world.Set(world.Make("CFaCondition", "Conditions_No", world.Log("Actions_no", refusing)), "Answer", "false");
    auto map = world.Load();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(Find<CGroupAction>(map, "OnGo_Group"), {"OnFired"}));
    world.ClearLog();
    EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(world.Lines(), (Lines{"Actions_one", "Actions_two"}));
    EXPECT_EQ(heard.Heard(), (Lines{"OnGo_Group.OnFired"}));
    world.ClearLog();
    EXPECT_TRUE(Find<CFaOwner>(map, "Refusing")->Go());
    EXPECT_TRUE(world.Lines().empty());
}

struct SBranchCase {
    const char* what;
    std::vector<bool> answers;
    bool requireAll;
    const char* branch;
};

TEST(FlowIfElseAction, ConditionsChooseTheBranchAndNeverStopTheAction) {
    const SBranchCase cases[] = {
        {"no conditions, any", {}, false, "true"},
        {"no conditions, all", {}, true, "true"},
        {"one false, all", {false}, true, "false"},
        {"true and false, all", {true, false}, true, "false"},
        {"true and false, any", {true, false}, false, "true"},
        {"none true, any", {false, false}, false, "false"},
        {"all true, all", {true, true}, true, "true"},
    };
    for (const SBranchCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlowWorld world;
        auto owner = world.Make("CFaOwner", "Owner");
        auto branch = world.Make("CIfElseAction", "OnGo_If", owner);
        world.Set(branch, "All conditions must be true", c.requireAll ? "true" : "false");
        for (size_t i = 0; i < c.answers.size(); ++i)
            world.Set(world.Make("CFaCondition", "Conditions_" + std::to_string(i), branch), "Answer",
                      c.answers[i] ? "true" : "false");
        world.Log("On True Actions_true", branch);
        world.Log("On False Actions_false", branch);
        auto map = world.Load();
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(Find<CIfElseAction>(map, "OnGo_If"), {"OnFired"}));
        world.ClearLog();
        EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
        EXPECT_EQ(world.Lines(),
                  (Lines{std::string("On ") + (c.branch[0] == 't' ? "True" : "False") + " Actions_" + c.branch}));
        EXPECT_EQ(heard.Heard(), (Lines{"OnGo_If.OnFired"}));
        // Not progression itself, whatever its conditions say.
        EXPECT_FALSE(Find<CIfElseAction>(map, "OnGo_If")->IsGameProgressionAction());
    }
}

TEST(FlowIfElseAction, AnEmptyBranchStillFiresOnFired) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    world.Make("CIfElseAction", "OnGo_If", owner);
    auto map = world.Load();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(Find<CIfElseAction>(map, "OnGo_If"), {"OnFired"}));
    EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(heard.Heard(), (Lines{"OnGo_If.OnFired"}));
}

struct SCallCase {
    const char* function;
    bool withObject;
    bool fired;
    Lines calls;
};

TEST(FlowCallFunctionAction, CallsOnlyMethodsWithoutDeclaredArguments) {
    const SCallCase cases[] = {
        {"Ping", true, true, {"Ping from OnGo_Call"}},  // the call record names the action
        {"Bare", true, true, {"Bare"}},
        {"Take", true, false, {}},  // an argument nobody would give
        {"Pong", true, false, {}},
        {"ReceiveCustomValue", true, false, {}},
        {"Missing", true, false, {}},
        {"", true, false, {}},
        {"Ping", false, false, {}},
    };
    for (const SCallCase& c : cases) {
        SCOPED_TRACE(std::string(c.function) + (c.withObject ? "" : " without object"));
        FlowWorld world;
        auto owner = world.Make("CFaOwner", "Owner");
        auto probe = world.Make("CFaProbe", "Probe");
        auto call = world.Make("CCallFunctionAction", "OnGo_Call", owner);
        world.Set(call, "Function", c.function);
        if (c.withObject) world.Refer(call, "Object", probe);
        auto map = world.Load();
        auto loaded = Find<CCallFunctionAction>(map, "OnGo_Call");
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(loaded, {"OnFired"}));
        EXPECT_EQ(Find<CFaOwner>(map, "Owner")->Go(), c.fired);
        EXPECT_EQ(Find<CFaProbe>(map, "Probe")->calls, c.calls);
        EXPECT_EQ(heard.Heard(), c.fired ? Lines{"OnGo_Call.OnFired"} : Lines{});
    }
}

TEST(FlowCallFunctionAction, ReportsProgressionAsItsFlagSays) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto probe = world.Make("CFaProbe", "Probe");
    auto plain = world.Make("CCallFunctionAction", "Plain", owner);
    auto marked = world.Make("CCallFunctionAction", "Marked", owner);
    world.Set(marked, "Report As Game Progress Action", "true");
    for (auto call : {plain, marked}) {
        world.Refer(call, "Object", probe);
        world.Set(call, "Function", "Bare");
    }
    auto map = world.Load();
    EXPECT_FALSE(Find<CCallFunctionAction>(map, "Plain")->IsGameProgressionAction());
    EXPECT_TRUE(Find<CCallFunctionAction>(map, "Marked")->IsGameProgressionAction());
}

TEST(FlowSendValueAction, HandsTheValueToReceiveCustomValueAndAlwaysSucceeds) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto probe = world.Make("CFaProbe", "Probe");
    auto send = world.Make("CSendValueAction", "OnGo_1", owner);
    world.Set(send, "Value", "42 %s \"x\"");
    world.Refer(send, "Target", probe);
    // A target without the method and no target at all: nothing, true.
    world.Refer(world.Make("CSendValueAction", "OnGo_2", owner), "Target", owner);
    world.Make("CSendValueAction", "OnGo_3", owner);
    auto map = world.Load();
    projecttest::TriggerLog heard;
    for (const char* name : {"OnGo_1", "OnGo_2", "OnGo_3"})
        ASSERT_TRUE(heard.Listen(Find<CSendValueAction>(map, name), {"OnFired"}));
    EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(Find<CFaProbe>(map, "Probe")->calls, (Lines{"ReceiveCustomValue 42 %s \"x\" from OnGo_1"}));
    EXPECT_EQ(heard.Heard(), (Lines{"OnGo_1.OnFired", "OnGo_2.OnFired", "OnGo_3.OnFired"}));
}

// The flow actions that lead to other actions pass a simulation on to them:
// a progression action behind them is reached, and nothing really runs.
TEST(FlowSimulation, ChainsPassTheSimulationOnAndRandomStopsIt) {
    struct SCase {
        const char* container;
        const char* listName;
        bool reached;
    };
    const SCase cases[] = {
        {"CGroupAction", "Actions_Call", true}, {"CIfElseAction", "On True Actions_Call", true},
        {"CDelayAction", "Actions_Call", true}, {"CRandomAction", "Actions_Call", false},
        {"CTriggerAction", "", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.container);
        FlowWorld world;
        auto owner = world.Make("CFaOwner", "Owner");
        auto probe = world.Make("CFaProbe", "Probe");
        auto container = world.Make(c.container, "OnGo_Container", owner);
        if (std::string(c.container) == "CDelayAction") world.Set(container, "Delay", "5");
        zk::HierarchyObjectPtr parent = container;
        std::string name = c.listName;
        if (name.empty()) {
            parent = world.Make("CCustomAction", "Block");
            world.Refer(container, "Custom action", parent);
            name = "OnTrigger_Call";
        }
        auto call = world.Make("CCallFunctionAction", name, parent);
        world.Refer(call, "Object", probe);
        world.Set(call, "Function", "Bare");
        world.Set(call, "Report As Game Progress Action", "true");
        auto map = world.Load();
        EXPECT_EQ(Simulate(*Find<CFaOwner>(map, "Owner")), c.reached);
        EXPECT_TRUE(Find<CFaProbe>(map, "Probe")->calls.empty());
        float left = 0.0f;
        EXPECT_FALSE(Find<CHierarchyObject>(map, "OnGo_Container")->IsBusy(left)) << "a simulation starts nothing";
    }
}

}  // namespace
}  // namespace flowtest
