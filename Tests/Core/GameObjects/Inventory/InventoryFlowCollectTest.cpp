// Collecting items into the bar end to end in a played game: an item
// object picked up flies from the object through the pause point into the
// first empty slot of the bar's row, with its events in order, the trail
// and the dock particle, the slot showing the icon; the collect request's
// flags as one table; refused collects that leave everything as it was; an
// item destroyed while it flies.

#include "Tests/Core/GameObjects/Inventory/InventoryFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flowtest65 {
namespace {

using FlowLines65 = std::vector<std::string>;
using zk::EItemObjectState;
using zk::SItemCollectRequest;
using zk::vec2;

constexpr char kFirstFlight65[] = "____ITEM__FLIGHT__0__";
constexpr float kFlowTol65 = 1e-3f;

TEST(InventoryFlowCollect, APickedUpItemFliesFromItsObjectThroughThePausePointIntoTheFirstEmptySlot) {
    FlowGame play;
    ASSERT_TRUE(play.Entered());
    auto bar = play.Bar();
    auto item = play.Item(0);
    auto object = play.In<zk::CItemObject>("Item0Object");
    ASSERT_TRUE(bar && item && object);
    ASSERT_EQ(bar->GetSlots().size(), static_cast<size_t>(zk::CInventoryBase::kRowSlotCount))
        << "the row is built from the designer slot";
    auto first = play.Slot(0);
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->HasItem());
    play.TakeNotes();

    ASSERT_TRUE(object->PickUp(false));
    EXPECT_EQ(play.TakeNotes(),
              (FlowLines65{"OnPickuping", "OnCollected", "OnFlightStart", "OnPickedFromLocation", "OnPickup"}));
    EXPECT_EQ(item->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_EQ(item->GetOwnerSlot(), first) << "the first empty slot of the row";
    EXPECT_EQ(first->GetSlotItem(), item);
    ASSERT_TRUE(first->GetDisplayPanel());
    EXPECT_EQ(first->GetDisplayPanel()->GetTextureName(), "Item0_icon.png");
    EXPECT_TRUE(item->IsFlying());

    auto flight = play.Flight(kFirstFlight65);
    ASSERT_TRUE(flight) << "the flight under the bar's flight root";
    EXPECT_EQ(flight->GetItem(), item);
    EXPECT_NEAR(flight->GetPositionAbsolute().x, object->GetPositionAbsolute().x, kFlowTol65) << "from the object";
    EXPECT_NEAR(flight->GetPositionAbsolute().y, object->GetPositionAbsolute().y, kFlowTol65);
    EXPECT_NEAR(flight->GetRotation(), 0.5f, 1e-5f) << "turned as the object's start rotation";
    EXPECT_NEAR(object->GetRotation(), 0.25f, 1e-5f) << "the object keeps its own rotation";
    ASSERT_EQ(flight->GetWaypoints().size(), 2u) << "the pause point, then the slot";
    const vec2 pauseAt = play.In<zk::CWidget>("PausePoint")->GetPositionAbsolute();
    EXPECT_NEAR(flight->GetCurvePoints()[2].x, pauseAt.x, kFlowTol65);
    EXPECT_NEAR(flight->GetCurvePoints()[2].y, pauseAt.y, kFlowTol65);
    EXPECT_EQ(flight->GetWaypoints()[1].object.lock(), first);
    ASSERT_TRUE(flight->GetParticle()) << "the trail";
    EXPECT_NE(flight->GetParticle(), play.In<zk::CParticleEffect2D>("Trail"));
    EXPECT_TRUE(DockParticlesOf(first).empty()) << "no dock particle before the item arrives";

    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(flight, {"OnFinished"}));
    std::weak_ptr<zk::CItemFlight> watch = flight;
    flight.reset();
    play.Game().Frames(3, 0.05);
    EXPECT_FALSE(watch.expired()) << "a flight takes frames";
    EXPECT_TRUE(play.TakeNotes().empty());
    ASSERT_TRUE(play.FinishFlights());
    EXPECT_EQ(play.TakeNotes(), FlowLines65{"OnFlightEnd"});
    EXPECT_EQ(heard.Heard(), FlowLines65{std::string(kFirstFlight65) + ".OnFinished"});

