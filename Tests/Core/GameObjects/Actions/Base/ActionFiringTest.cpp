// Firing through the real FireActions on hierarchies written by the engine's
// writer and loaded back: the order of an event's list, conditions joined
// all or any, "OnFired" only after a success, and a list naming classes the
// registry does not know.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Actions/Base/AbWorld.h"

#include <algorithm>

namespace abtest {
namespace {

using zk::CActionLogic;
using zk::HierarchyObjectPtr;
using Lines = std::vector<std::string>;

using ActionFiring = AbWorldTest;

TEST_F(ActionFiring, AnEventFiresTheChildNamedAfterItThenItsUnderscoreChildrenInOrder) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    LogAction("OnClick_b", owner, "b");
    HierarchyObjectPtr folder = Add("CHierarchyObject", "OnClick", owner);
    LogAction("First", folder, "folder 1");
    LogAction("Second", folder, "folder 2");
    LogAction("OnClick_a", owner, "a");
    LogAction("OnClickX", owner, "not listed: no underscore");
    LogAction("onClick_c", owner, "not listed: letter case");
    LogAction("OnClick_", owner, "underscore alone");
    LogAction("OnUse_d", owner, "another event");
    Load();
    EXPECT_TRUE(Fire("Owner", "OnClick"));
    EXPECT_EQ(Notes(), (Lines{"folder 1", "folder 2", "b", "a", "underscore alone"}));
}

TEST_F(ActionFiring, AnEventWithoutActionsFiresNothing) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    LogAction("OnUse_a", owner, "use");
    Load();
    EXPECT_FALSE(Fire("Owner", "OnClick"));
    // A class without the event's field fires nothing either.
    EXPECT_FALSE(Fire("OnUse_a", "OnUse"));
    EXPECT_EQ(Notes(), Lines{});
}

struct SGateCase {
    const char* name;
    bool requireAll;
    std::vector<int> answers;  // 1 fulfilled, 0 not, -1 an object that is no condition
    std::vector<bool> reversed;
    bool fires;
};

TEST_F(ActionFiring, ConditionsGateTheActionAndOnFiredFollowsOnlyItsSuccess) {
    const std::vector<SGateCase> cases = {
        {"no conditions, all", true, {}, {}, true},
        {"no conditions, any", false, {}, {}, true},
        {"all hold", true, {1, 1}, {false, false}, true},
        {"one fails in all mode", true, {1, 0}, {false, false}, false},
        {"one holds in any mode", false, {0, 1}, {false, false}, true},
        {"none holds in any mode", false, {0, 0}, {false, false}, false},
        {"reversed failure holds", true, {1, 0}, {false, true}, true},
        {"reversed success fails", true, {1, 1}, {true, false}, false},
        {"only non-conditions, all", true, {-1}, {false}, true},
        {"only non-conditions, any", false, {-1}, {false}, false},
    };
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr action = LogAction("OnClick_" + std::to_string(i), owner, cases[i].name);
        EXPECT_TRUE(world.Set(action, "All conditions must be true", cases[i].requireAll ? "1" : "0"));
        for (size_t k = 0; k < cases[i].answers.size(); ++k) {
            const std::string name = "Conditions_" + std::to_string(k);
            HierarchyObjectPtr member = cases[i].answers[k] < 0 ? Add("CAbOwner", name, action)
                                                                : Condition(name, action, cases[i].answers[k] == 1);
            if (cases[i].reversed[k]) EXPECT_TRUE(world.Set(member, "Reverse", "1"));
        }
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i)
        Listen("OnClick_" + std::to_string(i), std::string("ear ") + cases[i].name);
    Fire("Owner", "OnClick");
    Lines expected;
    for (const SGateCase& c : cases)
        if (c.fires) expected.insert(expected.end(), {c.name, std::string("heard ear ") + c.name});
    Lines fired = Notes();
    fired.erase(
        std::remove_if(fired.begin(), fired.end(), [](const std::string& line) { return line.starts_with("ask "); }),
        fired.end());
    EXPECT_EQ(fired, expected);
}

