// The single-target object-state actions: toggle, radio reset, move in the
// child order, solve, set state, set switch target and destroy.

#include "Core/Source/GameObjects/Actions/DestroyMorlObjectAction.h"
#include "Core/Source/GameObjects/Actions/MoveObjectAction.h"
#include "Core/Source/GameObjects/Actions/ResetRadioGroupAction.h"
#include "Core/Source/GameObjects/Actions/SetStateAction.h"
#include "Core/Source/GameObjects/Actions/SetSwitchTargetAction.h"
#include "Core/Source/GameObjects/Actions/SolveAction.h"
#include "Core/Source/GameObjects/Actions/ToggleButtonAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/ActiveElementState.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

// --- Toggle -----------------------------------------------------------------

struct SToggleCase {
    const char* name;
    const char* className;  // CToggleButton or CCheckbox
    int operation;
    bool startOn;
    bool endOn;
};

class ToggleActionTest : public ::testing::TestWithParam<SToggleCase> {};

bool IsOn(CWidget& widget) {
    if (auto* toggle = dynamic_cast<CToggleButton*>(&widget)) return toggle->IsToggled();
    if (auto* box = dynamic_cast<CCheckbox*>(&widget)) return box->IsChecked();
    return false;
}

TEST_P(ToggleActionTest, SetsTheButtonByOperation) {
    const SToggleCase& c = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("toggle", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto button = Add<CWidget>(h, scene, c.className, "Button");
        const std::string className = c.className;
        if (className != "CWidget")
            SetField(*button, className == "CToggleButton" ? "Toggled" : "Checked", c.startOn ? "true" : "false");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto action = Add<CToggleButtonAction>(h, holder, "OnTest_Act");
        action->m_Button = RefTo<CWidget>(button);
        SetField(*action, "Operation type", std::to_string(c.operation));
    }));
    auto button = world.Find<CWidget>("Button");
    ASSERT_TRUE(button);
    ASSERT_EQ(IsOn(*button), c.startOn);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_EQ(IsOn(*button), c.endOn);
    EXPECT_EQ(heard.Heard().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Operations, ToggleActionTest,
                         ::testing::Values(SToggleCase{"ToggleButtonToggleOff", "CToggleButton", 0, false, true},
                                           SToggleCase{"ToggleButtonToggleOn", "CToggleButton", 0, true, false},
                                           SToggleCase{"ToggleButtonSet", "CToggleButton", 1, false, true},
                                           SToggleCase{"ToggleButtonSetKeeps", "CToggleButton", 1, true, true},
                                           SToggleCase{"ToggleButtonClear", "CToggleButton", 2, true, false},
                                           SToggleCase{"ToggleButtonOtherValue", "CToggleButton", 7, true, true},
                                           SToggleCase{"CheckboxToggle", "CCheckbox", 0, false, true},
                                           SToggleCase{"CheckboxCheck", "CCheckbox", 1, false, true},
                                           SToggleCase{"CheckboxUncheck", "CCheckbox", 2, true, false},
                                           SToggleCase{"CheckboxOtherValue", "CCheckbox", -1, false, false},
                                           // Neither kind: nothing changes, the action still fires.
                                           SToggleCase{"PlainWidget", "CWidget", 0, false, false}),
                         [](const ::testing::TestParamInfo<SToggleCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Radio reset --------------------------------------------------------------

TEST(ResetRadioGroupActionTest, PutsEveryToggleButtonOut) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("radio", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto group = Add<CRadioGroup>(h, scene, "Group");
        SetField(*Add<CToggleButton>(h, group, "First"), "Toggled", "true");
        Add<CToggleButton>(h, group, "Second");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CResetRadioGroupAction>(h, holder, "OnTest_Act")->m_RadioGroup = RefTo<CRadioGroup>(group);
        Add<CResetRadioGroupAction>(h, holder, "OnOther_Act")->m_RadioGroup = RefToNothing<CRadioGroup>();
    }));
    auto first = world.Find<CToggleButton>("First");
    auto second = world.Find<CToggleButton>("Second");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->IsToggled());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnOther_Act"), {"OnFired"}));
    auto holder = world.Find<CWidget>("Holder");
    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_FALSE(first->IsToggled());
    EXPECT_FALSE(second->IsToggled());
    // A group that does not resolve: false, no "OnFired".
    EXPECT_FALSE(holder->FireActions("OnOther"));
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnTest_Act.OnFired"});
}

