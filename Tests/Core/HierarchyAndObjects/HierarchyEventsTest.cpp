// Firing the actions listed under an event, checking conditions in both
// modes, property-change notification and the class drop-downs.

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"

#include <gtest/gtest.h>

namespace scenetest {
namespace {

using zk::TestSupport::LogCapture;

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map1");
        owner = map->CreateObject("CTestLamp", "Owner", nullptr);
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CTestAction> Action(const std::string& name, const HierarchyObjectPtr& parent, bool result = true) {
        auto action = As<CTestAction>(map->CreateObject("CTestAction", name, parent));
        action->result = result;
        return action;
    }
    std::shared_ptr<CTestCondition> Condition(const std::string& name, const HierarchyObjectPtr& parent, bool answer) {
        auto condition = As<CTestCondition>(map->CreateObject("CTestCondition", name, parent));
        condition->answer = answer;
        return condition;
    }
    CHierarchyObject* Owner() { return CHierarchyObject::From(owner); }

    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr owner;
};

TEST_F(EventsTest, ActionsFireInListOrderAndRefusalsDoNotStopTheOthers) {
    HierarchyObjectPtr container = map->CreateObject("CTestLamp", "OnClick", owner);
    auto refused = Action("Refused", container);
    Condition("Conditions_No", refused, false);
    Action("Failing", container, false);
    map->CreateObject("CTestLamp", "NotAnAction", container);
    Action("OnClick_Last", owner);
    EXPECT_TRUE(Owner()->FireActions("OnClick"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"check Conditions_No", "fire Failing in OnClick",
                                                   "fire OnClick_Last in OnClick"}));
    Journal().clear();
    // Only failing actions: false.
    map->DestroyObject(owner->FindChild("OnClick_Last"));
    EXPECT_FALSE(Owner()->FireActions("OnClick"));
    EXPECT_EQ(CHierarchyObject::GetFiringDepth(), 0);
    EXPECT_EQ(CHierarchyObject::GetCurrentEventName(), "");
}

