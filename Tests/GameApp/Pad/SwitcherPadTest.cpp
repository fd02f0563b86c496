// Hierarchy switchers used from an SDL virtual controller: the host's pad
// layer reports the buttons through an input source into the engine's
// input object, and the widget actions of a controller loaded from disk
// perform the switch actions 7 ("Switch"), 8 ("SwitchCloseUp") and 9
// ("SwitchBack") on three switchers. Each raises its "Active"; a switcher
// that is not active offers no action and refuses one performed on it.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using gamepadtest::AddProbe;

struct PadSwitch {
    const char* switcher;
    const char* className;
    int32_t action;
    int32_t engineButton;
    SDL_GameControllerButton sdlButton;
};

constexpr PadSwitch kPadSwitches[] = {
    {"Forward", "CHierarchySwitcher", CHierarchySwitcher::kGamepadSwitch, 1, SDL_CONTROLLER_BUTTON_A},
    {"Door", "CHierarchySwitcher", CHierarchySwitcher::kGamepadSwitchCloseUp, 2, SDL_CONTROLLER_BUTTON_B},
    {"Back", "CBackSwitcher", CHierarchySwitcher::kGamepadSwitchBack, 3, SDL_CONTROLLER_BUTTON_X},
};

TEST(SwitcherPad, TheVirtualPadPerformsTheThreeSwitchActions) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Menu");
        owner->m_DeclaredType = 3;
        auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "MenuInput");
        controller->SetActivationObject(owner->GetSelf());
        for (const PadSwitch& use : kPadSwitches) {
            auto* switcher = AddAs<CHierarchySwitcher>(h, use.className, use.switcher);
            switcher->SetWidth(100.0f);
            switcher->SetHeight(80.0f);
            if (use.action == CHierarchySwitcher::kGamepadSwitchCloseUp)
                switcher->FindProperty("Cursor", "")->SetString(GetCursorTypeName(7));
            auto* action = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction",
                                                            std::string("Gamepad Actions_") + use.switcher, controller);
            action->SetInput(use.engineButton, 0, 0);
            action->SetAction(use.action);
            action->SetActionWidget(switcher->GetSelf());
            AddProbe(h, action, "OnWrongAction", use.switcher);
        }
    }));
    scene.Fire("Menu", "OnOpen");
    GamepadJournal().clear();

    for (const PadSwitch& use : kPadSwitches) {
        auto switcher = scene.Find<CHierarchySwitcher>(use.switcher);
        ASSERT_TRUE(switcher) << use.switcher;
        std::vector<int32_t> supported;
        switcher->GetSupportedGamepadActions(supported);
        EXPECT_EQ(supported, std::vector<int32_t>{use.action}) << use.switcher;
        EXPECT_FALSE(switcher->GetActiveFlag());
        play.Press(use.sdlButton);
        EXPECT_TRUE(switcher->GetActiveFlag()) << use.switcher << " through action " << use.action;
        EXPECT_TRUE(switcher->HasBeenUsed()) << use.switcher;
    }
    EXPECT_TRUE(GamepadJournal().empty()) << "no action was refused";

    // Not active (no input): the action is refused and nothing is used.
    auto forward = scene.Find<CHierarchySwitcher>("Forward");
    forward->SetActiveFlag(false);
    forward->Deactivate();
    std::vector<int32_t> none;
    forward->GetSupportedGamepadActions(none);
    EXPECT_TRUE(none.empty());
    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(forward->GetActiveFlag()) << "the press reached no switch";
    EXPECT_FALSE(forward->OnGamepadAction(CHierarchySwitcher::kGamepadSwitch)) << "refused, not handled";
    EXPECT_FALSE(forward->GetActiveFlag());
}

}  // namespace