// --- Move -------------------------------------------------------------------

struct SMoveCase {
    const char* name;
    const char* target;
    int count;
    std::vector<std::string> order;
    int made;     // moves the target made
    int refused;  // moves asked of it and refused at the edge: at most one
};

class MoveObjectActionTest : public ::testing::TestWithParam<SMoveCase> {};

TEST_P(MoveObjectActionTest, MovesInTheChildOrderAndStopsAtTheEdge) {
    const SMoveCase& c = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("move", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto row = Add<CWidget>(h, scene, "Row");
        std::shared_ptr<CWidget> target;
        for (const char* name : {"A", "B", "C", "D"}) {
            auto child = Add<CWidget>(h, row, "COsaFixtureMover", name);
            if (child->GetName() == c.target) target = child;
        }
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto action = Add<CMoveObjectAction>(h, holder, "OnTest_Act");
        action->m_Target = RefTo<CHierarchyObject>(target);
        SetField(*action, "Moves Count", std::to_string(c.count));
    }));
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_EQ(ZarnelTest::ChildNames(world.Find<CWidget>("Row")->GetObjectSelf()), c.order);
    EXPECT_EQ(heard.Heard().size(), 1u);
    // The first refused move ends the loop: whatever the count, the target
    // is asked at most once past the edge, and nobody else is asked at all.
    for (const char* name : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(name);
        auto mover = world.Find<COsaFixtureMover>(name);
        ASSERT_TRUE(mover);
        const bool target = std::string(name) == c.target;
        EXPECT_EQ(mover->made, target ? c.made : 0);
        EXPECT_EQ(mover->refused, target ? c.refused : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, MoveObjectActionTest,
                         ::testing::Values(SMoveCase{"DownOnce", "B", 1, {"A", "C", "B", "D"}, 1, 0},
                                           SMoveCase{"UpOnce", "C", -1, {"A", "C", "B", "D"}, 1, 0},
                                           SMoveCase{"Zero", "B", 0, {"A", "B", "C", "D"}, 0, 0},
                                           // Three asked, one possible: one move, still fired.
                                           SMoveCase{"DownPastTheEnd", "C", 3, {"A", "B", "D", "C"}, 1, 1},
                                           SMoveCase{"UpPastTheStart", "B", -3, {"B", "A", "C", "D"}, 1, 1},
                                           // Three moves and one refusal, not billions of attempts.
                                           SMoveCase{"IntMax", "A", INT_MAX, {"B", "C", "D", "A"}, 3, 1},
                                           SMoveCase{"IntMin", "D", INT_MIN, {"D", "A", "B", "C"}, 3, 1}),
                         [](const ::testing::TestParamInfo<SMoveCase>& info) { return std::string(info.param.name); });

// --- Solve ------------------------------------------------------------------

TEST(SolveActionTest, CallsTheReflectedSolveWithTheActionAsSender) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("solve", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto piece = Add<CWidget>(h, scene, "COsaFixtureTarget", "Piece");
        auto other = Add<CWidget>(h, scene, "COsaFixtureArgumentTarget", "Other");
        auto plain = Add<CWidget>(h, scene, "Plain");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CSolveAction>(h, holder, "OnTest_Piece")->m_Target = RefTo<CHierarchyObject>(piece);
        Add<CSolveAction>(h, holder, "OnTest_Other")->m_Target = RefTo<CHierarchyObject>(other);
        Add<CSolveAction>(h, holder, "OnTest_Plain")->m_Target = RefTo<CHierarchyObject>(plain);
        Add<CSolveAction>(h, holder, "OnTest_Nothing")->m_Target = RefToNothing<CHierarchyObject>();
    }));
    TriggerLog heard;
    for (const char* name : {"OnTest_Piece", "OnTest_Other", "OnTest_Plain", "OnTest_Nothing"})
        ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>(name), {"OnFired"}));
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_EQ(world.Find<COsaFixtureTarget>("Piece")->calls, std::vector<std::string>{"Solve from OnTest_Piece"});
    EXPECT_TRUE(world.Find<COsaFixtureArgumentTarget>("Other")->calls.empty());
    // A resolved target without a callable "Solve" still counts as solved.
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"OnTest_Piece.OnFired", "OnTest_Other.OnFired", "OnTest_Plain.OnFired"}));
}

// --- Set state ----------------------------------------------------------------

