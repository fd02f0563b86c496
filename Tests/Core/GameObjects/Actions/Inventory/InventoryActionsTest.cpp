// The actions that drop, destroy and box items of the inventory and steer
// its bar, on a played map: each answers whether it acted, which decides
// "OnFired".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

TEST(DropItemAction, DropsTheItemInHandWhenItIsTheTargetOrNoTargetIsSet) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr key = map.Add("CItem", "Key");
        map.Add("CItem", "Coin");
        map.Add("CDropItemAction", "Any");
        map.Link(map.Add("CDropItemAction", "KeyOnly"), "Target", key);
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto coin = game.In<zk::CItem>("Coin");
    inventory->AddItem(key);
    inventory->AddItem(coin);
    EXPECT_FALSE(game.FireAction("Any")) << "nothing in hand";
    inventory->TakeItemFromBar(coin, 0);
    EXPECT_FALSE(game.FireAction("KeyOnly")) << "another item in hand";
    EXPECT_EQ(inventory->GetItemInHand(), coin);
    EXPECT_TRUE(game.FireAction("Any"));
    EXPECT_FALSE(inventory->GetItemInHand());
    inventory->TakeItemFromBar(key, 0);
    EXPECT_TRUE(game.FireAction("KeyOnly"));
    EXPECT_FALSE(inventory->GetItemInHand());
}

TEST(DestroyItemAction, TakesTheTargetOrTheItemInHandOutOfTheInventory) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr key = map.Add("CItem", "Key");
        zk::HierarchyObjectPtr gone = map.Add("CItem", "Gone");
        map.Add("CItem", "Coin");
        map.Add("CDestroyItemAction", "InHand");
        map.Link(map.Add("CDestroyItemAction", "KeyOnly"), "Target", key);
        map.Link(map.Add("CDestroyItemAction", "GoneOnly"), "Target", gone);
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto coin = game.In<zk::CItem>("Coin");
    inventory->AddItem(key);
    inventory->AddItem(coin);
    EXPECT_FALSE(game.FireAction("InHand")) << "nothing in hand";
    inventory->TakeItemFromBar(coin, 0);
    EXPECT_TRUE(game.FireAction("InHand"));
    EXPECT_FALSE(inventory->GetItemInHand());
    EXPECT_FALSE(inventory->HoldsItem(coin));
    EXPECT_TRUE(game.FireAction("KeyOnly")) << "the target need not be in hand";
    EXPECT_FALSE(inventory->HoldsItem(key));
    game.Game().Current()->DestroyObject(game.In<zk::CItem>("Gone"));
    EXPECT_TRUE(game.FireAction("GoneOnly")) << "a target that is gone still reports fired";
}

TEST(InsertItemToBox, TheBoxAnswersAndAnItemInAnotherBoxIsRefused) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr key = map.Add("CItem", "Key", nullptr, {{"Item name", "Key"}});
        // "Fix Double Insert": the item in hand, let go into its new holder,
        // is inserted by that nested call silently.
        zk::HierarchyObjectPtr lock =
            map.Add("CItemBox", "Lock", nullptr, {{"Good Item Pattern Name", "Key"}, {"Fix Double Insert", "1"}});
        zk::HierarchyObjectPtr other = map.Add("CItemBox", "Other", nullptr, {{"Item Pattern Name", "Key"}});
        map.Log("Item Inserted_note", lock, "inserted");
        zk::HierarchyObjectPtr insert = map.Add("CInsertItemToBox", "Insert");
        map.Link(insert, "Item", key);
        map.Link(insert, "ItemBox", lock);
        map.Link(map.Add("CInsertItemToBox", "NoBox"), "Item", key);
        map.Link(map.Add("CInsertItemToBox", "NoItem"), "ItemBox", lock);
        zk::HierarchyObjectPtr second = map.Add("CInsertItemToBox", "IntoOther");
        map.Link(second, "Item", key);
        map.Link(second, "ItemBox", other);
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto lock = game.In<zk::CItemBox>("Lock");
    inventory->AddItem(key);
    inventory->TakeItemFromBar(key, zk::CInventory::kCursorMouseDrag);
    EXPECT_FALSE(game.FireAction("NoBox"));
    EXPECT_FALSE(game.FireAction("NoItem"));
    EXPECT_FALSE(lock->GetInsertedItem()) << "nothing touched";
    EXPECT_TRUE(game.FireAction("Insert"));
    EXPECT_EQ(game.TakeNotes(), Lines{"inserted"});
    EXPECT_EQ(lock->GetInsertedItem(), key);
    EXPECT_TRUE(lock->HasGoodItem());
    EXPECT_FALSE(inventory->GetItemInHand());
    EXPECT_FALSE(inventory->HoldsItem(key)) << "the box took it out of its slot";
    EXPECT_FALSE(game.FireAction("IntoOther"));
    EXPECT_EQ(game.log.Count("Failed to insert item - item is already in other box!"), 1u);
    EXPECT_FALSE(game.In<zk::CItemBox>("Other")->GetInsertedItem());
}

