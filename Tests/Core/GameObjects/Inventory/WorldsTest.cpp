// Inventory worlds in a played game (a real map file and its binary twin
// through the real project): the bar's row built on entry, the item logic
// settings with the worlds Day, Night and Dusk, and items listed in some of
// them. Switching worlds parks and restores the items, keeps the item in
// hand and the one under way where they are, and closes the row up; without
// settings or worlds a switch does nothing.

#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worldstest66 {
namespace {

using Strings = std::vector<std::string>;
using World = std::shared_ptr<zk::CInventoryWorldDefinition>;

enum class EWorldsSettings66 { WithWorlds, WithoutWorlds, None };

const std::string& WorldPrefix66() { return zk::inv_names::kInventoryWorldsDefinitions; }

// The map "Level1": the bar "Inventory" with its flight root, the settings
// "ItemLogic" and the items Apple (Day), Bread (Day), Cup (Day and Night)
// and Drum (Day), stocked into the row's first four slots after entry.
class WorldsGame66 {
public:
    explicit WorldsGame66(EWorldsSettings66 settings = EWorldsSettings66::WithWorlds)
        : m_Game([settings](projecttest::MapGameLayout& layout) { LayOut(layout, settings); }) {
        m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
        if (!m_Entered) return;
        bar = m_Game.In<zk::CInventory>("Inventory");
        for (const char* name : {"Apple", "Bread", "Cup", "Drum"}) {
            std::shared_ptr<zk::CItem> item = m_Game.In<zk::CItem>(name);
            std::shared_ptr<zk::CInventorySlot> slot = bar ? bar->FindOrCreateEmptySlot() : nullptr;
            m_Stocked = m_Stocked && item && slot && slot->PutItem(item);
            items[name] = item;
        }
    }
    bool Ready() const { return m_Entered && bar && m_Stocked; }
    World WorldNamed(const std::string& name) const {
        return m_Game.In<zk::CInventoryWorldDefinition>(WorldPrefix66() + "_" + name);
    }
    // The items of the first six slots in row order ("-" for an empty slot).
    Strings Row() const {
        bar->SortSlots();
        Strings row;
        for (int i = 0; i < 6; ++i) {
            auto slot = zk::rtti_pointer_cast<zk::CInventorySlot>(bar->GetSlotAt(i));
            std::shared_ptr<zk::CItem> item = slot ? slot->GetSlotItem() : nullptr;
            row.push_back(item ? item->GetName() : "-");
        }
        return row;
    }
    Strings OutOfScope() const {
        Strings names;
        for (const auto& entry : bar->m_ItemsOutOfScope)
            if (auto item = entry.lock()) names.push_back(item->GetName());
        return names;
    }
    size_t SlotCount() const { return bar->GetSlots().size(); }
    projecttest::MapGame& Game() { return m_Game; }

    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::CInventory> bar;
    std::map<std::string, std::shared_ptr<zk::CItem>> items;

private:
    static void LayOut(projecttest::MapGameLayout& layout, EWorldsSettings66 settings) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        projecttest::FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
        std::shared_ptr<zk::CInventory> bar = projecttest::AddInventoryBar(map, "Inventory", scene);
        ASSERT_TRUE(bar);
        bar->m_ItemFlightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
        std::map<std::string, World> worlds;
        if (settings != EWorldsSettings66::None) {
            auto logic = map.Add<zk::CItemLogicSettings>("ItemLogic", scene);
            if (settings == EWorldsSettings66::WithWorlds)
                for (const char* name : {"Day", "Night", "Dusk"})
                    worlds[name] = map.Add<zk::CInventoryWorldDefinition>(WorldPrefix66() + "_" + name, logic);
        }
        const std::map<std::string, Strings> lists = {
            {"Apple", {"Day"}}, {"Bread", {"Day"}}, {"Cup", {"Day", "Night"}}, {"Drum", {"Day"}}};
        float x = 100.0f;
        for (const auto& [name, listed] : lists) {
            auto item = map.Add<zk::CItem>(name, scene);
            item->SetPosition(zk::vec2{x, 100.0f});
            x += 60.0f;
            item->m_Worlds.clear();
            for (const std::string& world : listed)
                if (worlds.count(world)) item->m_Worlds.emplace_back(worlds[world]);
        }
        map.Save(layout.folder, "level1.morlmap", true);
    }

    projecttest::MapGame m_Game;
    bool m_Entered = false;
    bool m_Stocked = true;
};

