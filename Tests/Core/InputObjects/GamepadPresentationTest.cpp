// How actions present themselves: their own widgets shown while usable, and
// the rows of the project's global actions list, one per text, ordered by
// the priority of the actions' inputs, with highlight and hold progress;
// the switch-back and close-up actions the hint system asks for.

#include "Tests/Core/InputObjects/ActionListSupport.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace gamepadtest {
namespace {

using namespace zk;

struct ActionSpec {
    std::string name;
    int button, trigger, stick;
    std::string text;
};

class PresentationTest : public ::testing::Test {
protected:
    void BuildList(const std::vector<ActionSpec>& specs, std::vector<int32_t> priority = {}, int type = 0) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            gamepad->SetGlobalActionsPriorityList(priority);
            for (int b = 1; b < 19; ++b) gamepad->SetButtonIcon(b, "b" + std::to_string(b) + ".png");
            auto* list = AddActionList(h);
            gamepad->SetGlobalActionsList(list->GetSelf());
            auto* c = AddAs<CGamepadInput>(h, "CGamepadInput", "C");
            c->SetInputType(type);
            for (const ActionSpec& s : specs) {
                std::string cls = "CGamepadInputAction";
                if (s.name.rfind("Back", 0) == 0) cls = "CWidgetGamepadInputAction";
                if (s.name.rfind("Cancel", 0) == 0) cls = "CCancelOwnerGamepadInputAction";
                auto* a = AddAs<CGamepadInputAction>(h, cls, "Gamepad Actions_" + s.name, c);
                a->SetInput(s.button, s.trigger, s.stick);
                a->SetDescription(s.text);
                if (auto* w = dynamic_cast<CWidgetGamepadInputAction*>(a)) {
                    w->SetAction(9);  // SwitchBack
                    w->SetActionWidget(list->GetSelf());
                }
            }
        }));
        gamepad = CProject_GamepadInput::GetInstance();
        controller = scene.Find<CGamepadInput>("C");
        controller->ActivateGamepadInput();
    }
    std::vector<std::string> Rows() { return ListRows(*gamepad->GetGlobalActionsList()); }

    GamepadScene scene;
    std::shared_ptr<CProject_GamepadInput> gamepad;
    std::shared_ptr<CGamepadInput> controller;
};

TEST_F(PresentationTest, RowsFollowTheInputsPriorityAndTextsShareOneRow) {
    BuildList({{"X", 3, 0, 0, "Use"},
               {"A", 1, 0, 0, "Go"},
               {"RT", 0, 2, 0, "Zoom"},
               {"B", 2, 0, 0, "Go"},
               {"None", 0, 0, 0, "Idle"},
               {"Odd", 30, 0, 0, "Odd"}});
    // Ascending button keys without a priority list: none 0, A 1, B 2, X 3,
    // right trigger 14, 30; B's "Go" shares A's row (no pair definition).
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Idle||0", "Go|b1.png|0", "Use|b3.png|0", "Zoom||0", "Odd||0"}));
    auto x = scene.Find<CGamepadInputAction>("Gamepad Actions_X");
    x->SetHighlighted(true);
    EXPECT_EQ(Rows()[2], "Use|b3.png|1");
}

