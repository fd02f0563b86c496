// The add-item action on a played map: the collect request it hands to a
// collectable item carries its switches as flags (0x2 instant, 0x4 from the
// cursor, 0x8 the ordinary way onto the item panel, 0x10 a custom texture;
// the map's item panel, not the bar, takes an item sent the ordinary way);
// an item that cannot be collected is left alone; an item object is picked
// up unless its item cannot be collected.

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

struct SAddCase {
    const char* name;
    bool instant;
    bool fromCursor;
    const char* texture;
    bool collectable;
    uint32_t flags;  // the request's flag word; no request when not collectable
    bool intoBar;    // the ordinary way (0x8) stops at the map's item panel
};

const std::vector<SAddCase> kAddCases = {
    {"ordinary flight", false, false, "", true, 0x8, false},
    {"instant", true, false, "", true, 0x2, true},
    {"from the cursor", false, true, "", true, 0x4, true},
    {"instant from the cursor", true, true, "", true, 0x2 | 0x4, true},
    {"ordinary with a texture", false, false, "Items/pick.png", true, 0x8 | 0x10, false},
    {"instant with a texture", true, false, "Items/pick.png", true, 0x2 | 0x10, true},
    {"from the cursor with a texture", false, true, "Items/pick.png", true, 0x4 | 0x10, true},
    {"not collectable", false, false, "", false, 0, false},
};

TEST(AddItemAction, TheCollectRequestCarriesItsSwitchesAsFlags) {
    IaGame game([](IaMap& map) {
        for (size_t i = 0; i < kAddCases.size(); ++i) {
            const SAddCase& c = kAddCases[i];
            const std::string n = std::to_string(i);
            zk::HierarchyObjectPtr item =
                map.Add("CIaRecordingItem", "Item" + n, nullptr, {{"Collectable", c.collectable ? "1" : "0"}});
            zk::HierarchyObjectPtr user = map.Add("CIaUser", "User" + n);
            zk::HierarchyObjectPtr add = map.Add("CAddItemAction", "OnTest_add", user,
                                                 {{"Instant Collect", c.instant ? "1" : "0"},
                                                  {"Collect From Cursor Position", c.fromCursor ? "1" : "0"},
                                                  {"Custom Pick Tetxure", c.texture}});
            map.Link(add, "Target", item);
            map.Log("OnTest_after", user, "after");
        }
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(inventory);
    for (size_t i = 0; i < kAddCases.size(); ++i) {
        const SAddCase& c = kAddCases[i];
        SCOPED_TRACE(c.name);
        auto item = game.In<CIaRecordingItem>("Item" + std::to_string(i));
        ASSERT_TRUE(item);
        game.Fire("User" + std::to_string(i), "OnTest");
        EXPECT_EQ(item->collects, c.collectable ? 1 : 0);
        EXPECT_EQ(inventory->HoldsItem(item), c.intoBar);
        if (!c.collectable) continue;
        EXPECT_EQ(item->lastRequest.flags, c.flags);
        EXPECT_EQ(item->lastRequest.text, c.texture);
        EXPECT_FALSE(item->lastRequest.objectToHide) << "the action names no object to hide";
        EXPECT_EQ(item->GetObjectState(), c.intoBar ? zk::EItemObjectState::InInventory : zk::EItemObjectState::OnMap);
    }
}

TEST(AddItemAction, AnItemObjectIsPickedUpUnlessItsItemCannotBeCollected) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr stuck = map.Add("CItem", "Stuck", nullptr, {{"Collectable", "0"}});
        zk::HierarchyObjectPtr lamp = map.Add("CIaRecordingItem", "Lamp");
        struct Object {
            const char* name;
            zk::HierarchyObjectPtr item;
        };
        for (const Object& object :
             {Object{"Empty", nullptr}, Object{"Holds Lamp", lamp}, Object{"Holds Stuck", stuck}}) {
            zk::HierarchyObjectPtr scene = map.Add("CItemObject", std::string("Scene ") + object.name);
            if (object.item) map.Link(scene, "Item reference", object.item);
            map.Log("OnPickuping_note", scene, std::string("picking ") + object.name);
            map.Log("OnPickup_note", scene, std::string("picked ") + object.name);
            zk::HierarchyObjectPtr user = map.Add("CIaUser", std::string("User ") + object.name);
            zk::HierarchyObjectPtr add = map.Add("CAddItemAction", "OnTest_add", user, {{"Instant Collect", "1"}});
            map.Link(add, "Target", scene);
        }
    });
    ASSERT_TRUE(game.Entered());
    auto lamp = game.In<CIaRecordingItem>("Lamp");
    ASSERT_TRUE(lamp);
    game.Fire("User Empty", "OnTest");
    EXPECT_EQ(game.TakeNotes(), Lines{}) << "no item: nothing to pick up, no events";
    game.Fire("User Holds Lamp", "OnTest");
    EXPECT_EQ(game.TakeNotes(), (Lines{"picking Holds Lamp", "picked Holds Lamp"}));
    EXPECT_EQ(lamp->collects, 1);
    EXPECT_EQ(lamp->lastRequest.flags, 0x2u) << "the object's instant pick-up";
    EXPECT_EQ(lamp->lastRequest.objectToHide, game.In<zk::CHierarchyObject>("Scene Holds Lamp"));
    game.Fire("User Holds Stuck", "OnTest");
    EXPECT_EQ(game.TakeNotes(), Lines{}) << "an item that cannot be collected keeps its object";
}

TEST(AddItemAction, TheOrdinaryWayShowsTheItemOnTheItemPanel) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr item = map.Add("CItem", "Key");
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User");
        map.Link(map.Add("CAddItemAction", "OnTest_add", user), "Target", item);
    });
    ASSERT_TRUE(game.Entered());
    auto panel = game.In<zk::CNewObjectPanel>("ItemPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShown());
    game.Fire("User", "OnTest");
    EXPECT_TRUE(panel->IsShown());
}

}  // namespace
}  // namespace iatest