TEST_F(ActionFiring, ConditionsInTheFolderComeBeforeTheUnderscoreChildren) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    HierarchyObjectPtr action = LogAction("OnClick_a", owner, "fired");
    EXPECT_TRUE(world.Set(action, "All conditions must be true", "0"));
    Condition("Conditions_late", action, false);
    Condition("ConditionsX", action, true);
    Condition("conditions_x", action, true);
    HierarchyObjectPtr folder = Add("CHierarchyObject", "Conditions", action);
    Condition("in folder 1", folder, false);
    Condition("in folder 2", folder, false);
    Condition("Conditions_last", action, false);
    Load();
    Fire("Owner", "OnClick");
    // Any mode asks every member until one holds: none does, so all are asked.
    EXPECT_EQ(Notes(), (Lines{"ask in folder 1", "ask in folder 2", "ask Conditions_late", "ask Conditions_last"}));
}

TEST_F(ActionFiring, AnActionThatDoesNotOverrideItsWorkNeverFires) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Add("CAbBareAction", "OnClick_bare", owner);
    Add("CAbAction", "OnClick_refuses", owner, {{"Result", "0"}});
    Add("CAbAction", "OnClick_works", owner);
    Load();
    Listen("OnClick_bare", "ear bare");
    Listen("OnClick_refuses", "ear refuses");
    Listen("OnClick_works", "ear works");
    EXPECT_FALSE(Loaded<CActionLogic>("OnClick_bare")->FireAction());
    log.Clear();
    EXPECT_TRUE(Fire("Owner", "OnClick"));
    EXPECT_EQ(Notes(), (Lines{"fire OnClick_refuses", "fire OnClick_works", "heard ear works"}));
}

TEST_F(ActionFiring, ANewActionRequiresAllConditionsAndDeclaresItsEntries) {
    zk::ClassTypeInfoPtr type = CActionLogic::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetClassFlags(), zk::kClassAction);
    for (const char* name : {"CActionLogic", "CAbBareAction", "CAbAction", "CLogDebugInfoAction"}) {
        std::shared_ptr<zk::CRttiClass> object;
        zk::ClassTypeInfoPtr made = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(made) << name;
        made->CreateInstance(object, zk::MORL_GUID(), "fresh");
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(object->GetBoolFields(), CActionLogic::kAllConditionsBit) << name;
    }
    // The flag, then the list, in this order, as the class declares them.
    const std::vector<zk::FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->GetFullName(), "All conditions must be true");
    EXPECT_EQ(own[0]->GetDescription(), "Indicates that all of the conditions must be true to fire the action.");
    EXPECT_EQ(own[1]->GetFullName(), "Conditions");
    EXPECT_EQ(own[1]->GetDescription(), "");
    EXPECT_NE(own[1]->GetFlags() & zk::kFieldDropDown, 0u);
    EXPECT_EQ(CActionLogic::GetConditionsField().Get(), own[1]);
    EXPECT_TRUE(type->FindTriggerDef("OnFired"));
}

TEST_F(ActionFiring, UnknownActionAndConditionClassesAreReportedAndTheRestOfTheListFires) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    LogAction("OnClick_1", owner, "before");
    Add("CAbBareAction", "OnClick_2", owner);
    HierarchyObjectPtr guarded = LogAction("OnClick_3", owner, "guarded");
    Add("CGroupCondition", "Conditions_unknown", guarded);
    Condition("Conditions_known", guarded, true);
    LogAction("OnClick_4", owner, "after");
    ASSERT_TRUE(world.SaveAndLoad("unknown.morlmap", [](std::string& text) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"CAbBareAction", "CAbMissingAction"},
                                       {"CGroupCondition", "CAbMissingCondition"}}) {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
            EXPECT_EQ(text.find(from), std::string::npos) << from;
        }
    }));
    const Lines errors = log.Errors();
    for (const char* missing : {"CAbMissingAction", "CAbMissingCondition"})
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(missing) != std::string::npos;
        })) << missing;
    EXPECT_FALSE(world.Find("OnClick_2"));
    log.Clear();
    EXPECT_TRUE(Fire("Owner", "OnClick"));
    EXPECT_EQ(Notes(), (Lines{"before", "ask Conditions_known", "guarded", "after"}));
}

}  // namespace
}  // namespace abtest
