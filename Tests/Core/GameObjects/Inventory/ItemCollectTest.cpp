// Collecting an item from its location in a played game: the collect
// request's flags, a refused collect that leaves everything as it was, the
// cheat collect, and what a flight's start and end do to the item (pending
// instances, the dock particle once, the slot refresh, the events).

#include "Tests/Core/GameObjects/Inventory/ItemWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using CollectLines = std::vector<std::string>;
using zk::EItemObjectState;
using zk::EItemType;
using zk::SItemCollectRequest;

// An item with a note under each event the collect can fire.
void LayOutNotedItem(ItemMap& map, const std::string& name) {
    auto item = map.Add<zk::CItem>(name);
    for (const char* event : {"OnFlightStart", "OnFlightEnd", "OnPickedFromLocation"})
        map.Note(std::string(event) + "_note", item, event);
    map.Add<zk::CPanel>(name + " Place");
}

struct SCollectFlagRow {
    const char* what;
    uint32_t flags;
    bool itemPanel;
    CollectLines notes;    // as the collect returns
    CollectLines landing;  // when the flight it started has landed
    bool inSlot;
    bool panelShown;
};

TEST(ItemCollect, TheRequestsFlagsChooseHowTheItemReachesTheBar) {
    const std::vector<SCollectFlagRow> rows = {
        {"at once (2)",
         SItemCollectRequest::kInstant,
         false,
         {"OnFlightStart", "OnFlightEnd", "OnPickedFromLocation"},
         {},
         true,
         false},
        {"from the pointer (4): the bar's slot flight",
         SItemCollectRequest::kFromCursor,
         false,
         {"OnFlightStart", "OnPickedFromLocation"},
         {"OnFlightEnd"},
         true,
         false},
        {"the pointer wins over at once (4 and 2)",
         SItemCollectRequest::kFromCursor | SItemCollectRequest::kInstant,
         false,
         {"OnFlightStart", "OnPickedFromLocation"},
         {"OnFlightEnd"},
         true,
         false},
        {"on the item panel (8)",
         SItemCollectRequest::kShowOnItemPanel | SItemCollectRequest::kInstant,
         true,
         {"OnPickedFromLocation"},
         {},
         false,
         true},
        {"item panel asked, none there (8)",
         SItemCollectRequest::kShowOnItemPanel | SItemCollectRequest::kInstant,
         false,
         {"OnFlightStart", "OnFlightEnd", "OnPickedFromLocation"},
         {},
         true,
         false},
        {"a flight texture (16): the bar's collect flight",
         SItemCollectRequest::kFlightTexture,
         false,
         {"OnFlightStart", "OnPickedFromLocation"},
         {"OnFlightEnd"},
         true,
         false},
        {"no flag: the bar's collect flight",
         0,
         false,
         {"OnFlightStart", "OnPickedFromLocation"},
         {"OnFlightEnd"},
         true,
         false},
    };
    for (const SCollectFlagRow& row : rows) {
        SCOPED_TRACE(row.what);
        ItemGameOptions options;
        options.itemPanel = row.itemPanel;
        ItemGame game([](ItemMap& map) { LayOutNotedItem(map, "Key"); }, options);
        ASSERT_TRUE(game.Entered());
        auto key = game.In<zk::CItem>("Key");
        auto place = game.In<zk::CPanel>("Key Place");
        ASSERT_TRUE(key && place);
        game.TakeNotes();
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(key, {"OnPickedFromLocation"}));
        SItemCollectRequest request;
        request.flags = row.flags;
        request.objectToHide = place;
        request.text = "flight.png";
        EXPECT_TRUE(key->Collect(request));
        EXPECT_EQ(game.TakeNotes(), row.notes);
        EXPECT_EQ(heard.Heard(), CollectLines{"Key.OnPickedFromLocation"});
        EXPECT_EQ(key->IsInSlot(), row.inSlot);
        if (row.inSlot) EXPECT_EQ(key->GetObjectState(), EItemObjectState::InInventory);
        EXPECT_TRUE(place->IsVisible()) << "a collectable item leaves hiding its object to the flight";
        EXPECT_EQ(key->IsFlying(), !row.landing.empty()) << "a flight lands frames later";
        for (int frame = 0; frame < 400 && key->IsFlying(); ++frame) game.Game().Frames(1);
        EXPECT_FALSE(key->IsFlying()) << "every flight start was ended";
        EXPECT_EQ(game.TakeNotes(), row.landing);
        if (auto panel = game.Game().In<zk::CNewObjectPanel>("ItemPanel")) EXPECT_EQ(panel->IsShown(), row.panelShown);
    }
}

