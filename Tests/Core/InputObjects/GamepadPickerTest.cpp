// Pickers: the target picker keeps its target selected and its actions in
// step with the target's access, and puts its cursor on the active
// inventory; the back-switcher picker finds the way back on a timer and
// lets go of it once used; the multi picker steps through its targets with
// the pick-next action, wrapping or stopping at the ends.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Core/InputObjects/ActionListSupport.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadDefinitions.h"
#include "Core/Source/InputObjects/GamepadPicker.h"
#include "Core/Source/InputObjects/HoldGamepadInputActions.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

namespace gamepadtest {
namespace {

using namespace zk;

constexpr int kPickerButtonA = 1;
constexpr int kPickerButtonB = 2;
constexpr int kPickerLeftBumper = 11;
constexpr int kPickerRightBumper = 12;

CGamepadProbeWidget* AddPickable(CHierarchy& h, const std::string& name, vec2 position) {
    auto* widget = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", name);
    widget->m_Supported = {1, 2, 3};
    widget->SetPosition(position);
    return widget;
}

// A press action (A) on whatever the controller selects.
CWidgetGamepadInputAction* AddPressAction(CHierarchy& h, CHierarchyObject* controller) {
    auto* press = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", controller);
    press->SetInput(kPickerButtonA, 0, 0);
    press->SetAction(3);
    press->SetDescription("Press");
    return press;
}

class PickerTest : public ::testing::Test {
protected:
    GamepadScene scene;
};

TEST_F(PickerTest, ThePickerSelectsItsTargetAndFollowsItsAccessAndTheActiveInventory) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad")
            ->SetGlobalActionsList(AddActionList(h)->GetSelf());
        auto* target = AddPickable(h, "Target", {40, 60});
        AddPickable(h, "Other", {400, 60});
        auto* bag = AddAs<CWidget>(h, "CWidget", "Bag");
        bag->SetPosition(vec2{300, 500});
        auto* cursor = AddAs<CWidget>(h, "CWidget", "Cursor");
        auto* picker = AddAs<CGamepadPicker>(h, "CGamepadPicker", "Picker");
        picker->SetAllowAnyGamepad(true);
        picker->SetCursorWidget(cursor->GetSelf());
        picker->SetTarget(CWidget::Cast(target->GetObjectSelf()));
        AddPressAction(h, picker);
    }));
    auto picker = scene.Find<CGamepadPicker>("Picker");
    auto target = scene.Find<CGamepadProbeWidget>("Target");
    auto cursor = scene.Find<CWidget>("Cursor");
    auto press = scene.Find<CGamepadInputAction>("Gamepad Actions_Press");
    auto gamepad = CProject_GamepadInput::GetInstance();
    EXPECT_EQ(picker->GetTarget(), target);  // the reference survived the disk

    picker->ActivateGamepadInput();
    EXPECT_EQ(picker->GetSelected(), target);
    EXPECT_TRUE(press->IsActivated());
    EXPECT_FALSE(cursor->IsVisible());  // no active inventory
    EXPECT_EQ(ListRows(*gamepad->GetGlobalActionsList()), (std::vector<std::string>{"Press||0"}));
    scene.Tap(kPickerButtonA);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Target handle 1", "Target handle 3"}));

    // The target stops offering the press; a change of its access re-applies its actions.
    target->m_Supported = {1, 2};
    target->SetEnabled(false);
    EXPECT_FALSE(press->IsActivated());
    target->m_Supported = {1, 2, 3};
    target->SetEnabled(true);
    EXPECT_TRUE(press->IsActivated());

    gamepad->SetActiveInventory(scene.Find<CHierarchyObject>("Bag"));
    EXPECT_TRUE(cursor->IsVisible());
    EXPECT_EQ(cursor->GetPositionAbsolute(), (vec2{300, 500}));
    gamepad->SetActiveInventory(nullptr);
    EXPECT_FALSE(cursor->IsVisible());
    gamepad->SetActiveInventory(scene.Find<CHierarchyObject>("Bag"));

    // Retargeting: the old target's access no longer reaches the picker.
    auto other = scene.Find<CGamepadProbeWidget>("Other");
    picker->SetTarget(other);
    other->m_Supported = {1};
    other->SetVisible(false);
    EXPECT_FALSE(press->IsActivated());
    target->m_Supported = {1, 2, 3};
    target->SetEnabled(false);
    EXPECT_FALSE(press->IsActivated());

    picker->DeactivateGamepadInput();
    EXPECT_FALSE(picker->GetSelected());
    EXPECT_FALSE(cursor->IsVisible());
    target->SetEnabled(true);  // inactive: nothing is re-applied
    EXPECT_FALSE(press->IsActivated());
}

