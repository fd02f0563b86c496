// The item and inventory actions whose reference names an object that was
// loaded and then deleted from the played map: the deleted object resolves
// to nothing (never to the action's owner), the actions that need it answer
// false without "OnFired" and leave everything as it was, the others take
// the way they take without it, and nothing crashes.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"
#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

struct SGoneCase {
    const char* what;
    const char* className;
    const char* reference;  // the field naming the deleted object
    const char* goneClass;
    FieldValues goneFields;
    std::map<std::string, std::string> links;  // other reference fields: the name of the kept object they name
    FieldValues fields;
    bool fires;
    const char* error;                   // the error line after the action's path ("": none)
    std::function<void(IaGame&)> check;  // what the firing left
};

// What the cases act on besides the deleted objects.
std::map<std::string, zk::HierarchyObjectPtr> LayOutKept(IaMap& map) {
    std::map<std::string, zk::HierarchyObjectPtr> kept;
    kept["Key"] = map.Add("CItem", "Key", nullptr, {{"Item name", "Key"}});
    kept["Coin"] = map.Add("CItem", "Coin");
    kept["Box"] = map.Add("CItemBox", "Box", nullptr, {{"Good Item Pattern Name", "Key"}});
    kept["Cellar"] = map.Add("CInventoryWorldDefinition", "Cellar");
    kept["Def"] = map.Add("CItemV2Def", "Def");
    kept["Other"] = map.Add("CItemV2Def", "Other");
    kept["Bag"] = map.Add("CItemV2Inventory", "Bag");
    kept["Slot"] = map.Add("CItemV2Owner", "Slot", kept["Bag"]);
    EXPECT_TRUE(migtest::MigLayOutSlots(kept["Bag"], {kept["Slot"]}));
    kept["Stand"] = map.Add("CItemV2Owner", "Stand");
    return kept;
}

// Case i: the object "Gone<i>" and the user "User<i>" whose "OnTest_act" is
// the action under test, its reference naming the object; the action's own
// "Actions" (when it has them) log "fired <what>".
void LayOutCases(IaMap& map, const std::vector<SGoneCase>& cases) {
    std::map<std::string, zk::HierarchyObjectPtr> kept = LayOutKept(map);
    for (size_t i = 0; i < cases.size(); ++i) {
        const SGoneCase& c = cases[i];
        const std::string n = std::to_string(i);
        zk::HierarchyObjectPtr gone = map.Add(c.goneClass, "Gone" + n, nullptr, c.goneFields);
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User" + n);
        zk::HierarchyObjectPtr action = map.Add(c.className, "OnTest_act", user, c.fields);
        map.Link(action, c.reference, gone);
        for (const auto& [field, name] : c.links) map.Link(action, field, kept.at(name));
        map.Log("Actions_note", action, std::string("fired ") + c.what);
    }
}

std::shared_ptr<zk::CActionLogic> ActionOf(IaGame& game, size_t index) {
    auto user = game.In<CIaUser>("User" + std::to_string(index));
    zk::CHierarchyObject* action = user ? zk::CHierarchyObject::From(user->FindChild("OnTest_act")) : nullptr;
    return action ? zk::rtti_pointer_cast<zk::CActionLogic>(action->GetSelf()) : nullptr;
}

// Lays the cases out, checks that each reference names its object, deletes
// the objects and fires each action with "Coin" in hand and "Key" in the bar.
void RunGoneCases(const std::vector<SGoneCase>& cases) {
    IaGame game([&cases](IaMap& map) { LayOutCases(map, cases); });
    ASSERT_TRUE(game.Entered());
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Gone" + std::to_string(i);
        auto action = ActionOf(game, i);
        auto gone = game.In<zk::CHierarchyObject>(name);
        ASSERT_TRUE(action && gone) << cases[i].what;
        std::shared_ptr<zk::IProperty> reference = action->FindProperty(cases[i].reference, "");
        ASSERT_TRUE(reference) << cases[i].what;
        std::string named;
        reference->GetString(named);
        EXPECT_EQ(named, zk::MORL_GUID::ToString(*gone->GetGuid())) << cases[i].what;
        game.Game().Current()->DestroyObject(gone->GetObjectSelf());
        gone.reset();
        EXPECT_FALSE(game.Game().In<zk::CHierarchyObject>(name)) << cases[i].what;
    }
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto coin = game.In<zk::CItem>("Coin");
    ASSERT_TRUE(inventory && key && coin);
    inventory->AddItem(key);
    inventory->AddItem(coin);
    for (size_t i = 0; i < cases.size(); ++i) {
        const SGoneCase& c = cases[i];
        SCOPED_TRACE(c.what);
        auto action = ActionOf(game, i);
        ASSERT_TRUE(action);
        if (!inventory->HoldsItem(coin)) inventory->AddItem(coin);
        if (inventory->GetItemInHand() != coin) inventory->TakeItemFromBar(coin, 0);
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        game.TakeNotes();
        game.log.Clear();
        EXPECT_EQ(action->FireAction(), c.fires);
        EXPECT_EQ(heard.Heard().size(), c.fires ? 1u : 0u);
        const Lines errors = game.LoggedErrors();
        EXPECT_EQ(errors, *c.error ? Lines{action->GetPath() + c.error} : Lines{});
        EXPECT_EQ(game.TakeNotes(), Lines{}) << "no actions of its own fired";
        EXPECT_FALSE(game.In<CIaUser>("User" + std::to_string(i))->IsNoInput()) << "its owner is left alone";
        if (c.check) c.check(game);
    }
}

void CoinStaysInHand(IaGame& game) {
    EXPECT_EQ(game.In<zk::CInventory>("Inventory")->GetItemInHand(), game.In<zk::CItem>("Coin"));
}