TEST(InventoryWorlds66, TheSettingsKnowTheirWorldsAndNewItemsOfferTheDefaultWorld) {
    for (const EWorldsSettings66 settings : {EWorldsSettings66::WithWorlds, EWorldsSettings66::WithoutWorlds}) {
        const bool withWorlds = settings == EWorldsSettings66::WithWorlds;
        SCOPED_TRACE(withWorlds ? "three worlds" : "no world");
        WorldsGame66 game(settings);
        ASSERT_TRUE(game.Ready());
        std::shared_ptr<zk::CItemLogicSettings> live = zk::CItemLogicSettings::GetInstance();
        ASSERT_TRUE(live);
        EXPECT_EQ(live, game.Game().In<zk::CItemLogicSettings>("ItemLogic"));
        EXPECT_EQ(live->HasInventoryWorlds(), withWorlds);
        EXPECT_FALSE(zk::CItemLogicSettings::GetDropItemOnWrongMove());
        // A new item starts with one entry naming no world (the default
        // world) only while worlds are defined.
        zk::CHierarchy* hierarchy = game.bar->GetHierarchyRaw();
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(
            hierarchy->CreateObject(zk::CItem::GetStaticTypeInfo(), "NewItem", hierarchy->GetRoot()));
        auto item = made ? zk::rtti_pointer_cast<zk::CItem>(made->GetSelf()) : nullptr;
        ASSERT_TRUE(item);
        ASSERT_EQ(item->m_Worlds.size(), withWorlds ? 1u : 0u);
        if (withWorlds) EXPECT_FALSE(item->m_Worlds[0].lock());
    }
}

// The switches of one play, in order, each with the row and the parked list
// it leaves.
TEST(InventoryWorlds66, SwitchingWorldsParksAndRestoresTheItemsAsOneTable) {
    WorldsGame66 game;
    ASSERT_TRUE(game.Ready());
    ASSERT_EQ(game.Row(), (Strings{"Apple", "Bread", "Cup", "Drum", "-", "-"}));
    const size_t slots = game.SlotCount();
    struct SStep {
        const char* name;
        const char* world;
        Strings row;
        Strings parked;
        bool cupStays;  // the cup keeps the very slot it had
    };
    const std::vector<SStep> steps = {
        {"a world no item lists empties the bar",
         "Dusk",
         {"-", "-", "-", "-", "-", "-"},
         {"Apple", "Bread", "Cup", "Drum"},
         false},
        {"switching back restores them in order into the first free slots",
         "Day",
         {"Apple", "Bread", "Cup", "Drum", "-", "-"},
         {},
         false},
        {"an item listed in both worlds stays, the row closes up",
         "Night",
         {"Cup", "-", "-", "-", "-", "-"},
         {"Apple", "Bread", "Drum"},
         true},
        {"the same world twice keeps everything in place",
         "Night",
         {"Cup", "-", "-", "-", "-", "-"},
         {"Apple", "Bread", "Drum"},
         true},
        {"back again: the parked items take the free slots behind",
         "Day",
         {"Cup", "Apple", "Bread", "Drum", "-", "-"},
         {},
         true},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        const World world = game.WorldNamed(step.world);
        ASSERT_TRUE(world);
        const std::shared_ptr<zk::CInventorySlot> cupSlot = game.items["Cup"]->GetOwnerSlot();
        const zk::vec2 cupPlace = cupSlot ? cupSlot->GetPosition() : zk::vec2{0.0f, 0.0f};
        game.log.Clear();
        game.bar->SetInventoryWorld(world);
        EXPECT_EQ(game.bar->GetInventoryWorld(), world);
        EXPECT_EQ(game.log.Count(std::string("Inventory World set to ") + world->GetName()), 1u);
        EXPECT_EQ(game.Row(), step.row);
        EXPECT_EQ(game.OutOfScope(), step.parked);
        EXPECT_EQ(game.SlotCount(), slots) << "the slots stay, empty";
        for (const std::string& name : step.parked)
            EXPECT_FALSE(game.items[name]->GetOwnerSlot()) << name << " forgot its slot";
        if (step.cupStays) {
            ASSERT_TRUE(cupSlot);
            EXPECT_EQ(game.items["Cup"]->GetOwnerSlot(), cupSlot);
        }
        if (std::string(step.name).rfind("the same world", 0) == 0) {
            EXPECT_FALSE(cupSlot->IsMoving()) << "nothing had to move";
            EXPECT_EQ(cupSlot->GetPosition().x, cupPlace.x);
        }
        game.Game().Frames(40, 0.05);  // the row glides into place
    }
}