TEST_F(PickerTest, APickerWithoutSelectActionLeavesTheTargetsSelectedStateAlone) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* target = AddPickable(h, "Target", {0, 0});
        auto* picker = AddAs<CGamepadPicker>(h, "CGamepadPicker", "Picker");
        picker->SetTarget(CWidget::Cast(target->GetObjectSelf()));
        picker->SetSelectActionEnabled(false);
        AddPressAction(h, picker);
    }));
    auto picker = scene.Find<CGamepadPicker>("Picker");
    picker->ActivateGamepadInput();
    EXPECT_TRUE(GamepadJournal().empty());  // no select hook
    EXPECT_TRUE(scene.Find<CGamepadInputAction>("Gamepad Actions_Press")->IsActivated());
}

TEST_F(PickerTest, ChangingTheTargetFieldConnectsTheNewTargetAndReappliesItsActions) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* first = AddPickable(h, "First", {0, 0});
        auto* second = AddPickable(h, "Second", {100, 0});
        second->m_Supported = {1, 2};
        auto* picker = AddAs<CGamepadPicker>(h, "CGamepadPicker", "Picker");
        picker->SetTarget(CWidget::Cast(first->GetObjectSelf()));
        AddPressAction(h, picker);
    }));
    auto picker = scene.Find<CGamepadPicker>("Picker");
    auto second = scene.Find<CGamepadProbeWidget>("Second");
    auto press = scene.Find<CGamepadInputAction>("Gamepad Actions_Press");
    picker->ActivateGamepadInput();
    ASSERT_TRUE(press->IsActivated());
    std::shared_ptr<CClassField> field = picker->GetClassTypeInfo()->FindField("Target");
    ASSERT_TRUE(field);
    field->FromString(static_cast<CRttiClass*>(picker.get()), MORL_GUID::ToString(*second->GetGuid()), 0);
    picker->FirePropertyChange(field);
    EXPECT_EQ(picker->GetTarget(), second);
    EXPECT_FALSE(press->IsActivated());  // the new target offers no press
    second->m_Supported = {1, 2, 3};
    second->SetVisible(false);  // its access changes now reach the picker
    EXPECT_TRUE(press->IsActivated());
}

TEST_F(PickerTest, AClassGlobalDefinitionAimsItsPickerAtTheNewestRegisteredObject) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* picker = AddAs<CGamepadPicker>(h, "CGamepadPicker", "Picker");
        AddPressAction(h, picker);
        auto* definition = AddAs<CClassGlobalGamepadInput>(h, "CClassGlobalGamepadInput",
                                                           "Class Global Input Definitions_Probes", gamepad);
        definition->SetServedClassName("CGamepadProbeWidget");
        definition->AddGamepadInput(picker->GetSelf());
        AddPickable(h, "Older", {0, 0});
        AddPickable(h, "Newer", {100, 0});
    }));
    auto gamepad = CProject_GamepadInput::GetInstance();
    auto picker = scene.Find<CGamepadPicker>("Picker");
    auto older = scene.Find<CGamepadProbeWidget>("Older");
    auto newer = scene.Find<CGamepadProbeWidget>("Newer");
    gamepad->RegisterClassInstance(older);
    gamepad->RegisterClassInstance(newer);
    EXPECT_TRUE(picker->IsActive());
    EXPECT_EQ(picker->GetTarget(), newer);
    EXPECT_EQ(picker->GetSelected(), newer);
    gamepad->UnregisterClassInstance(newer);
    EXPECT_EQ(picker->GetSelected(), older);
    gamepad->UnregisterClassInstance(older);
    EXPECT_FALSE(picker->IsActive());
    EXPECT_FALSE(picker->GetTarget());
}

class BackPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Build([](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            AddAs<CLocationSwitcher>(h, "CLocationSwitcher", "Forward");  // not a way back
            AddAs<CGamepadProbeBackSwitcher>(h, "CGamepadProbeBackSwitcher", "Blocked");
            AddAs<CGamepadProbeBackSwitcher>(h, "CGamepadProbeBackSwitcher", "Back")->SetVisible(false);
            auto* picker = AddAs<CBackSwitcherGamepadPicker>(h, "CBackSwitcherGamepadPicker", "Picker");
            picker->SetAllowAnyGamepad(true);
            auto* leave =
                AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Leave", picker);
            leave->SetInput(kPickerButtonB, 0, 0);
            leave->SetAction(9);  // SwitchBack
        }));
        scene.Find<CWidget>("Blocked")->SetNoInput(true);
        picker = scene.Find<CBackSwitcherGamepadPicker>("Picker");
        back = scene.Find<CWidget>("Back");
    }

    GamepadScene scene;
    std::shared_ptr<CBackSwitcherGamepadPicker> picker;
    std::shared_ptr<CWidget> back;
};

TEST_F(BackPickerTest, ItRetriesEveryHalfSecondUntilAUsableWayBackExists) {
    picker->ActivateGamepadInput();
    EXPECT_FALSE(picker->GetTarget());  // hidden and input-less switchers are passed over
    scene.Advance(1.0f);
    EXPECT_FALSE(picker->GetTarget());
    back->SetVisible(true);
    scene.Advance(0.45f);
    EXPECT_FALSE(picker->GetTarget());
    scene.Advance(0.1f);
    EXPECT_EQ(picker->GetTarget(), back);
    EXPECT_EQ(picker->GetSelected(), back);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Back handle 1"}));
}

TEST_F(BackPickerTest, AfterItsActionWasUsedItLetsGoAndLooksAgainTwoSecondsLater) {
    back->SetVisible(true);
    picker->ActivateGamepadInput();
    ASSERT_EQ(picker->GetSelected(), back);
    scene.Tap(kPickerButtonB);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Back handle 1", "Back handle 9", "Back handle 2"}));
    EXPECT_FALSE(picker->GetTarget());
    EXPECT_FALSE(picker->GetSelected());
    scene.Advance(1.9f);
    EXPECT_FALSE(picker->GetTarget());
    scene.Advance(0.2f);
    EXPECT_EQ(picker->GetSelected(), back);

    picker->DeactivateGamepadInput();
    EXPECT_FALSE(picker->GetTarget());
    scene.Tap(kPickerButtonB);  // used again while off: no search starts
    scene.Advance(3.0f);
    EXPECT_FALSE(picker->GetTarget());
}

TEST_F(BackPickerTest, AWayBackDeletedWhileHeldIsForgottenWithoutACrash) {
    back->SetVisible(true);
    picker->ActivateGamepadInput();
    ASSERT_EQ(picker->GetTarget(), back);
    scene.scene->DestroyObject(back->GetObjectSelf());
    back.reset();
    EXPECT_FALSE(picker->GetTarget());
    scene.Tap(kPickerButtonB);
    picker->RefreshActionsAndCursor();
    picker->DeactivateGamepadInput();
    EXPECT_FALSE(picker->IsActive());
}

struct PickerStepCase {
    const char* name;
    bool scrolling;
    std::vector<int> presses;  // bumpers: right (12) = next, left (11) = previous
    std::vector<std::string> selected;
};

class MultiPickerTest : public ::testing::TestWithParam<PickerStepCase> {
protected:
    void BuildPicker(int targets, bool scrolling) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* cursor = AddAs<CWidget>(h, "CWidget", "Cursor");
            auto* picker = AddAs<CGamepadMultiPicker>(h, "CGamepadMultiPicker", "Picker");
            picker->SetAllowAnyGamepad(true);
            picker->SetCursorWidget(cursor->GetSelf());
            picker->SetScrolling(scrolling);
            for (int i = 0; i < targets; ++i)
                picker->AddTarget(AddPickable(h, "T" + std::to_string(i), {100.0f * i, 50.0f})->GetSelf());
            AddPressAction(h, picker);
            auto* next =
                AddAs<CPickNextGamepadInputAction>(h, "CPickNextGamepadInputAction", "Gamepad Actions_Next", picker);
            next->SetInput(kPickerRightBumper, 0, 0);
            auto* previous = AddAs<CPickNextGamepadInputAction>(h, "CPickNextGamepadInputAction",
                                                                "Gamepad Actions_Previous", picker);
            previous->SetInput(kPickerLeftBumper, 0, 0);
            previous->SetPrevious(true);
        }));
        picker = scene.Find<CGamepadMultiPicker>("Picker");
        cursor = scene.Find<CWidget>("Cursor");
    }
    std::string Selected() {
        std::shared_ptr<CWidget> selected = picker->GetSelected();
        return selected ? selected->GetName() : "-";
    }

    GamepadScene scene;
    std::shared_ptr<CGamepadMultiPicker> picker;
    std::shared_ptr<CWidget> cursor;
};