    EXPECT_FALSE(item->IsFlying());
    EXPECT_EQ(item->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_EQ(first->GetDisplayPanel()->GetTextureName(), "Item0_icon.png");
    const FlowLines65 docks = DockParticlesOf(first);
    ASSERT_EQ(docks.size(), 1u) << "one dock particle under the slot";
    EXPECT_TRUE(item->m_DockParticleSpawned);
    auto root = play.In<zk::CWidget>("FlightRoot");
    EXPECT_TRUE(root->FindChild(std::string(kFirstFlight65) + "__particle")) << "the trail outlives its flight";
}

// One collect request on Item1 taken from Item0Object's place (or from no
// object) in a fresh game, and what it does at once and after the frames.
struct SFlowFlagRow65 {
    const char* what;
    uint32_t flags;
    bool fromObject;
    bool itemPanel;
    FlowLines65 atOnce;      // the notes of the collect itself
    int waypoints;           // of the flight under the root; 0: no flight
    vec2 start;              // where the flight starts
    std::string picture;     // the flight's picture
    FlowLines65 afterwards;  // the notes of the frames that follow
    bool inSlot;
};

TEST(InventoryFlowCollect, TheRequestsFlagsChooseTheWayIntoTheBar) {
    const FlowLines65 started = {"OnCollected", "OnFlightStart", "OnPickedFromLocation"};
    // A start taken from the object is its place on screen; (-1, -1)
    // stands for it in the table.
    const vec2 objectAt{-1.0f, -1.0f};
    const vec2 corner{0.0f, 768.0f};
    const std::vector<SFlowFlagRow65> rows = {
        {"none: the collect flight", 0, true, false, started, 2, objectAt, "", {"OnFlightEnd"}, true},
        {"none, no object: from the bottom left", 0, false, false, started, 2, corner, "", {"OnFlightEnd"}, true},
        {"2: no flight, start and end at once",
         SItemCollectRequest::kInstant,
         true,
         false,
         {"OnCollected", "OnFlightStart", "OnFlightEnd", "OnPickedFromLocation"},
         0,
         {},
         "",
         {},
         true},
        {"4: the single-stop flight",
         SItemCollectRequest::kFromCursor,
         true,
         false,
         started,
         1,
         {},
         "",
         {"OnFlightEnd"},
         true},
        {"8: the item panel's route",
         SItemCollectRequest::kShowOnItemPanel,
         true,
         true,
         {"OnPickedFromLocation"},
         0,
         {},
         "",
         {},
         false},
        {"8 without a panel: the collect flight",
         SItemCollectRequest::kShowOnItemPanel,
         true,
         false,
         started,
         2,
         objectAt,
         "",
         {"OnFlightEnd"},
         true},
        {"16: the request's text as the picture",
         SItemCollectRequest::kFlightTexture,
         true,
         false,
         started,
         2,
         objectAt,
         "flying65.png",
         {"OnFlightEnd"},
         true},
    };
    for (const SFlowFlagRow65& row : rows) {
        SCOPED_TRACE(row.what);
        FlowGame play;
        ASSERT_TRUE(play.Entered());
        auto bar = play.Bar();
        auto item = play.Item(1);
        auto panel = play.In<zk::CNewObjectPanel>("ItemPanel");
        ASSERT_TRUE(bar && item && panel);
        if (row.itemPanel) bar->m_ItemPanel = panel;
        SItemCollectRequest request;
        request.flags = row.flags;
        if (row.fromObject) request.objectToHide = play.In<zk::CItemObject>("Item0Object");
        request.text = "flying65.png";
        play.TakeNotes();
        ASSERT_TRUE(item->Collect(request));
        EXPECT_EQ(play.TakeNotes(), row.atOnce);
        EXPECT_EQ(play.FlightCount(), row.waypoints > 0 ? 1 : 0);
        if (row.waypoints > 0) {
            auto flight = play.Flight(kFirstFlight65);
            ASSERT_TRUE(flight);
            EXPECT_EQ(flight->GetItem(), item);
            EXPECT_EQ(flight->GetWaypoints().size(), static_cast<size_t>(row.waypoints));
            if (row.waypoints == 2) {
                const vec2 start =
                    row.fromObject ? play.In<zk::CItemObject>("Item0Object")->GetPositionAbsolute() : row.start;
                EXPECT_NEAR(flight->GetPositionAbsolute().x, start.x, kFlowTol65);
                EXPECT_NEAR(flight->GetPositionAbsolute().y, start.y, kFlowTol65);
            }
            EXPECT_EQ(flight->GetTextureName(), row.picture.empty() ? item->GetTextureName() : row.picture);
        }
        EXPECT_EQ(panel->IsShown(), row.itemPanel) << "the panel is shown on its route only";
        ASSERT_TRUE(play.FinishFlights());
        EXPECT_EQ(play.TakeNotes(), row.afterwards);
        EXPECT_EQ(item->GetOwnerSlot() == play.Slot(0), row.inSlot);
        EXPECT_EQ(item->GetObjectState(), row.inSlot ? EItemObjectState::InInventory : EItemObjectState::OnMap);
        EXPECT_FALSE(item->IsFlying());
        EXPECT_EQ(DockParticlesOf(play.Slot(0)).size(), row.inSlot ? 1u : 0u);
    }
}

TEST(InventoryFlowCollect, ARefusedCollectLeavesTheObjectOnTheMapAndReportsNothing) {
    struct SRefusal65 {
        const char* what;
        bool bar;
        EItemObjectState state;
    };
    const SRefusal65 refusals[] = {
        {"an item that is gone", true, EItemObjectState::Gone},
        {"no inventory", false, EItemObjectState::OnMap},
    };
    for (const SRefusal65& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        SFlowOptions options;
        options.bar = refusal.bar;
        FlowGame play(options);
        ASSERT_TRUE(play.Entered());
        auto item = play.Item(0);
        auto object = play.In<zk::CItemObject>("Item0Object");
        ASSERT_TRUE(item && object);
        item->SetObjectState(refusal.state);
        play.TakeNotes();
        EXPECT_FALSE(object->PickUp(false));
        EXPECT_EQ(play.TakeNotes(), FlowLines65{"OnPickuping"}) << "no collect, no \"OnPickup\"";
        EXPECT_TRUE(object->IsVisible()) << "the object stays on the map";
        EXPECT_EQ(item->GetObjectState(), refusal.state);
        EXPECT_FALSE(item->GetOwnerSlot());
        EXPECT_EQ(play.FlightCount(), 0);
        SItemCollectRequest request;
        request.flags = SItemCollectRequest::kInstant;
        EXPECT_FALSE(item->Collect(request));
        EXPECT_TRUE(play.TakeNotes().empty());
        if (auto bar = play.Bar()) EXPECT_FALSE(play.Slot(0)->HasItem());
    }
}

TEST(InventoryFlowCollect, AnItemDestroyedWhileItFliesTakesItsFlightWithItAndNeverArrives) {
    FlowGame play;
    ASSERT_TRUE(play.Entered());
    auto item = play.Item(0);
    ASSERT_TRUE(item && play.In<zk::CItemObject>("Item0Object")->PickUp(false));
    auto flight = play.Flight(kFirstFlight65);
    ASSERT_TRUE(flight);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(flight, {"OnFinished"}));
    std::weak_ptr<zk::CItemFlight> watch = flight;
    flight.reset();
    play.Game().Frames(2, 0.05);
    ASSERT_FALSE(watch.expired());
    play.TakeNotes();
    item->GetOwnerHierarchy()->DestroyObject(item->GetObjectSelf());
    item.reset();
    play.Game().Frames(1, 0.05);
    EXPECT_TRUE(watch.expired()) << "the flight is removed";
    EXPECT_EQ(play.FlightCount(), 0);
    EXPECT_TRUE(play.TakeNotes().empty()) << "no \"OnFlightEnd\"";
    EXPECT_TRUE(heard.Heard().empty()) << "no \"OnFinished\"";
    EXPECT_TRUE(DockParticlesOf(play.Slot(0)).empty());
}

}  // namespace
}  // namespace flowtest65