TEST(InventoryWorlds66, CompactingGlidesTheOccupiedSlotsToTheFrontAndTheEmptyOnesBehind) {
    WorldsGame66 game;
    ASSERT_TRUE(game.Ready());
    game.bar->SortSlots();
    std::vector<zk::vec2> places;
    for (int i = 0; i < 4; ++i) places.push_back(game.bar->GetSlotAt(i)->GetTargetPosition());
    std::shared_ptr<zk::CInventorySlot> cupSlot = game.items["Cup"]->GetOwnerSlot();
    std::shared_ptr<zk::CSlotBase> first = game.bar->GetSlotAt(0);
    game.bar->SetInventoryWorld(game.WorldNamed("Night"));
    ASSERT_TRUE(cupSlot->IsMoving()) << "the cup's slot glides to the front";
    EXPECT_FLOAT_EQ(cupSlot->GetTargetPosition().x, places[0].x);
    EXPECT_FLOAT_EQ(first->GetTargetPosition().x, places[1].x) << "the first empty slot takes the next place";
    // Lined up behind the cup's slot before gliding.
    EXPECT_GT(first->GetPosition().x, cupSlot->GetPosition().x);
    game.Game().Frames(40, 0.05);
    EXPECT_FALSE(cupSlot->IsMoving());
    EXPECT_NEAR(cupSlot->GetPosition().x, places[0].x, 0.01f);
    EXPECT_NEAR(first->GetPosition().x, places[1].x, 0.01f);
}

TEST(InventoryWorlds66, TheItemInHandAndTheFlyingItemStayButAreListed) {
    WorldsGame66 game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CItem> drum = game.items["Drum"];
    std::shared_ptr<zk::CItem> bread = game.items["Bread"];
    std::shared_ptr<zk::CInventorySlot> drumSlot = drum->GetOwnerSlot();
    std::shared_ptr<zk::CInventorySlot> breadSlot = bread->GetOwnerSlot();
    game.bar->TakeItemFromBar(drum, 0);
    ASSERT_EQ(game.bar->GetItemInHand(), drum);
    game.bar->FlyItemToSlot(bread, zk::SItemCollectRequest{});
    ASSERT_TRUE(bread->IsFlying());

    game.bar->SetInventoryWorld(game.WorldNamed("Night"));
    EXPECT_EQ(game.bar->GetItemInHand(), drum) << "the hand keeps its item";
    EXPECT_EQ(drum->GetOwnerSlot(), drumSlot);
    EXPECT_EQ(drumSlot->GetSlotItem(), drum);
    EXPECT_EQ(bread->GetOwnerSlot(), breadSlot) << "the flight still lands in its slot";
    EXPECT_EQ(breadSlot->GetSlotItem(), bread);
    EXPECT_FALSE(game.items["Apple"]->GetOwnerSlot());
    EXPECT_EQ(game.OutOfScope(), (Strings{"Apple", "Bread", "Drum"}));
    // Listed once, however often it is switched while held.
    game.bar->SetInventoryWorld(game.WorldNamed("Dusk"));
    EXPECT_EQ(game.OutOfScope(), (Strings{"Bread", "Cup", "Drum", "Apple"}));
    EXPECT_EQ(game.bar->GetItemInHand(), drum);
}

TEST(InventoryWorlds66, WithoutSettingsOrWorldsASwitchDoesNothing) {
    for (const EWorldsSettings66 settings : {EWorldsSettings66::None, EWorldsSettings66::WithoutWorlds}) {
        SCOPED_TRACE(settings == EWorldsSettings66::None ? "no settings" : "settings without worlds");
        WorldsGame66 game(settings);
        ASSERT_TRUE(game.Ready());
        // A world defined outside the settings counts for nothing either.
        zk::CHierarchy* hierarchy = game.bar->GetHierarchyRaw();
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(
            hierarchy->CreateObject(zk::CInventoryWorldDefinition::GetStaticTypeInfo(), "Stray", hierarchy->GetRoot()));
        auto stray = made ? zk::rtti_pointer_cast<zk::CInventoryWorldDefinition>(made->GetSelf()) : nullptr;
        ASSERT_TRUE(stray);
        game.log.Clear();
        game.bar->SetInventoryWorld(stray);
        EXPECT_FALSE(game.bar->GetInventoryWorld());
        EXPECT_EQ(game.Row(), (Strings{"Apple", "Bread", "Cup", "Drum", "-", "-"}));
        EXPECT_TRUE(game.OutOfScope().empty());
        EXPECT_TRUE(game.log.Entries().empty()) << "nothing is logged";
    }
}

}  // namespace
}  // namespace worldstest66
