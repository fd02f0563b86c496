// The bar's slot row driven from an SDL virtual controller: the host's pad
// layer reports the d-pad through an input source into the engine's input
// queue, a controller loaded from disk turns left and right into the bar's
// slide actions, and the focused slot walks along the slots that hold items
// while the gamepad's active element follows it.

#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zk;
using gamepadtest::AddAs;

void BuildBarPadScene(CHierarchy& h) {
    CGamepadInput* controller = gamepadtest::AddLocationController(h);
    auto* scene = AddAs<CNonWideScene2D>(h, "CNonWideScene2D", "Scene");
    auto* bar = AddAs<CInventory>(h, "CInventory", "Inventory", scene);
    bar->SetWidth(1024.0f);
    bar->SetHeight(100.0f);
    auto* window = AddAs<CPanel>(h, "CPanel", "SlotsPanel", bar);
    window->SetWidth(320.0f);
    window->SetHeight(80.0f);
    auto* slot = AddAs<CInventorySlot>(h, "CInventorySlot", "Slot", window);
    slot->SetWidth(64.0f);
    slot->SetHeight(64.0f);
    slot->SetPivot(vec2{32.0f, 32.0f});
    slot->SetPosition(vec2{40.0f, 40.0f});
    for (int k = 0; k < 3; ++k) AddAs<CItem>(h, "CItem", "PadItem" + std::to_string(k), scene);
    gamepadtest::AddWidgetAction(h, controller, bar, "Gamepad Actions_Left", gamepadtest::kPadDpadLeft,
                                 CInventoryBase::kPadSlideLeft);
    gamepadtest::AddWidgetAction(h, controller, bar, "Gamepad Actions_Right", gamepadtest::kPadDpadRight,
                                 CInventoryBase::kPadSlideRight);
}

TEST(BarRowVirtualPad, TheDpadMovesTheFocusedSlotAlongTheItems) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildBarPadScene));
    auto bar = scene.Find<CInventory>("Inventory");
    auto window = scene.Find<CPanel>("SlotsPanel");
    ASSERT_TRUE(bar && window);
    bar->m_SlotsPanel = window;
    scene.scene->EnterLocation();
    ASSERT_EQ(bar->GetSlots().size(), 20u);
    for (int k = 0; k < 3; ++k)
        if (auto slot = rtti_pointer_cast<CInventorySlot>(bar->GetSlotAt(k)))
            slot->m_Item = scene.FindObject("PadItem" + std::to_string(k));
    scene.Fire("Location", "OnOpen");
    bar->SetGamepadSelection(0);

    const struct {
        SDL_GameControllerButton button;
        int selection;
    } presses[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2},  // slot 3 holds nothing
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1},
    };
    for (const auto& press : presses) {
        play.Press(press.button);
        EXPECT_EQ(bar->GetGamepadSelection(), press.selection);
    }
    std::shared_ptr<CProject_GamepadInput> pad = CProject_GamepadInput::GetInstance();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->GetActiveElement(), std::static_pointer_cast<CHierarchyObject>(bar->GetSlotAt(1)))
        << "the focused slot is the gamepad's active element";
}

}  // namespace
