// Gamepad actions: buttons with additional buttons, trigger and stick
// thresholds, holding to invoke with its progress bar, repetition timed by
// hierarchy updates, blocked actions, and the owner, trigger-release and
// widget actions.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Widgets/BaseProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gamepadtest {
namespace {

using namespace zk;

// One controller "C" (switched on by the test) with one action "Act" of the
// class; its "OnTrigger" and "OnReleased" record "fired OnTrigger_t" and
// "fired OnReleased_r".
class GamepadActionTest : public ::testing::Test {
protected:
    void Build(const std::string& actionClass, const std::function<void(CHierarchy&, CGamepadInputAction&)>& setUp,
               int type = 0) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Owner");
            owner->m_DeclaredType = type;
            auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "C");
            controller->SetActivationObject(owner->GetSelf());
            controller->SetAllowAnyGamepad(true);
            auto* action = AddAs<CGamepadInputAction>(h, actionClass, "Gamepad Actions_Act", controller);
            AddProbe(h, action, "OnTrigger", "t");
            AddProbe(h, action, "OnReleased", "r");
            setUp(h, *action);
        }));
        controller = scene.Find<CGamepadInput>("C");
        action = scene.Find<CGamepadInputAction>("Gamepad Actions_Act");
        ASSERT_TRUE(controller && action);
        controller->ActivateGamepadInput();
        GamepadJournal().clear();
    }
    std::vector<std::string>& Journal() { return GamepadJournal(); }
    void Trigger(int index, float value) {
        scene.Low().GamepadTrigger(0, index, value);
        scene.Frame();
    }
    void Stick(int index, vec2 value) {
        scene.Low().GamepadStick(0, index, value);
        scene.Frame();
    }

    GamepadScene scene;
    std::shared_ptr<CGamepadInput> controller;
    std::shared_ptr<CGamepadInputAction> action;
};

const std::string T = "fired OnTrigger_t";
const std::string R = "fired OnReleased_r";

TEST_F(GamepadActionTest, TheMainAndAdditionalButtonsPressOnlyTheMainOneReleases) {
    Build("CGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) {
        a.SetInput(1, 0, 0);
        a.SetAdditionalButtons({3});
    });
    scene.Press(1);
    scene.Press(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, T}));
    scene.ReleaseButton(3);
    EXPECT_EQ(Journal().size(), 2u);
    scene.ReleaseButton(1);
    EXPECT_EQ(Journal().back(), R);
}

TEST_F(GamepadActionTest, AdditionalButtonsNeedAMainButtonAndNoHold) {
    struct Case {
        int button;
        bool hold;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        Build("CGamepadInputAction", [&](CHierarchy&, CGamepadInputAction& a) {
            a.SetInput(c.button, 0, 0);
            a.SetAdditionalButtons({3});
            a.SetHoldToInvoke(c.hold, 0.5f);
        });
        scene.Press(3);
        scene.Advance(1.0f);
        EXPECT_TRUE(Journal().empty()) << c.button;
        scene.ReleaseButton(3);
    }
}

TEST_F(GamepadActionTest, TriggerPressesAboveEightTenthsAndReleasesBelowHalf) {
    Build("CGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(0, 2, 0); });
    struct Step {
        float value;
        size_t journal;
    };
    const Step steps[] = {{0.8f, 0}, {0.85f, 1}, {0.6f, 1}, {0.5f, 1}, {0.4f, 2}, {0.9f, 3}};
    for (const Step& step : steps) {
        Trigger(2, step.value);
        EXPECT_EQ(Journal().size(), step.journal) << step.value;
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, R, T}));
}

TEST(GamepadStick, DirectionsBySectorWithBordersAndDiagonalsNone) {
    struct Case {
        vec2 v;
        int direction;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{0, -0.9f}, 2},
        {{0, 0.9f}, 3},
        {{-0.9f, 0}, 0},
        {{0.9f, 0}, 1},
        {{0.6f, -0.6f}, 4},
        {{-0.6f, 0.6f}, 4},
        {{std::cos(0.5236f), -std::sin(0.5236f)}, 4},
        {{std::cos(0.52f), -std::sin(0.52f)}, 1},
        {{nan, nan}, 4},
        {{nan, 0.5f}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGamepadInputAction::GetStickDirection(c.v.x, c.v.y), c.direction) << c.v.x << "," << c.v.y;
}

TEST_F(GamepadActionTest, StickEngagesAboveEightTenthsInItsDirectionOnly) {
    Build("CGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(0, 0, 1, 2); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Stick(1, {0.7f, 0});      // too short
    Stick(1, {0.6f, -0.6f});  // diagonal
    Stick(1, {nan, nan});     // no move
    EXPECT_TRUE(Journal().empty());
    Stick(1, {0, 0});
    Stick(1, {0, -0.9f});
    EXPECT_EQ(Journal(), (std::vector<std::string>{T}));
    Stick(1, {0, -0.6f});
    EXPECT_EQ(Journal().size(), 1u);
    Stick(1, {0, -0.4f});
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, R}));
}