TEST(BlockInventoryAction, EachBlockerLocksOnceAndOnlyItLiftsItsLock) {
    IaGame game([](IaMap& map) {
        for (const char* name : {"First", "Second"}) map.Add("CBlockInventoryAction", name);
        map.Add("CBlockInventoryAction", "Stranger", nullptr, {{"Block", "0"}});
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto unblock = [&game](const std::string& name) {
        auto action = game.In<zk::CActionLogic>(name);
        EXPECT_TRUE(action && action->FindProperty("Block", "")->SetBool(false));
        return action && action->FireAction();
    };
    inventory->Open();
    game.Game().Frames(25, 0.05);
    ASSERT_GE(inventory->GetOpenProgress(), 1.0f);
    EXPECT_TRUE(game.FireAction("First"));
    EXPECT_TRUE(inventory->IsMoving()) << "blocking closes the bar";
    EXPECT_TRUE(game.FireAction("First"));
    EXPECT_TRUE(game.FireAction("Second"));
    EXPECT_EQ(inventory->GetHideCounter(), 2) << "each blocker counts once";
    EXPECT_TRUE(game.FireAction("Stranger")) << "fired, but it never locked";
    EXPECT_EQ(inventory->GetHideCounter(), 2);
    EXPECT_TRUE(unblock("Second"));
    EXPECT_TRUE(unblock("Second"));
    EXPECT_TRUE(inventory->IsLocked());
    game.Game().Frames(25, 0.05);
    inventory->Open();
    EXPECT_FALSE(inventory->IsMoving()) << "a locked bar does not open";
    EXPECT_TRUE(unblock("First"));
    EXPECT_FALSE(inventory->IsLocked());
    inventory->Open();
    EXPECT_TRUE(inventory->IsMoving());
    EXPECT_EQ(game.log.Count("hide counter set to 1"), 2u);
    EXPECT_EQ(game.log.Count("hide counter set to 0"), 1u);
}

TEST(EnableInventoryAction, TellsTheActiveHudAndFiresWithOrWithoutOne) {
    IaGame game([](IaMap& map) {
        map.Add("CHUD", "HUD");
        map.Add("CEnableInventoryAction", "Disable", nullptr, {{"Enable", "0"}});
        map.Add("CEnableInventoryAction", "Enable");
    });
    ASSERT_TRUE(game.Entered());
    auto hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->IsInventoryEnabled());
    EXPECT_TRUE(game.FireAction("Disable"));
    EXPECT_FALSE(hud->IsInventoryEnabled());
    EXPECT_TRUE(game.FireAction("Enable"));
    EXPECT_TRUE(hud->IsInventoryEnabled());
}

TEST(InventoryBarActions, FreezeAutoHidingAndWorldActOnTheBar) {
    IaGame game([](IaMap& map) {
        // A world counts once the item logic settings define it.
        zk::HierarchyObjectPtr world = map.Add("CInventoryWorldDefinition", "Inventory Worlds Definitions_Cellar",
                                               map.Add("CItemLogicSettings", "ItemLogic"));
        map.Add("CFreezeInventoryAction", "Freeze", nullptr, {{"Freeze", "1"}, {"As Slided in", "1"}});
        map.Add("CFreezeInventoryAction", "Thaw");
        map.Add("CSetInventoryAutoHidingAction", "Keep Open", nullptr, {{"Enable auto hiding", "0"}});
        map.Link(map.Add("CSetInventoryWorldAction", "To Cellar"), "World to set", world);
        map.Add("CSetInventoryWorldAction", "To Default");
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    EXPECT_TRUE(game.FireAction("Freeze"));
    EXPECT_TRUE(inventory->IsFrozen());
    EXPECT_TRUE(game.FireAction("Thaw"));
    EXPECT_FALSE(inventory->IsFrozen());

    EXPECT_TRUE(game.FireAction("Keep Open"));
    EXPECT_FALSE(inventory->CanBeClosed());
    game.Game().Frames(30, 0.05);
    EXPECT_FLOAT_EQ(inventory->GetOpenProgress(), 1.0f) << "the hidden bar slid open";

    EXPECT_TRUE(game.FireAction("To Cellar"));
    EXPECT_EQ(inventory->GetInventoryWorld(),
              game.In<zk::CInventoryWorldDefinition>("Inventory Worlds Definitions_Cellar"));
    EXPECT_TRUE(game.FireAction("To Default"));
    EXPECT_FALSE(inventory->GetInventoryWorld());
    EXPECT_EQ(game.log.Count("Inventory World set to Inventory Worlds Definitions_Cellar"), 1u);
    EXPECT_EQ(game.log.Count("Inventory World set to Default"), 1u);
}

TEST(SetInventoryWorldAction, ValidationReportsAnUnsetWorld) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr world = map.Add("CInventoryWorldDefinition", "Cellar");
        map.Link(map.Add("CSetInventoryWorldAction", "Set"), "World to set", world);
        map.Add("CSetInventoryWorldAction", "Unset");
    });
    ASSERT_TRUE(game.Entered());
    auto set = game.In<zk::CActionLogic>("Set");
    auto unset = game.In<zk::CActionLogic>("Unset");
    EXPECT_TRUE(set->Validate(set->GetObjectSelf()));
    EXPECT_TRUE(game.Errors().empty());
    EXPECT_FALSE(unset->Validate(unset->GetObjectSelf()));
    ASSERT_EQ(game.Errors().size(), 1u);
    const std::string line = game.Errors().front();
    EXPECT_EQ(
        line.rfind(
            "SetInventoryWorldAction - \"World to set\" property is set to UNDEFINED VALUE.: " + unset->GetPath(), 0),
        0u)
        << line;
}

}  // namespace
}  // namespace iatest