TEST_P(MultiPickerTest, PickNextStepsThroughTheTargets) {
    const PickerStepCase& c = GetParam();
    BuildPicker(3, c.scrolling);
    picker->ActivateGamepadInput();
    EXPECT_EQ(Selected(), "T0");
    EXPECT_TRUE(cursor->IsVisible());
    std::vector<std::string> selected;
    for (int button : c.presses) {
        scene.Tap(button);
        selected.push_back(Selected());
        EXPECT_EQ(cursor->GetPositionAbsolute(), picker->GetSelected()->GetPositionAbsolute());
    }
    EXPECT_EQ(selected, c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MultiPickerTest,
    ::testing::Values(PickerStepCase{"ForwardStopsAtTheLast", false, {12, 12, 12, 11}, {"T1", "T2", "T2", "T1"}},
                      PickerStepCase{"BackwardStopsAtTheFirst", false, {11, 12, 11, 11}, {"T0", "T1", "T0", "T0"}},
                      PickerStepCase{"ForwardWraps", true, {12, 12, 12, 12}, {"T1", "T2", "T0", "T1"}},
                      PickerStepCase{"BackwardWraps", true, {11, 11, 12}, {"T2", "T1", "T2"}}),
    [](const ::testing::TestParamInfo<PickerStepCase>& info) { return std::string(info.param.name); });

TEST_F(MultiPickerTest, OneTargetWithScrollingIsPickedAgainWithoutANewSelectHook) {
    BuildPicker(1, true);
    picker->ActivateGamepadInput();
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"T0 handle 1"}));
    scene.Tap(kPickerRightBumper);
    scene.Tap(kPickerLeftBumper);
    EXPECT_EQ(picker->GetIndex(), 0);
    EXPECT_EQ(Selected(), "T0");
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"T0 handle 1"}));
    scene.Tap(kPickerButtonA);  // the press reaches the selected target
    EXPECT_EQ(GamepadJournal().back(), "T0 handle 3");
}

TEST_F(MultiPickerTest, ADeletedTargetIsSkippedWhileTheIndexMoves) {
    BuildPicker(3, false);
    picker->ActivateGamepadInput();
    scene.scene->DestroyObject(scene.Find<CWidget>("T1")->GetObjectSelf());
    scene.Tap(kPickerRightBumper);
    EXPECT_EQ(picker->GetIndex(), 1);
    EXPECT_EQ(Selected(), "T0");  // nothing selected in its place
    scene.Tap(kPickerRightBumper);
    EXPECT_EQ(Selected(), "T2");
    scene.Tap(kPickerButtonA);
    EXPECT_EQ(GamepadJournal().back(), "T2 handle 3");
}

TEST_F(MultiPickerTest, TheIndexSurvivesDeactivationAndTheNextActivationStartsAtTheFirst) {
    BuildPicker(3, false);
    picker->ActivateGamepadInput();
    scene.Tap(kPickerRightBumper);
    scene.Tap(kPickerRightBumper);
    picker->DeactivateGamepadInput();
    EXPECT_EQ(picker->GetIndex(), 2);
    EXPECT_EQ(Selected(), "-");
    picker->ActivateGamepadInput();
    EXPECT_EQ(picker->GetIndex(), 0);
    EXPECT_EQ(Selected(), "T0");
}

TEST_F(MultiPickerTest, PickNextUnderAnotherControllerOnlyInvokes) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "Plain");
        controller->SetAllowAnyGamepad(true);
        auto* next =
            AddAs<CPickNextGamepadInputAction>(h, "CPickNextGamepadInputAction", "Gamepad Actions_Next", controller);
        next->SetInput(kPickerRightBumper, 0, 0);
        AddProbe(h, next, "OnTrigger", "next");
    }));
    scene.Find<CGamepadInput>("Plain")->ActivateGamepadInput();
    scene.Tap(kPickerRightBumper);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_next"}));
    EXPECT_EQ(scene.Find<CGamepadInputAction>("Gamepad Actions_Next")->GetDebugDescription(),
              "pick next action on RightBumper");
}

}  // namespace
}  // namespace gamepadtest