TEST(ItemCollect, ARefusedCollectLeavesTheObjectOnTheMapAndReportsNothing) {
    // A bar without slots has no empty slot and no template to make one.
    ItemGameOptions slotless;
    slotless.designerSlots = false;
    ItemGame game(
        [](ItemMap& map) {
            LayOutNotedItem(map, "Third");
            auto gone = map.Add<zk::CItem>("Gone");
            gone->m_ObjectState = static_cast<int32_t>(EItemObjectState::Gone);
            map.Note("OnPickedFromLocation_note", gone, "gone picked");
        },
        slotless);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto third = game.In<zk::CItem>("Third");
    auto gone = game.In<zk::CItem>("Gone");
    auto place = game.In<zk::CPanel>("Third Place");
    ASSERT_TRUE(inventory && third && gone && place);
    EXPECT_TRUE(inventory->GetSlots().empty());
    EXPECT_FALSE(inventory->GetRefSlot());
    game.TakeNotes();
    for (uint32_t flags : {0u, SItemCollectRequest::kInstant, SItemCollectRequest::kFromCursor}) {
        SCOPED_TRACE(flags);
        SItemCollectRequest request;
        request.flags = flags;
        request.objectToHide = place;
        EXPECT_FALSE(third->Collect(request));
        EXPECT_EQ(game.TakeNotes(), CollectLines{}) << "no event of a collection";
        EXPECT_EQ(third->GetObjectState(), EItemObjectState::OnMap);
        EXPECT_FALSE(third->IsInSlot());
        EXPECT_FALSE(third->IsFlying());
        EXPECT_TRUE(place->IsVisible());
    }
    SItemCollectRequest instant;
    instant.flags = SItemCollectRequest::kInstant;
    EXPECT_FALSE(gone->Collect(instant)) << "a used-up item is never collected again";
    EXPECT_EQ(game.TakeNotes(), CollectLines{});
    EXPECT_EQ(gone->GetObjectState(), EItemObjectState::Gone);
}

TEST(ItemCollect, WithoutABarNothingIsCollected) {
    projecttest::MapGame game([](projecttest::MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        projecttest::FileBuilder file;
        file.Add<zk::CItem>("Key", file.Add<zk::CPanel>("Level1Scene"));
        file.Save(layout.folder, "level1.morlmap");
    });
    ASSERT_TRUE(game.Enter("Level1"));
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    SItemCollectRequest instant;
    instant.flags = SItemCollectRequest::kInstant;
    EXPECT_FALSE(key->Collect(instant));
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::OnMap);
}

TEST(ItemCollect, TheCheatCollectsAPartsItemOnePartShortAndOnlyWithCheatsOn) {
    ItemGame game([](ItemMap& map) {
        auto gear = map.Add<zk::CItem>("Gear");
        gear->m_Type = static_cast<int32_t>(EItemType::Parts);
        gear->m_PartsNeeded = 4;
        gear->m_InstancesCollected = 1;
        gear->m_InstancesLeft = 3;
        auto done = map.Add<zk::CItem>("Done");
        done->m_Type = static_cast<int32_t>(EItemType::Parts);
        done->m_PartsNeeded = 2;
        done->m_InstancesCollected = 2;
    });
    ASSERT_TRUE(game.Entered());
    auto gear = game.In<zk::CItem>("Gear");
    auto done = game.In<zk::CItem>("Done");
    ASSERT_TRUE(gear && done);
    const bool cheats = zk::AreCheatsEnabled();
    zk::SetCheatsEnabled(false);
    gear->CheatCollect();
    EXPECT_EQ(gear->GetInstancesCollected(), 1);
    EXPECT_FALSE(gear->IsInSlot()) << "cheats are off";
    zk::SetCheatsEnabled(true);
    gear->CheatCollect();
    // One part short; the collection's landing adds the last. The cheat has
    // already counted the world's parts as gone, and the landing takes one
    // more from "instances left", as every collected part does.
    EXPECT_EQ(gear->GetInstancesCollected(), 4);
    EXPECT_EQ(gear->GetInstancesLeft(), -1);
    EXPECT_TRUE(gear->IsComplete());
    EXPECT_TRUE(gear->IsInSlot());
    done->CheatCollect();
    EXPECT_FALSE(done->IsInSlot()) << "nothing missing: nothing to collect";
    zk::SetCheatsEnabled(cheats);
}