TEST_F(GamepadActionTest, AShortHoldCancelsAndAFullHoldInvokesWithTheBarReset) {
    Build("CGamepadInputAction", [](CHierarchy& h, CGamepadInputAction& a) {
        a.SetInput(1, 0, 0);
        a.SetHoldToInvoke(true, 0.5f);
        auto* bar = AddAs<CBaseProgressBar>(h, "CBaseProgressBar", "Bar");
        a.SetProgressBar(bar->GetSelf());
    });
    auto bar = scene.Find<CBaseProgressBar>("Bar");
    scene.Press(1);
    scene.Advance(0.3f, 0.1f);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_GT(bar->GetValue(), 0.5f);
    scene.ReleaseButton(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{R}));
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(bar->GetValue(), 0.0f);

    Journal().clear();
    scene.Press(1);
    scene.Advance(0.4f, 0.1f);
    EXPECT_TRUE(Journal().empty());
    scene.Advance(0.2f, 0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T}));
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(bar->GetValue(), 0.0f);
    scene.Advance(1.0f, 0.1f);
    EXPECT_EQ(Journal().size(), 1u);  // once per hold
}

TEST_F(GamepadActionTest, AHeldButtonRepeatsEveryHalfSecondAndStartsAfreshAfterRelease) {
    Build("CGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) {
        a.SetInput(1, 0, 0);
        a.SetReinvoke(true, 0.5f, 0.5f);
    });
    scene.Press(1);
    EXPECT_EQ(Journal().size(), 1u);
    scene.Advance(0.45f);
    EXPECT_EQ(Journal().size(), 1u);
    scene.Advance(0.1f);
    EXPECT_EQ(Journal().size(), 2u);
    scene.Advance(0.5f);
    EXPECT_EQ(Journal().size(), 3u);
    scene.ReleaseButton(1);
    EXPECT_EQ(Journal().back(), R);
    scene.Advance(1.0f);
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(GamepadActionTest, ABlockedActionIgnoresPressesButStillReleases) {
    Build("CGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(1, 0, 0); });
    controller->SetBlocked(true);
    scene.Press(1);
    EXPECT_TRUE(Journal().empty());
    scene.ReleaseButton(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{R}));
}

TEST_F(GamepadActionTest, CancelAndAcceptCloseTheOwnerByItsType) {
    Build(
        "CCancelOwnerGamepadInputAction",
        [](CHierarchy& h, CGamepadInputAction& a) {
            a.SetInput(2, 0, 0);
            auto* accept = AddAs<CGamepadInputAction>(h, "CAcceptOwnerGamepadInputAction", "Gamepad Actions_Accept",
                                                      CHierarchyObject::From(a.GetParent()));
            accept->SetInput(1, 0, 0);
        },
        5);
    scene.Tap(2);
    scene.Tap(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, "Owner cancel 5", R, "Owner accept 5"}));
    EXPECT_EQ(action->GetDebugDescription(), "cancel action on B");
}

TEST_F(GamepadActionTest, ABlockedCancelActionCancelsNothing) {
    Build(
        "CCancelOwnerGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(2, 0, 0); }, 5);
    controller->SetBlocked(true);
    scene.Press(2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GamepadActionTest, TriggerReleasedCancelsBelowThreeTenthsEveryTime) {
    Build(
        "CTriggerReleasedGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(0, 2, 0); }, 6);
    for (float v : {0.9f, 0.5f}) Trigger(2, v);
    EXPECT_TRUE(Journal().empty());
    Trigger(2, 0.25f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, "Owner cancel 6"}));
    Trigger(2, 0.1f);
    EXPECT_EQ(Journal().size(), 4u);
    EXPECT_EQ(action->GetDebugDescription(), "trigger released cancel action on None");
}

TEST_F(GamepadActionTest, AllTriggersReleasedWaitsForBothAndCancelsAfterABlockEnds) {
    Build(
        "CAllTriggersReleasedGamepadInputAction", [](CHierarchy&, CGamepadInputAction&) {}, 6);
    Trigger(1, 0.9f);
    Trigger(2, 0.9f);
    Trigger(1, 0.2f);
    Trigger(2, 0.4f);
    EXPECT_TRUE(Journal().empty());
    Trigger(2, 0.29f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, "Owner cancel 6"}));

    Journal().clear();
    controller->SetBlocked(true);
    scene.Advance(0.05f);
    controller->SetBlocked(false);
    scene.Advance(0.05f);
    EXPECT_TRUE(Journal().empty());  // the timer is armed this frame
    scene.Advance(0.05f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, "Owner cancel 6"}));
}

// Widget actions on a fixed widget "W" that supports Press (3) when told to.
class WidgetActionTest : public GamepadActionTest {
protected:
    void BuildWidget(bool supportsPress, int releaseAction = 0) {
        Build("CWidgetGamepadInputAction", [&](CHierarchy& h, CGamepadInputAction& a) {
            auto* widget = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", "W");
            if (supportsPress) widget->m_Supported = {3, 7};
            auto& w = dynamic_cast<CWidgetGamepadInputAction&>(a);
            w.SetInput(1, 0, 0);
            w.SetAction(3, releaseAction);
            w.SetActionWidget(widget->GetSelf());
            AddProbe(h, &a, "OnWrongAction", "w");
        });
        widget = scene.Find<CGamepadProbeWidget>("W");
    }
    std::shared_ptr<CGamepadProbeWidget> widget;
};

