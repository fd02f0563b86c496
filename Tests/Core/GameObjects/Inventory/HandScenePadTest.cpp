// The item in hand from an SDL virtual controller: the host's pad layer
// reports the A button through an input source into the engine's input
// queue, the loaded controller turns it into the bar's select action, and
// the item of the focused slot comes to the hand, taken by the gamepad; B
// grabs a static item from its scene object.

#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gamepadtest::AddAs;

// The item object's gamepad action Grab.
constexpr int32_t kHandPadGrab = 15;

void BuildHandPadScene(zk::CHierarchy& h) {
    zk::CGamepadInput* controller = gamepadtest::AddLocationController(h);
    auto* scene = AddAs<zk::CNonWideScene2D>(h, "CNonWideScene2D", "Scene");
    auto* bar = AddAs<zk::CInventory>(h, "CInventory", "Inventory", scene);
    bar->SetWidth(1024.0f);
    bar->SetHeight(100.0f);
    auto* window = AddAs<zk::CPanel>(h, "CPanel", "SlotsPanel", bar);
    window->SetWidth(320.0f);
    window->SetHeight(80.0f);
    auto* slot = AddAs<zk::CInventorySlot>(h, "CInventorySlot", "Slot", window);
    slot->SetWidth(64.0f);
    slot->SetHeight(64.0f);
    slot->SetPivot(zk::vec2{32.0f, 32.0f});
    slot->SetPosition(zk::vec2{40.0f, 40.0f});
    for (int k = 0; k < 2; ++k) AddAs<zk::CItem>(h, "CItem", "HandPadItem" + std::to_string(k), scene);
    gamepadtest::AddWidgetAction(h, controller, bar, "Gamepad Actions_Select", gamepadtest::kPadButtonA,
                                 zk::CInventoryBase::kPadSelect);
    // The static item and its object, linked by the object's reference.
    auto* statue = AddAs<zk::CItem>(h, "CItem", "HandPadStatue", scene);
    statue->m_Collectable = false;
    auto* object = AddAs<zk::CItemObject>(h, "CItemObject", "HandPadStatueObject", scene);
    object->SetWidth(100.0f);
    object->SetHeight(100.0f);
    object->SetPosition(zk::vec2{400.0f, 200.0f});
    std::shared_ptr<zk::IProperty> reference = object->FindProperty("Item reference", "");
    if (reference) reference->SetString(zk::MORL_GUID::ToString(*statue->GetGuid()));
    gamepadtest::AddWidgetAction(h, controller, object, "Gamepad Actions_Grab", gamepadtest::kPadButtonB, kHandPadGrab);
}

TEST(HandVirtualPad, TheAButtonTakesTheFocusedSlotsItemToTheHandAsAGamepadTake) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildHandPadScene));
    auto bar = scene.Find<zk::CInventory>("Inventory");
    auto window = scene.Find<zk::CPanel>("SlotsPanel");
    ASSERT_TRUE(bar && window);
    bar->m_SlotsPanel = window;
    scene.scene->EnterLocation();
    std::shared_ptr<zk::CItem> items[2];
    for (int k = 0; k < 2; ++k) {
        items[k] = scene.Find<zk::CItem>("HandPadItem" + std::to_string(k));
        auto slot = zk::rtti_pointer_cast<zk::CInventorySlot>(bar->GetSlotAt(k));
        ASSERT_TRUE(items[k] && slot);
        ASSERT_TRUE(slot->PutItem(items[k]));
    }
    scene.Fire("Location", "OnOpen");
    bar->SetOpenFlag(true);
    bar->SetGamepadSelection(1);
    ASSERT_FALSE(bar->GetItemInHand());

    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(bar->GetItemInHand(), items[1]) << "the focused slot's item";
    EXPECT_EQ(bar->GetItemCursorState(), zk::CInventory::kCursorGamepadSlot);
    EXPECT_EQ(items[1]->GetObjectState(), zk::EItemObjectState::TakenOut);
    EXPECT_EQ(items[0]->GetObjectState(), zk::EItemObjectState::InInventory) << "the other stays";
}

TEST(HandVirtualPad, BGrabsTheStaticItemFromItsObjectToBeHeldAtAnAnchor) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildHandPadScene));
    auto bar = scene.Find<zk::CInventory>("Inventory");
    auto statue = scene.Find<zk::CItem>("HandPadStatue");
    auto object = scene.Find<zk::CItemObject>("HandPadStatueObject");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(statue);
    ASSERT_TRUE(object);
    ASSERT_EQ(object->GetInventoryItem(), statue) << "linked on load";
    bar->m_SlotsPanel = scene.Find<zk::CPanel>("SlotsPanel");
    scene.scene->EnterLocation();
    scene.Fire("Location", "OnOpen");

    play.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(bar->GetItemInHand(), statue);
    EXPECT_EQ(bar->GetItemCursorState(), zk::CInventory::kCursorAnchored);
    EXPECT_EQ(statue->GetObjectState(), zk::EItemObjectState::TakenOut);
}

}  // namespace