TEST(DeletedReferences, TheItemActionsAnswerAsWithoutTheirObject) {
    RunGoneCases({
        {"use of a deleted item",
         "CUseItemAction",
         "Target",
         "CItem",
         {},
         {},
         {{"Action", "0"}, {"Deactivate Owner", "1"}},
         false,
         ": There is no target set for CUseItemAction",
         CoinStaysInHand},
        {"add of a deleted item",
         "CAddItemAction",
         "Target",
         "CItem",
         {{"Collectable", "1"}},
         {},
         {{"Instant Collect", "1"}},
         false,
         "",
         CoinStaysInHand},
        {"a deleted item into a box",
         "CInsertItemToBox",
         "Item",
         "CItem",
         {},
         {{"ItemBox", "Box"}},
         {},
         false,
         "",
         [](IaGame& game) {
             EXPECT_FALSE(game.In<zk::CItemBox>("Box")->GetInsertedItem());
             CoinStaysInHand(game);
         }},
        {"an item into a deleted box",
         "CInsertItemToBox",
         "ItemBox",
         "CItemBox",
         {},
         {{"Item", "Key"}},
         {},
         false,
         "",
         [](IaGame& game) { EXPECT_TRUE(game.In<zk::CInventory>("Inventory")->HoldsItem(game.In<zk::CItem>("Key"))); }},
        {"the composite state of a deleted item",
         "CSetCompositeItemStateAction",
         "Target",
         "CItem",
         {{"Type", "3"}},
         {},
         {{"State", "4"}},
         false,
         "",
         nullptr},
        // A target that resolves to nothing lets the item in hand go, as the
        // action does without a target.
        {"a drop whose target is deleted",
         "CDropItemAction",
         "Target",
         "CItem",
         {},
         {},
         {},
         true,
         "",
         [](IaGame& game) {
             auto inventory = game.In<zk::CInventory>("Inventory");
             EXPECT_FALSE(inventory->GetItemInHand());
             EXPECT_TRUE(inventory->HoldsItem(game.In<zk::CItem>("Coin"))) << "back in the bar";
         }},
    });
}

TEST(DeletedReferences, TheInventoryWorldActionTakesTheDefaultWorldForADeletedOne) {
    // As for an unset world: the bar leaves the world it was in for the default.
    RunGoneCases({
        {"a deleted world",
         "CSetInventoryWorldAction",
         "World to set",
         "CInventoryWorldDefinition",
         {},
         {},
         {},
         true,
         "",
         [](IaGame& game) { EXPECT_FALSE(game.In<zk::CInventory>("Inventory")->GetInventoryWorld()); }},
    });
}

std::shared_ptr<zk::CItemV2Def> DefinitionIn(IaGame& game, const std::string& owner) {
    std::shared_ptr<zk::CItemV2Instance> held = game.In<zk::CItemV2Owner>(owner)->GetItemInstance();
    return held ? held->GetDefinition() : nullptr;
}

TEST(DeletedReferences, TheSecondItemSystemsActionsAnswerAsWithoutTheirObject) {
    // In order: the bag's slot and the stand are empty until the second and
    // third cases fill them; no item is held.
    RunGoneCases({
        {"an instance of a deleted definition",
         "CCreateItemV2InstanceAction",
         "New Item Definition",
         "CItemV2Def",
         {},
         {{"Item Owner", "Stand"}},
         {},
         false,
         "",
         [](IaGame& game) {
             EXPECT_FALSE(DefinitionIn(game, "Stand"));
             EXPECT_EQ(game.In<zk::CItemV2Def>("Def")->GetCreatedInstances(), 0);
         }},
        // No owner: the definition's inventory takes it, as without "Item Owner".
        {"an instance for a deleted owner",
         "CCreateItemV2InstanceAction",
         "Item Owner",
         "CItemV2Owner",
         {},
         {{"New Item Definition", "Def"}},
         {},
         true,
         "",
         [](IaGame& game) {
             EXPECT_EQ(DefinitionIn(game, "Slot"), game.In<zk::CItemV2Def>("Def"));
             EXPECT_FALSE(DefinitionIn(game, "Stand"));
         }},
        // No place to fly from: it is handed over in place.
        {"an instance flying from a deleted object",
         "CCreateItemV2InstanceAction",
         "Fly From",
         "CWidget",
         {},
         {{"Item Owner", "Stand"}, {"New Item Definition", "Def"}},
         {},
         true,
         "",
         [](IaGame& game) { EXPECT_EQ(DefinitionIn(game, "Stand"), game.In<zk::CItemV2Def>("Def")); }},
        {"a redefinition to a deleted definition",
         "CRedefineItemV2InstanceAction",
         "New Item Definition",
         "CItemV2Def",
         {},
         {{"Item Owner", "Stand"}},
         {},
         false,
         "",
         [](IaGame& game) { EXPECT_EQ(DefinitionIn(game, "Stand"), game.In<zk::CItemV2Def>("Def")); }},
        // Not the item of another owner: with none held there is nothing to redefine.
        {"a redefinition of a deleted owner's item",
         "CRedefineItemV2InstanceAction",
         "Item Owner",
         "CItemV2Owner",
         {},
         {{"New Item Definition", "Other"}},
         {},
         false,
         "",
         [](IaGame& game) {
             EXPECT_EQ(DefinitionIn(game, "Stand"), game.In<zk::CItemV2Def>("Def"));
             EXPECT_EQ(DefinitionIn(game, "Slot"), game.In<zk::CItemV2Def>("Def"));
         }},
    });
}

}  // namespace
}  // namespace iatest