TEST(SetStateActionTest, SwitchesTheElementAndAnswersForIt) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("state", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto element = Add<CActiveElement>(h, scene, "Element");
        SetField(*element, "Default Texture", "closed.png");
        auto open = Add<CActiveElementState>(h, element, "States_Open");
        SetField(*open, "State Name", "Open");
        SetField(*open, "State Image", "open.png");
        SetField(*open, "m_Width", "40");
        SetField(*open, "m_Height", "30");
        // No open.png in the folder: the measure failed; the designer's size
        // is marked as right.
        SetField(*open, "SizeOk", "1");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto known = Add<CSetStateAction>(h, holder, "OnTest_Known");
        known->m_Target = RefTo<CActiveElement>(element);
        SetField(*known, "State", "Open");
        auto unknown = Add<CSetStateAction>(h, holder, "OnOther_Unknown");
        unknown->m_Target = RefTo<CActiveElement>(element);
        SetField(*unknown, "State", "Broken");
    }));
    auto element = world.Find<CActiveElement>("Element");
    auto known = world.Find<CSetStateAction>("OnTest_Known");
    ASSERT_TRUE(element && known);
    EXPECT_TRUE(known->IsGameProgressionAction());
    EXPECT_EQ(element->GetCurState(), "Default");
    std::vector<std::string> names;
    element->GetStateNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "Open"}));

    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_EQ(element->GetCurState(), "Open");
    std::string texture;
    element->FindProperty("Texture Name", "")->GetString(texture);
    EXPECT_EQ(texture, "open.png");
    EXPECT_FLOAT_EQ(element->GetWidth(), 40.0f);
    EXPECT_FLOAT_EQ(element->GetHeight(), 30.0f);
    // An unknown state: the element's false, nothing changed.
    EXPECT_FALSE(world.Find<CWidget>("Holder")->FireActions("OnOther"));
    EXPECT_EQ(element->GetCurState(), "Open");
}

TEST(SetStateActionTest, ResizeSwitchesOffOnlyOnItsOwnClass) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load(
        "resize", [](CHierarchy& h, const HierarchyObjectPtr& scene) { Add<CSetStateAction>(h, scene, "Action"); }));
    auto action = world.Find<CSetStateAction>("Action");
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->m_ResizeAfterChange);
    action->DisableResizeAfterChange();
    EXPECT_FALSE(action->m_ResizeAfterChange);
    EXPECT_FALSE(action->IsGameProgressionAction());
}

// --- Set switch target ------------------------------------------------------

TEST(SetSwitchTargetActionTest, PointsTheSwitcherAtTheNewMap) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("retarget", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto switcher = Add<CHierarchySwitcher>(h, scene, "Switcher");
        auto map = Add<CProject_Hierarchy>(h, scene, "NextMap");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto action = Add<CSetSwitchTargetAction>(h, holder, "OnTest_Act");
        action->m_Switcher = RefTo<CHierarchySwitcher>(switcher);
        action->m_NewTarget = RefTo<CProject_Hierarchy>(map);
        auto missing = Add<CSetSwitchTargetAction>(h, holder, "OnOther_Act");
        missing->m_Switcher = RefTo<CHierarchySwitcher>(switcher);
        missing->m_NewTarget = RefToNothing<CProject_Hierarchy>();
    }));
    auto switcher = world.Find<CHierarchySwitcher>("Switcher");
    auto map = world.Find<CProject_Hierarchy>("NextMap");
    ASSERT_TRUE(switcher && map);
    EXPECT_TRUE(switcher->m_Target.IsEmpty());
    auto holder = world.Find<CWidget>("Holder");
    EXPECT_FALSE(holder->FireActions("OnOther"));
    EXPECT_TRUE(switcher->m_Target.IsEmpty());
    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_EQ(switcher->m_Target.GetGuid(), *map->GetGuid());
    EXPECT_EQ(switcher->GetTarget(), map);
}

// --- Destroy ----------------------------------------------------------------

TEST(DestroyMorlObjectActionTest, NeverFires) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("destroy", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto victim = Add<CWidget>(h, scene, "Victim");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CDestroyMorlObjectAction>(h, holder, "OnTest_Act")->m_Target = RefTo<CHierarchyObject>(victim);
    }));
    auto action = world.Find<CDestroyMorlObjectAction>("OnTest_Act");
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->m_Target.IsEmpty());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
    EXPECT_FALSE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(world.Find<CWidget>("Victim"));
}

}  // namespace
}  // namespace objectstatetest