TEST_F(PresentationTest, ThePriorityListPutsListedKeysLastInItsOrder) {
    BuildList({{"X", 3, 0, 0, "Use"}, {"A", 1, 0, 0, "Go"}, {"Y", 4, 0, 0, "Map"}}, {4, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Use|b3.png|0", "Map|b4.png|0", "Go|b1.png|0"}));
}

TEST_F(PresentationTest, BlockedAndHiddenActionsHaveNoRowAndTheRolesAreRemembered) {
    BuildList({{"Back", 1, 0, 0, "Back"}, {"Cancel", 2, 0, 0, "Close"}, {"Hidden", 3, 0, 0, "Hidden"}}, {}, 2);
    EXPECT_EQ(gamepad->GetSwitchBackAction(), scene.Find<CGamepadInputAction>("Gamepad Actions_Back"));
    EXPECT_EQ(gamepad->GetCloseUpAction(), scene.Find<CGamepadInputAction>("Gamepad Actions_Cancel"));
    scene.Find<CGamepadInputAction>("Gamepad Actions_Hidden")->SetHideInGlobalList(true);
    gamepad->RefreshInputStack();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Back|b1.png|0", "Close|b2.png|0"}));
    controller->SetBlocked(true);
    gamepad->UpdateGlobalActionsList();
    EXPECT_TRUE(Rows().empty());  // blocked actions have no row but keep their roles
    EXPECT_EQ(gamepad->GetSwitchBackAction(), scene.Find<CGamepadInputAction>("Gamepad Actions_Back"));
    controller->SetBlocked(false);
    controller->DeactivateGamepadInput();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PresentationTest, TheHintLookupsFindTheRowsIconUnlessTheActionHasAWidgetOfItsOwn) {
    BuildList({{"Back", 1, 0, 0, "Back"}, {"Cancel", 2, 0, 0, "Close"}}, {}, 2);
    auto back = scene.Find<CGamepadInputAction>("Gamepad Actions_Back");
    auto cancel = scene.Find<CGamepadInputAction>("Gamepad Actions_Cancel");
    std::shared_ptr<CWidget> icon = gamepad->GetGlobalActionIconWidget(cancel);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetName(), "Icon");
    EXPECT_EQ(icon->GetParentRaw()->GetName(), "item_1");
    EXPECT_EQ(gamepad->GetCloseUpActionWidget(), icon);
    EXPECT_EQ(gamepad->GetSwitchBackActionWidget()->GetParentRaw()->GetName(), "item_0");
    EXPECT_FALSE(gamepad->GetGlobalActionIconWidget(nullptr));

    auto list = scene.Find<CWidget>("List");
    back->SetPresentationWidget(list);
    EXPECT_EQ(gamepad->GetSwitchBackActionWidget(), list);
    gamepad->SetGlobalActionsList(nullptr);
    gamepad->RefreshInputStack();
    EXPECT_EQ(gamepad->GetSwitchBackActionWidget(), list);  // remembered from the last rebuild with a list
    EXPECT_FALSE(gamepad->GetCloseUpActionWidget());
}

TEST_F(PresentationTest, OwnWidgetsShowWhileUsableAndTheHoldReportsProgressInTheRow) {
    ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad")
            ->SetGlobalActionsList(AddActionList(h)->GetSelf());
        auto* c = AddAs<CGamepadInput>(h, "CGamepadInput", "C");
        c->SetAllowAnyGamepad(true);
        auto* own = AddAs<CGamepadInputAction>(h, "CGamepadInputAction", "Gamepad Actions_Own", c);
        auto* widget = AddAs<CWidget>(h, "CWidget", "Shown");
        auto* highlight = AddAs<CWidget>(h, "CWidget", "Glow");
        own->SetInput(1, 0, 0);
        own->SetPresentationWidget(widget->GetSelf());
        own->SetHighlightWidget(highlight->GetSelf());
        own->SetHideInGlobalList(true);
        auto* held = AddAs<CGamepadInputAction>(h, "CGamepadInputAction", "Gamepad Actions_Held", c);
        held->SetInput(2, 0, 0);
        held->SetDescription("Hold me");
        held->SetHoldToInvoke(true, 1.0f);
    }));
    gamepad = CProject_GamepadInput::GetInstance();
    controller = scene.Find<CGamepadInput>("C");
    auto shown = scene.Find<CWidget>("Shown");
    EXPECT_FALSE(shown->IsVisible());  // hidden at load: not yet usable
    controller->ActivateGamepadInput();
    EXPECT_TRUE(shown->IsVisible());
    scene.Find<CGamepadInputAction>("Gamepad Actions_Own")->SetHighlighted(true);
    EXPECT_TRUE(scene.Find<CWidget>("Glow")->IsVisible());
    scene.Press(2);
    scene.Advance(0.5f, 0.25f);
    CListContainer& list = *gamepad->GetGlobalActionsList();
    EXPECT_EQ(ListRows(list, true), (std::vector<std::string>{"Hold me||0|0.5"}));
    scene.ReleaseButton(2);
    EXPECT_EQ(ListRows(list, true), (std::vector<std::string>{"Hold me||0|0"}));
    controller->SetBlocked(true);
    EXPECT_FALSE(shown->IsVisible());
}

}  // namespace
}  // namespace gamepadtest