TEST_F(EventsTest, AnEventTheClassDoesNotDeclareFiresNothing) {
    HierarchyObjectPtr plain = map->CreateObject("CTestListener", "Plain", nullptr);
    Action("OnClick_1", plain);
    EXPECT_FALSE(CHierarchyObject::From(plain)->FireActions("OnClick"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(CHierarchyObject::GetFiringDepth(), 0);
    EXPECT_EQ(CHierarchyObject::GetCurrentEventName(), "");
}

TEST_F(EventsTest, NestedChainsSeeTheOutermostEvent) {
    HierarchyObjectPtr other = map->CreateObject("CTestLamp", "Other", nullptr);
    Action("OnClick_Inner", other);
    auto outer = Action("OnUse_Outer", owner);
    std::string duringInner;
    outer->whileFiring = [&] { CHierarchyObject::From(other)->FireActions("OnClick"); };
    EXPECT_TRUE(Owner()->FireActions("OnUse"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fire OnUse_Outer in OnUse", "fire OnClick_Inner in OnUse"}));
    EXPECT_EQ(CHierarchyObject::GetCurrentEventName(), "");
    EXPECT_EQ(CHierarchyObject::GetFiringDepth(), 0);
}

TEST_F(EventsTest, ActionsRemovedWhileFiringStillRun) {
    auto first = Action("OnClick_1", owner);
    Action("OnClick_2", owner);
    first->whileFiring = [&] { map->DestroyObject(owner->FindChild("OnClick_2")); };
    EXPECT_TRUE(Owner()->FireActions("OnClick"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fire OnClick_1 in OnClick", "fire OnClick_2 in OnClick"}));
    EXPECT_FALSE(owner->FindChild("OnClick_2"));
}

TEST_F(EventsTest, AChainThatFiresItselfIsCut) {
    auto loop = Action("OnClick_Loop", owner);
    int runs = 0;
    loop->whileFiring = [&] {
        ++runs;
        Owner()->FireActions("OnClick");
    };
    LogCapture log;
    Owner()->FireActions("OnClick");
    EXPECT_EQ(runs, CHierarchyObject::kMaxFiringDepth);
    bool logged = false;
    for (const auto& line : log.Entries())
        logged |= line.kind == 'e' && line.message.find("nested deeper") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(CHierarchyObject::GetFiringDepth(), 0);
    EXPECT_EQ(CHierarchyObject::GetCurrentEventName(), "");
}

TEST_F(EventsTest, ConditionsInAllAndAnyModes) {
    struct Case {
        std::vector<int> answers;  // 1 true, 0 false, -1 an object that is no condition
        bool requireAll;
        bool expected;
        size_t evaluated;
    };
    const std::vector<Case> cases = {
        {{}, true, true, 0},        {{}, false, true, 0},      {{0, 1, 0}, false, true, 2}, {{1, 0, 1}, true, false, 2},
        {{1, 1, 1}, true, true, 3}, {{0, 0}, false, false, 2}, {{-1}, true, true, 0},       {{-1}, false, false, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr holder = map->CreateObject("CTestLamp", "Holder", nullptr);
        HierarchyObjectPtr container = map->CreateObject("CTestLamp", "Hide Conditions", holder);
        for (size_t k = 0; k < cases[i].answers.size(); ++k) {
            const std::string name = "C" + std::to_string(k);
            if (cases[i].answers[k] < 0)
                map->CreateObject("CTestLamp", name, container);
            else
                Condition(name, container, cases[i].answers[k] == 1);
        }
        Journal().clear();
        EXPECT_EQ(CHierarchyObject::From(holder)->CheckConditions("Hide Conditions", cases[i].requireAll),
                  cases[i].expected)
            << "case " << i;
        EXPECT_EQ(Journal().size(), cases[i].evaluated) << "case " << i;
        map->DestroyObject(holder);
    }
    // A field the class does not have passes.
    EXPECT_TRUE(Owner()->CheckConditions("No Such Field", false));
}

TEST_F(EventsTest, ActionConditionsAndInversion) {
    auto action = Action("OnClick_Guarded", owner);
    auto holds = Condition("Conditions_Holds", action, true);
    auto fails = Condition("Conditions_Fails", action, false);
    // All mode (the default): the failing condition stops the action.
    EXPECT_FALSE(action->FireAction());
    // Any mode (flag clear): one fulfilled condition is enough.
    action->SetBoolFields(action->GetBoolFields() & ~CActionLogic::kAllConditionsBit);
    EXPECT_TRUE(action->FireAction());
    action->SetBoolFields(action->GetBoolFields() | CActionLogic::kAllConditionsBit);
    EXPECT_FALSE(action->FireAction());
    fails->SetBoolFields(fails->GetBoolFields() | CCondition::kReverseBit);
    EXPECT_TRUE(fails->IsFulfilled());
    EXPECT_TRUE(action->FireAction());
    EXPECT_TRUE(holds->IsFulfilled());
}

TEST_F(EventsTest, OnFiredFollowsASuccessfulAction) {
    auto action = Action("OnClick_Told", owner);
    HierarchyObjectPtr listener = map->CreateObject("CTestListener", "Told", nullptr);
    ASSERT_TRUE(action->ConnectTriggerTo("OnFired", std::static_pointer_cast<CRttiClass>(listener), "Hear"));
    action->result = false;
    action->FireAction();
    action->result = true;
    action->FireAction();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fire OnClick_Told in ", "fire OnClick_Told in ", "heard Told"}));
}

TEST_F(EventsTest, DropDownsListTheirClassesAfterTheEmptyEntry) {
    struct Case {
        std::shared_ptr<CDropDownList> (*provider)();
        std::string listed;
    };
    const std::vector<Case> cases = {
        {&ActionClassDropDownProvider, "CTestAction"},
        {&ConditionClassDropDownProvider, "CTestCondition"},
        {&TimerClassDropDownProvider, ""},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CDropDownList> list = c.provider();
        ASSERT_TRUE(list);
        ASSERT_GE(list->GetCount(), 1);
        EXPECT_EQ(list->GetLabel(0), "...");
        bool found = false;
        for (int i = 1; i < list->GetCount(); ++i) found |= list->GetText(i) == c.listed;
        EXPECT_EQ(found, !c.listed.empty()) << c.listed;
        EXPECT_NE(c.provider(), list);  // a new list each time
    }
    // The event and condition fields carry them.
    auto type = CTestLamp::GetStaticTypeInfo();
    EXPECT_EQ(type->FindField("Events.OnClick")->GetDropDownProvider(), &ActionClassDropDownProvider);
    EXPECT_EQ(type->FindField("Timers")->GetDropDownProvider(), &TimerClassDropDownProvider);
}

TEST_F(EventsTest, PropertyChangeReachesOnlyValueFields) {
    auto shade = As<CVisibleObject>(map->CreateObject("CTestShade", "Shade", nullptr));
    Journal().clear();
    shade->FirePropertyChange(nullptr);
    shade->FirePropertyChange(CTestLamp::GetStaticTypeInfo()->FindField("Events.OnClick"));
    EXPECT_TRUE(Journal().empty());
    shade->FirePropertyChangeIf(CVisibleObject::GetVisibleField(), false);
    EXPECT_TRUE(Journal().empty());
    shade->FirePropertyChange(CVisibleObject::GetVisibleField());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook Shade", "hook Shade"}));
}

}  // namespace
}  // namespace scenetest
