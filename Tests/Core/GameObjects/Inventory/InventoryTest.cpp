// The inventory bar, its item panel and its items: the bar of the map is
// the game's one bar while it lives; the item in hand is taken and let go with
// their events, and letting go of nothing does nothing; the "Item panel"
// counts only when it names a panel; the panel shows and hides with its
// events; an item's names and picture as the map file keeps them.

#include "Tests/Core/GameObjects/Inventory/InventoryWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

TEST(Inventory, TheBarIsTheGamesWhileItsMapLives) {
    std::weak_ptr<zk::CInventory> bar;
    {
        MapGame game(LayOutInventory);
        ASSERT_TRUE(game.project);
        EXPECT_FALSE(zk::CInventory::GetInstance()) << "the main menu has none";
        game.Switch("Level1");
        bar = game.In<zk::CInventory>("Inventory");
        ASSERT_FALSE(bar.expired());
        EXPECT_EQ(zk::CInventory::GetInstance(), bar.lock());
    }
    EXPECT_FALSE(zk::CInventory::GetInstance()) << "closed with its map";
}

TEST(Inventory, TheItemInHandIsTakenAndLetGoWithItsEvents) {
    MapGame game(LayOutInventory);
    ASSERT_TRUE(game.Enter("Level1"));
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto coin = game.In<zk::CItem>("Coin");
    ASSERT_TRUE(inventory && key && coin);
    TriggerLog heard;
    heard.Listen(inventory, {"OnGrabItemToHand", "OnItemUseEnd"});

    inventory->DropSelected();
    EXPECT_TRUE(heard.Heard().empty()) << "nothing in hand: nothing to let go";
    EXPECT_FALSE(inventory->GrabItemToHand(key)) << "a bar item is taken from its slot, not grabbed";
    // Static items, as the scene's item objects hold them.
    key->m_Collectable = false;
    coin->m_Collectable = false;
    EXPECT_TRUE(inventory->GrabItemToHand(key));
    EXPECT_EQ(inventory->GetItemInHand(), key);
    EXPECT_FALSE(inventory->GrabItemToHand(coin));
    EXPECT_EQ(inventory->GetItemInHand(), key) << "the hand holds one item";
    inventory->DropSelectedWithoutReturn();
    EXPECT_FALSE(inventory->GetItemInHand());
    inventory->GrabItemToHand(key);
    inventory->DropSelected();
    EXPECT_FALSE(inventory->GetItemInHand());
    EXPECT_EQ(heard.Heard(), (Heard{"Inventory.OnGrabItemToHand", "Inventory.OnItemUseEnd",
                                    "Inventory.OnGrabItemToHand", "Inventory.OnItemUseEnd"}));
}

TEST(Inventory, TheItemPanelCountsOnlyWhenItNamesAPanel) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    auto panel = map.Add<zk::CNewObjectPanel>("Panel", scene);
    auto item = map.Add<zk::CItem>("Item", scene);
    EXPECT_FALSE(inventory->GetItemPanel()) << "none named";
    inventory->m_ItemPanel = item;
    EXPECT_FALSE(inventory->GetItemPanel()) << "an item is no panel";
    inventory->m_ItemPanel = panel;
    EXPECT_EQ(inventory->GetItemPanel(), panel);
}

TEST(Item, TheNamesAndThePictureComeBackFromTheFileAndItsTwin) {
    const zk::ClassTypeInfoPtr type = zk::CItem::GetStaticTypeInfo();
    const FieldTexts texts = {
        {"Item name", "Key"}, {"Item name (multiple instances)", "Keys"}, {"Texture Name", "Items/key.png"}};
    ExpectTextFieldsComeBack(type, texts);
    EXPECT_TRUE(IsResourceNameField(type, "Texture Name"));
    EXPECT_FALSE(IsResourceNameField(type, "Item name"));
}

}  // namespace
}  // namespace projecttest