TEST_F(WidgetActionTest, APressPerformsTheActionOnTheWidgetBeforeOnTrigger) {
    BuildWidget(true);
    scene.Press(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"W handle 3", T}));
}

TEST_F(WidgetActionTest, ARefusingWidgetFiresOnWrongActionThenOnTrigger) {
    BuildWidget(false);
    scene.Press(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"W handle 3", "fired OnWrongAction_w", T}));
}

TEST_F(WidgetActionTest, TheReleaseActionRunsOnlyAfterAnInvocation) {
    BuildWidget(true, 7);
    scene.ReleaseButton(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{R}));
    Journal().clear();
    scene.Tap(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"W handle 3", T, "W handle 7", R}));
}

TEST_F(WidgetActionTest, DisablingTheWidgetDeactivatesAtOnceAndEnablingReactivatesLater) {
    BuildWidget(true);
    EXPECT_TRUE(action->IsActivated());
    widget->SetEnabled(false);
    widget->SetNoInput(true);
    widget->SetVisible(false);
    EXPECT_FALSE(action->IsActivated());
    EXPECT_EQ(Journal(), (std::vector<std::string>{R}));  // deactivation releases
    widget->SetVisible(true);
    widget->SetNoInput(false);
    widget->SetEnabled(true);
    EXPECT_FALSE(action->IsActivated());
    scene.Advance(0.05f);
    EXPECT_TRUE(action->IsActivated());
    scene.Press(1);
    EXPECT_EQ(Journal().back(), T);
}

TEST_F(WidgetActionTest, AcceptOwnerOnActionPerformedClosesTheDialog) {
    Build(
        "CWidgetGamepadInputAction",
        [&](CHierarchy& h, CGamepadInputAction& a) {
            auto* w = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", "W");
            w->m_Supported = {3};
            auto& wa = dynamic_cast<CWidgetGamepadInputAction&>(a);
            wa.SetInput(1, 0, 0);
            wa.SetAction(3);
            wa.SetActionWidget(w->GetSelf());
            wa.SetAcceptOwnerOnActionPerformed(true);
        },
        5);
    scene.Press(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"W handle 3", "Owner accept 5", T}));
}

TEST_F(WidgetActionTest, AShuffleActionWithoutAShuffleButtonNeverActs) {
    Build("CMahjongShuffleGamepadInputAction", [](CHierarchy&, CGamepadInputAction& a) { a.SetInput(1, 0, 0); });
    EXPECT_FALSE(action->IsActivated());
    action->Invoke();
    scene.Press(1);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace gamepadtest

namespace gamepadtest {
namespace {

// A submenu action on X opens the controller "Sub" (a new-object panel's,
// type 5) and owns it: a block closes the submenu 0.01 s later, and
// switching the opening action off closes an open submenu at once.
class SubmenuTest : public GamepadActionTest {
protected:
    void BuildSubmenu() {
        Build("CSubmenuWidgetGamepadInputAction", [](CHierarchy& h, CGamepadInputAction& a) {
            auto* panel = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Panel");
            panel->m_DeclaredType = 5;
            auto* sub = AddAs<CGamepadInput>(h, "CGamepadInput", "Sub");
            sub->SetActivationObject(panel->GetSelf());
            sub->SetBlockInputStack(false);
            auto& s = dynamic_cast<CSubmenuWidgetGamepadInputAction&>(a);
            s.SetInput(3, 0, 0);
            s.SetPerformAction(false);
            s.SetSubmenu(sub->GetSelf());
            AddProbe(h, &a, "OnSubmenuOpen", "s");
        });
        sub = scene.Find<CGamepadInput>("Sub");
        // A widget action under a plain controller needs a usable widget; the
        // test switches it on by hand.
        action->SetActivatedFlag(true);
        controller->RefreshActionPresentation();
    }
    std::shared_ptr<CGamepadInput> sub;
};

TEST_F(SubmenuTest, TheSubmenuIsOwnedAndClosedWhenBlockedOrWhenItsOpenerGoes) {
    BuildSubmenu();
    scene.Press(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{T, "fired OnSubmenuOpen_s"}));
    EXPECT_TRUE(sub->IsActive());
    EXPECT_EQ(sub->GetOwner(), action);

    Journal().clear();
    sub->SetBlocked(true);
    EXPECT_TRUE(Journal().empty());
    scene.Advance(0.05f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Panel cancel 5"}));

    Journal().clear();
    sub->SetBlocked(false);
    action->SetActivated(false);  // the opener goes: the open submenu closes, no "OnReleased"
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Panel cancel 5"}));
    sub->DeactivateGamepadInput();
    EXPECT_FALSE(sub->GetOwner());
}

}  // namespace
}  // namespace gamepadtest