TEST(ItemFlight, AFlightEndCountsThePendingInstanceAndSpawnsTheDockParticleOnce) {
    ItemGame game([](ItemMap& map) {
        auto coins = map.Add<zk::CItem>("Coins");
        coins->m_Type = static_cast<int32_t>(EItemType::Multiple);
        coins->m_PartsNeeded = 5;
        coins->m_InstancesLeft = 3;
        map.Note("OnItemCounterChange_note", coins, "counter");
        map.Note("OnFlightEnd_note", coins, "landed");
    });
    ASSERT_TRUE(game.Entered());
    auto coins = game.In<zk::CItem>("Coins");
    auto slot = game.In<zk::CInventorySlot>("Slot1");
    ASSERT_TRUE(coins && slot);
    game.TakeNotes();

    coins->AddPendingUse();
    coins->OnFlightStart();
    EXPECT_TRUE(coins->IsFlying());
    coins->OnFlightEnd();
    EXPECT_EQ(game.TakeNotes(), (CollectLines{"counter", "landed"}));
    EXPECT_EQ(coins->GetInstancesCollected(), 1);
    EXPECT_EQ(coins->GetInstancesLeft(), 2);
    EXPECT_EQ(coins->GetPendingUses(), 0);
    EXPECT_FALSE(coins->m_DockParticleSpawned) << "on the map: no slot to dock in";

    ASSERT_TRUE(slot->PutItem(coins));
    coins->OnFlightStart();
    coins->OnFlightEnd();
    EXPECT_EQ(game.TakeNotes(), CollectLines{"landed"}) << "no instance was pending";
    EXPECT_TRUE(coins->m_DockParticleSpawned);
    EXPECT_EQ(coins->GetInstancesCollected(), 1);

    coins->m_DockParticleSpawned = false;
    coins->SetOwnerSlot(nullptr);
    coins->SpawnDockParticle();
    EXPECT_FALSE(coins->m_DockParticleSpawned) << "without a slot nothing is spawned";
    coins->OnFlightEnd();
    EXPECT_FALSE(coins->IsFlying()) << "an unmatched end leaves the count at 0";
    coins->OnFlightStart();
    EXPECT_TRUE(coins->IsFlying());
}

TEST(ItemFlight, AReturnToTheMapFiresItsEventsUnlessTheItemIsGone) {
    ItemGame game([](ItemMap& map) {
        auto key = map.Add<zk::CItem>("Key");
        map.Note("OnReturnedToMap_note", key, "returned");
    });
    ASSERT_TRUE(game.Entered());
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    game.TakeNotes();
    key->OnReturnedToMap();
    EXPECT_EQ(game.TakeNotes(), CollectLines{"returned"});
    key->SetObjectState(EItemObjectState::Gone);
    key->OnReturnedToMap();
    EXPECT_EQ(game.TakeNotes(), CollectLines{}) << "a used-up item fires nothing";
}

TEST(ItemFlight, TheHolderHearsOfTheFlightEndAndTheReturnByName) {
    ItemGame game([](ItemMap& map) {
        auto holder = map.Add<CItemHolderProbe>("Pedestal");
        auto key = map.Add<zk::CItem>("Key");
        key->m_OwnerSlot = holder;
        auto lamp = map.Add<zk::CItem>("Lamp");
        auto plain = map.Add<zk::CGameObject>("Plain");
        lamp->m_OwnerSlot = plain;
    });
    ASSERT_TRUE(game.Entered());
    auto holder = game.In<CItemHolderProbe>("Pedestal");
    auto key = game.In<zk::CItem>("Key");
    auto lamp = game.In<zk::CItem>("Lamp");
    ASSERT_TRUE(holder && key && lamp);
    key->OnFlightStart();
    key->OnFlightEnd();
    EXPECT_EQ(holder->calls, CollectLines{"ItemFlightEnd Key"}) << "on the map, the holder still hears of it";
    key->OnReturnedToMap();
    EXPECT_EQ(holder->calls, (CollectLines{"ItemFlightEnd Key", "ItemFlightEnd Key", "ItemReturnedToMap Key"}));
    lamp->OnFlightEnd();
    lamp->OnReturnedToMap();
    EXPECT_FALSE(lamp->IsFlying()) << "a holder without the calls is skipped";
}

}  // namespace
}  // namespace itemtest
