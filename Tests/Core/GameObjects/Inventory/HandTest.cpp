// The item in hand on a real map file (XML and its binary twin) through the
// real project: taking a bar item by drag, grab and gamepad with its events,
// the locked bar, the swap of two bar items and the unfinished composite
// item; grabbing, exchanging and letting go of static items; the drop back
// into the slot with its flight, or to the owner on the scene; using an item
// up; handing it to a box; the hand restored on entering; the gamepad
// declaration; a drop flight whose item goes away.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace handtest66 {
namespace {

using namespace projecttest;
using zk::vec2;
using HandHeard66 = std::vector<std::string>;
using State66 = zk::EItemObjectState;

constexpr int kHandSlots66 = 3;
// The prefix of the notes the map's actions log.
constexpr const char kNote66[] = "hand66: ";

// An action under the owner for the event that logs "hand66: <text>".
void AddNote66(FileBuilder& map, const zk::HierarchyObjectPtr& owner, const std::string& event,
               const std::string& text) {
    zk::HierarchyObjectPtr note = map.Get()->CreateObject("CLogDebugInfoAction", event + "_hand66", owner);
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(note);
    std::shared_ptr<zk::IProperty> property = held ? held->GetPropertyByName("Log text") : nullptr;
    EXPECT_TRUE(property && property->SetString(kNote66 + text)) << event;
}

// Level1Scene: the bar "Inventory" with its flight roots and three slots at
// y = 700 (HandSlot0 holds Key, HandSlot1 Coin; with restore set, Coin is
// stored as taken out), the unfinished composite item Puzzle in HandSlot2,
// the static item Lamp of the item object LampSpot at (300, 200), the static
// item Vase that skips its flight, and the notes of the hand's events.
void LayOutHand66(MapGameLayout& layout, bool twin, bool restore) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "hand66.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto bar = map.Add<zk::CInventory>("Inventory", scene);
    bar->m_ItemFlightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
    bar->m_StaticItemFlightRoot = map.Add<zk::CWidget>("StaticRoot", scene);
    std::vector<std::shared_ptr<zk::CInventorySlot>> slots;
    for (int i = 0; i < kHandSlots66; ++i) {
        auto slot = map.Add<zk::CInventorySlot>("HandSlot" + std::to_string(i), bar);
        slot->SetPosition(vec2{100.0f + 80.0f * static_cast<float>(i), 700.0f});
        slot->SetWidth(64.0f);
        slot->SetHeight(64.0f);
        slots.push_back(slot);
    }
    const char* names[] = {"Key", "Coin", "Puzzle"};
    for (int i = 0; i < kHandSlots66; ++i) {
        auto item = map.Add<zk::CItem>(names[i], scene);
        item->SetPosition(vec2{50.0f, 50.0f});
        slots[i]->m_Item = item;
        item->SetOwnerSlot(slots[i]);
        item->m_ObjectState = static_cast<int32_t>(restore && i == 1 ? State66::TakenOut : State66::InInventory);
        if (i != 2) continue;
        item->m_Type = static_cast<int32_t>(zk::EItemType::Composite);
        for (const char* stage : {"Loose", "Fixed"})
            map.Add<zk::CCompositeItemState>(std::string("Composite Item States_") + stage, item)->m_StateName = stage;
    }
    auto spot = map.Add<zk::CItemObject>("LampSpot", scene);
    spot->SetPosition(vec2{300.0f, 200.0f});
    for (const char* name : {"Lamp", "Vase"}) {
        auto item = map.Add<zk::CItem>(name, scene);
        item->m_Collectable = false;
        for (const char* event : {"OnFlightStart", "OnFlightEnd", "OnReturnedToMap"})
            AddNote66(map, item, event, std::string(name) + " " + event);
    }
    auto lamp = FindAs<zk::CItem>(map.Get(), "Lamp");
    lamp->m_ItemObject = spot;
    lamp->m_OwnerSlot = spot;
    FindAs<zk::CItem>(map.Get(), "Vase")->m_SkipFlyAnimation = true;
    // The bar declares no "OnItemDrop" event of its own: its drop actions
    // come from data that names them, which this map has none of.
    for (const char* event : {"OnItemDropToInv", "OnItemPickFromInv"})
        AddNote66(map, bar, event, std::string("bar ") + event);
    AddNote66(map, FindAs<zk::CItem>(map.Get(), "Key"), "OnItemDrop", "Key OnItemDrop");
    map.Save(layout.folder, "hand66.morlmap", twin);
}

class HandGame66 {
public:
    explicit HandGame66(bool twin = false, bool restore = false)
        : game([=](MapGameLayout& layout) { LayOutHand66(layout, twin, restore); }) {
        entered = static_cast<bool>(game.Enter("Level1"));
        bar = game.In<zk::CInventory>("Inventory");
        for (int i = 0; i < kHandSlots66; ++i)
            slots.push_back(game.In<zk::CInventorySlot>("HandSlot" + std::to_string(i)));
        key = Item("Key");
        coin = Item("Coin");
        lamp = Item("Lamp");
        vase = Item("Vase");
    }
    bool Ready() const {
        return entered && bar && zk::CInventory::GetInstance() == bar && slots[0] && slots[1] && slots[2] && key &&
               coin && lamp && vase;
    }
    std::shared_ptr<zk::CItem> Item(const std::string& name) const { return game.In<zk::CItem>(name); }
    std::shared_ptr<zk::CWidget> Root(const std::string& name) const { return game.In<zk::CWidget>(name); }
    // The notes the map's actions logged since the last call, in order.
    HandHeard66 Notes() {
        HandHeard66 notes;
        for (const std::string& message : log.Messages('m'))
            if (message.rfind(kNote66, 0) == 0) notes.push_back(message.substr(sizeof(kNote66) - 1));
        log.Clear();
        return notes;
    }
    // The flights under a root, by name.
    std::vector<std::shared_ptr<zk::CItemFlight>> Flights(const std::string& root) const {
        std::vector<std::shared_ptr<zk::CItemFlight>> flights;
        if (std::shared_ptr<zk::CWidget> holder = Root(root))
            for (zk::CHierarchyObject* child : holder->GetChildren())
                if (auto flight = child ? zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf()) : nullptr)
                    flights.push_back(flight);
        return flights;
    }
    // Whether the slot is the bar's last child.
    bool IsLastChild(const std::shared_ptr<zk::CInventorySlot>& slot) const {
        return !bar->GetChildren().empty() && bar->GetChildren().back() == slot.get();
    }

    LogCapture log;
    MapGame game;
    bool entered = false;
    std::shared_ptr<zk::CInventory> bar;
    std::vector<std::shared_ptr<zk::CInventorySlot>> slots;
    std::shared_ptr<zk::CItem> key, coin, lamp, vase;
};

// --- Taking from the bar ---

TEST(HandTake66, AnItemLeavesItsSlotByDragGrabAndGamepadWithItsEvents) {
    struct TakeCase {
        const char* name;
        int cursorState;
    };
    const TakeCase cases[] = {{"a mouse drag", 0}, {"a mouse grab", 1}, {"another drag", 2}, {"the gamepad", 4}};
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandGame66 play;
        ASSERT_TRUE(play.Ready());
        TriggerLog heard;
        heard.Listen(play.bar, {"OnItemPickFromInv"});
        heard.Listen(play.slots[0], {"OnSelectItem"});
        play.Notes();
        play.bar->TakeItemFromBar(play.key, c.cursorState);
        EXPECT_EQ(play.bar->GetItemInHand(), play.key);
        EXPECT_EQ(play.bar->GetSourceSlot(), play.slots[0]);
        EXPECT_EQ(play.slots[0]->GetSlotItem(), play.key) << "the slot keeps it while it is held";
        EXPECT_EQ(play.key->GetObjectState(), State66::TakenOut);
        EXPECT_EQ(play.bar->GetItemCursorState(), c.cursorState);
        EXPECT_EQ(heard.Heard(), (HandHeard66{"HandSlot0.OnSelectItem", "Inventory.OnItemPickFromInv"}));
        EXPECT_EQ(play.Notes(), HandHeard66{"bar OnItemPickFromInv"});
        EXPECT_TRUE(play.IsLastChild(play.slots[0])) << "drawn over the bar's other children";
        EXPECT_FALSE(play.bar->CanAutoHide()) << "the bar stays open while its item is held";
    }
}

TEST(HandTake66, TheSlotsUseAndGamepadSelectTakeTheItem) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    play.bar->SetItemCursorState(zk::CInventory::kCursorOtherDrag);
    play.slots[1]->UseObject(true);
    EXPECT_EQ(play.bar->GetItemInHand(), play.coin);
    EXPECT_EQ(play.bar->GetItemCursorState(), 2) << "the use keeps the cursor state";
    play.slots[1]->ResetSlotView();
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_TRUE(play.Flights("FlightRoot").empty()) << "the slot's reset lets go without a flight";
    EXPECT_EQ(play.coin->GetObjectState(), State66::InInventory);
    play.slots[0]->Select();
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    EXPECT_EQ(play.bar->GetItemCursorState(), 4);
}

TEST(HandTake66, AnItemUsedOnItsOwnSlotGoesBackFlyingUnlessHeldAtAnAnchor) {
    struct SlotUseCase {
        const char* name;
        int cursorState;
        size_t flights;
    };
    const SlotUseCase cases[] = {{"dragged", 0, 1u}, {"held at an anchor", 3, 0u}};
    for (const SlotUseCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandGame66 play;
        ASSERT_TRUE(play.Ready());
        play.bar->TakeItemFromBar(play.key, c.cursorState);
        play.slots[0]->UseOnObject(play.key);
        EXPECT_FALSE(play.bar->GetItemInHand());
        EXPECT_EQ(play.key->GetObjectState(), State66::InInventory);
        EXPECT_EQ(play.Flights("FlightRoot").size(), c.flights);
    }
}

TEST(HandTake66, TakingRefusesALockedBarTheSameItemAndAStaticItemInHand) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    TriggerLog heard;
    heard.Listen(play.bar, {"OnItemPickFromInv"});
    play.bar->LockInventory(play.bar);
    play.bar->TakeItemFromBar(play.key, 0);
    EXPECT_FALSE(play.bar->GetItemInHand()) << "a locked bar gives nothing";
    EXPECT_EQ(play.key->GetObjectState(), State66::InInventory);
    play.bar->UnlockInventory(play.bar);

    play.bar->TakeItemFromBar(play.key, 0);
    play.bar->TakeItemFromBar(play.key, 4);
    EXPECT_EQ(play.bar->GetItemCursorState(), 0) << "the item in hand is not taken twice";
    EXPECT_EQ(heard.Heard().size(), 1u);
    play.bar->DropSelectedWithoutReturn();

    ASSERT_EQ(play.slots[0]->RemoveItem(false), play.key);
    play.bar->TakeItemFromBar(play.key, 0);
    EXPECT_FALSE(play.bar->GetItemInHand()) << "an item outside the bar gives nothing";
    EXPECT_EQ(heard.Heard().size(), 1u);

    ASSERT_TRUE(play.bar->GrabItemToHand(play.lamp));
    play.bar->TakeItemFromBar(play.coin, 0);
    EXPECT_EQ(play.bar->GetItemInHand(), play.lamp) << "a second take while a static item is held: nothing lost";
    EXPECT_EQ(play.coin->GetObjectState(), State66::InInventory);
    EXPECT_EQ(heard.Heard().size(), 1u);
}

TEST(HandTake66, ABarItemTakenWhileAnotherIsHeldChangesPlacesWithIt) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    play.bar->TakeItemFromBar(play.key, 0);
    play.bar->TakeItemFromBar(play.coin, 5);
    EXPECT_EQ(play.bar->GetItemInHand(), play.coin);
    EXPECT_EQ(play.bar->GetSourceSlot(), play.slots[0]) << "the source slot stays";
    EXPECT_EQ(play.slots[0]->GetSlotItem(), play.coin);
    EXPECT_EQ(play.slots[1]->GetSlotItem(), play.key);
    EXPECT_EQ(play.coin->GetObjectState(), State66::TakenOut);
    EXPECT_EQ(play.key->GetObjectState(), State66::InInventory);

    // An unfinished composite item is not swapped into the hand.
    auto puzzle = play.Item("Puzzle");
    ASSERT_TRUE(puzzle);
    ASSERT_FALSE(puzzle->IsComplete());
    TriggerLog heard;
    heard.Listen(play.bar, {"OnItemPickFromInv"});
    play.bar->TakeItemFromBar(puzzle, 5);
    EXPECT_EQ(play.bar->GetItemInHand(), play.coin);
    EXPECT_EQ(play.slots[2]->GetSlotItem(), puzzle);
    EXPECT_EQ(puzzle->GetObjectState(), State66::InInventory);
    EXPECT_TRUE(heard.Heard().empty()) << "the take ends before its events";
}

// --- Static items ---

TEST(HandStatic66, GrabbingRefusesABarItemAndASecondItem) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    TriggerLog heard;
    heard.Listen(play.bar, {"OnGrabItemToHand"});
    EXPECT_FALSE(play.bar->GrabItemToHand(nullptr));
    EXPECT_FALSE(play.bar->GrabItemToHand(play.key)) << "a bar item is taken from its slot";
    EXPECT_TRUE(play.bar->GrabItemToHand(play.lamp));
    EXPECT_TRUE(play.log.Has('m', "Grabbing item Lamp"));
    EXPECT_EQ(play.lamp->GetObjectState(), State66::TakenOut);
    EXPECT_FALSE(play.bar->GrabItemToHand(play.vase));
    EXPECT_FALSE(play.bar->AddItem(play.vase)) << "collecting a second static item fails: the hand holds one";
    EXPECT_EQ(play.bar->GetItemInHand(), play.lamp);
    EXPECT_EQ(heard.Heard(), HandHeard66{"Inventory.OnGrabItemToHand"});
    float remaining = 0.0f;
    EXPECT_TRUE(play.bar->IsBusy(remaining)) << "busy while an item is held";
}

TEST(HandStatic66, TakingAndReleasingFromTheHandLeaveABarItemAlone) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    play.bar->TakeItemFromBar(play.key, 0);
    EXPECT_FALSE(play.bar->TakeItemFromHand()) << "a bar item is not taken from the hand";
    EXPECT_FALSE(play.bar->ReleaseItem(play.key));
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    play.bar->DropSelectedWithoutReturn();

    ASSERT_TRUE(play.bar->AddItem(play.lamp)) << "a collected static item goes to the hand";
    EXPECT_FALSE(play.bar->ReleaseItem(play.vase));
    EXPECT_EQ(play.bar->TakeItemFromHand(), play.lamp);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.lamp->GetObjectState(), State66::OnMap);
    ASSERT_TRUE(play.bar->GrabItemToHand(play.vase));
    EXPECT_TRUE(play.bar->ReleaseItem(play.vase));
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.vase->GetObjectState(), State66::OnMap);
}

TEST(HandStatic66, AStaticItemFliesBackToItsObjectAndArrivesThere) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.bar->GrabItemToHand(play.lamp));
    play.Notes();
    play.bar->DropSelected();
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.lamp->GetObjectState(), State66::OnMap);
    auto flights = play.Flights("StaticRoot");
    ASSERT_EQ(flights.size(), 1u) << "under the static items' root";
    ASSERT_EQ(flights[0]->GetWaypoints().size(), 1u);
    auto spot = play.game.In<zk::CItemObject>("LampSpot");
    ASSERT_TRUE(spot);
    EXPECT_EQ(flights[0]->GetWaypoints()[0].object.lock(), spot) << "to its item object";
    const vec2 home = flights[0]->GetWaypoints()[0].position;
    EXPECT_NEAR(home.x, spot->GetPositionAbsolute().x, 1e-3f);
    EXPECT_NEAR(home.y, spot->GetPositionAbsolute().y, 1e-3f);
    EXPECT_EQ(play.Notes(), HandHeard66{"Lamp OnFlightStart"});
    std::weak_ptr<zk::CItemFlight> watch = flights[0];
    flights.clear();
    play.game.Frames(200, 0.05);
    EXPECT_TRUE(watch.expired()) << "the flight ends and removes itself";
    EXPECT_EQ(play.Notes(), (HandHeard66{"Lamp OnFlightEnd", "Lamp OnReturnedToMap"}));
}

TEST(HandStatic66, WithoutReturnOrSkippingTheFlightTheItemArrivesInTheSameCall) {
    struct ArriveCase {
        const char* name;
        bool skipFlight;
        bool withoutReturn;
    };
    const ArriveCase cases[] = {{"Skip fly animation", true, false}, {"without return", false, true}};
    for (const ArriveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandGame66 play;
        ASSERT_TRUE(play.Ready());
        std::shared_ptr<zk::CItem> item = c.skipFlight ? play.vase : play.lamp;
        const std::string name = item->GetName();
        ASSERT_TRUE(play.bar->GrabItemToHand(item));
        play.Notes();
        play.bar->DropItemInHand(c.withoutReturn, false);
        EXPECT_EQ(play.Notes(),
                  (HandHeard66{name + " OnFlightStart", name + " OnFlightEnd", name + " OnReturnedToMap"}));
        EXPECT_TRUE(play.Flights("StaticRoot").empty());
        EXPECT_EQ(item->GetObjectState(), State66::OnMap);
    }
}

TEST(HandStatic66, AnExchangeSendsTheHeldItemHomeAndHoldsTheOther) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    EXPECT_FALSE(play.bar->ExchangeItemInHand(play.vase)) << "an empty hand";
    ASSERT_TRUE(play.bar->GrabItemToHand(play.lamp));
    EXPECT_FALSE(play.bar->ExchangeItemInHand(play.key)) << "a bar item";
    EXPECT_FALSE(play.bar->ExchangeItemInHand(play.lamp)) << "the item already in hand";
    play.Notes();
    EXPECT_TRUE(play.bar->ExchangeItemInHand(play.vase));
    EXPECT_EQ(play.bar->GetItemInHand(), play.vase);
    EXPECT_EQ(play.vase->GetObjectState(), State66::InInventory);
    EXPECT_EQ(play.lamp->GetObjectState(), State66::OnMap);
    EXPECT_EQ(play.Notes(), (HandHeard66{"Lamp OnFlightStart", "Lamp OnFlightEnd", "Lamp OnReturnedToMap"}));
}

// --- Letting go of a bar item ---

TEST(HandDrop66, NothingInHandFiresNothing) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    TriggerLog heard;
    heard.Listen(play.bar, {"OnItemUseEnd"});
    play.Notes();
    zk::CallReflectedWithSender(play.bar, "DropSelected", nullptr);
    play.bar->DropItemInHand(true, true);
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(play.Notes().empty());
    EXPECT_TRUE(play.Flights("FlightRoot").empty());
}

TEST(HandDrop66, ADroppedBarItemReturnsToItsSlotWithItsEventsAndFlight) {
    struct DropCase {
        const char* name;
        bool showOnCollect;
    };
    const DropCase cases[] = {{"opening", true}, {"closing", false}};
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandGame66 play;
        ASSERT_TRUE(play.Ready());
        play.bar->m_ShowOnObjectCollect = c.showOnCollect;
        play.bar->SetOpenProgress(c.showOnCollect ? 0.0f : 1.0f);
        play.bar->TakeItemFromBar(play.key, 0);
        TriggerLog heard;
        heard.Listen(play.bar, {"OnItemUseEnd"});
        play.Notes();
        ASSERT_TRUE(zk::CallReflectedWithSender(play.bar, "DropSelected", nullptr));
        EXPECT_EQ(heard.Heard(), HandHeard66{"Inventory.OnItemUseEnd"});
        EXPECT_EQ(play.Notes(), (HandHeard66{"Key OnItemDrop", "bar OnItemDropToInv"}));
        EXPECT_FALSE(play.bar->GetItemInHand());
        EXPECT_FALSE(play.bar->GetSourceSlot());
        EXPECT_EQ(play.slots[0]->GetSlotItem(), play.key);
        EXPECT_EQ(play.key->GetObjectState(), State66::InInventory);
        EXPECT_TRUE(play.bar->IsAnimating()) << "the bar moves";
        const float before = play.bar->GetOpenProgress();
        play.game.Frames(2, 0.05);
        if (c.showOnCollect)
            EXPECT_GT(play.bar->GetOpenProgress(), before);
        else
            EXPECT_LT(play.bar->GetOpenProgress(), before);
        const auto flights = play.Flights("FlightRoot");
        ASSERT_EQ(flights.size(), 1u) << "its picture flies back into the slot";
        ASSERT_EQ(flights[0]->GetWaypoints().size(), 1u);
        EXPECT_EQ(flights[0]->GetWaypoints()[0].object.lock(), play.slots[0]);
        TriggerLog finished;
        ASSERT_TRUE(finished.Listen(flights[0], {"OnFinished"}));
        play.game.Frames(200, 0.05);
        EXPECT_EQ(finished.Heard().size(), 1u);
    }
}

TEST(HandDrop66, WithoutReturnABarItemGoesBackWithoutAFlight) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    play.bar->TakeItemFromBar(play.coin, 4);
    play.bar->DropSelectedWithoutReturn();
    EXPECT_EQ(play.slots[1]->GetSlotItem(), play.coin);
    EXPECT_EQ(play.coin->GetObjectState(), State66::InInventory);
    EXPECT_TRUE(play.Flights("FlightRoot").empty());
}

TEST(HandDrop66, TheDropFlightFromThePointerStartsThereAndEndsSilentlyWhenItsItemGoes) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    zk::SItemCollectRequest fromPointer;
    fromPointer.flags = zk::SItemCollectRequest::kFromCursor;
    play.bar->FlyItemToSlot(play.key, fromPointer);
    auto flights = play.Flights("FlightRoot");
    ASSERT_EQ(flights.size(), 1u);
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    ASSERT_TRUE(input);
    const vec2 pointer = input->GetPointerPosition();
    EXPECT_NEAR(flights[0]->GetPositionAbsolute().x, pointer.x, 1e-3f);
    EXPECT_NEAR(flights[0]->GetPositionAbsolute().y, pointer.y, 1e-3f);

    TriggerLog finished;
    ASSERT_TRUE(finished.Listen(flights[0], {"OnFinished"}));
    std::weak_ptr<zk::CItemFlight> watch = flights[0];
    flights.clear();
    play.game.Frames(1, 0.05);
    ASSERT_FALSE(watch.expired());
    play.slots[0]->RemoveItem(false);
    play.key->GetOwnerHierarchy()->DestroyObject(play.key->GetObjectSelf());
    play.key.reset();
    play.game.Frames(2, 0.05);
    EXPECT_TRUE(watch.expired()) << "removed in the next frame";
    EXPECT_TRUE(finished.Heard().empty()) << "no end of the flight";
}

// --- Using up and handing over ---

TEST(HandRelease66, AnItemUsedUpLeavesTheHandAndItsSlot) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    play.bar->TakeItemFromBar(play.key, 0);
    TriggerLog heard;
    heard.Listen(play.bar, {"OnItemUseEnd"});
    play.bar->ReleaseItemFromHand(nullptr);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key) << "no item: nothing happens";

    play.bar->ReleaseItemFromHand(play.coin);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key) << "an item not in hand leaves the hand alone";
    EXPECT_FALSE(play.slots[1]->GetSlotItem()) << "but its slot is updated";
    EXPECT_EQ(play.coin->GetObjectState(), State66::Gone);
    EXPECT_TRUE(heard.Heard().empty());

    play.bar->ReleaseItemFromHand(play.key);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_FALSE(play.bar->GetSourceSlot());
    EXPECT_FALSE(play.slots[0]->GetSlotItem());
    EXPECT_EQ(play.key->GetObjectState(), State66::Gone);
    EXPECT_EQ(heard.Heard(), HandHeard66{"Inventory.OnItemUseEnd"});
}

TEST(HandRelease66, AnItemHandedToABoxLeavesTheBarAndStopsBeingCollectable) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    EXPECT_FALSE(play.bar->ConsumeItem(nullptr));
    play.bar->TakeItemFromBar(play.key, 0);
    EXPECT_TRUE(play.bar->ConsumeItem(play.key));
    EXPECT_FALSE(play.key->IsCollectable());
    EXPECT_FALSE(play.slots[0]->GetSlotItem());
    EXPECT_EQ(play.key->GetObjectState(), State66::TakenOut);

    EXPECT_TRUE(play.bar->ConsumeItem(play.coin)) << "a bar item not in hand";
    EXPECT_FALSE(play.coin->IsCollectable());
    EXPECT_EQ(play.slots[1]->GetSlotItem(), play.coin) << "stays in its slot";
    EXPECT_EQ(play.coin->GetObjectState(), State66::InInventory);
}

// --- Entering and declaring ---

TEST(HandEnter66, AnItemStoredAsTakenOutIsInHandAgainAfterEntering) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        HandGame66 play(twin, true);
        ASSERT_TRUE(play.Ready());
        EXPECT_EQ(play.bar->GetItemInHand(), play.coin);
        EXPECT_EQ(play.bar->GetSourceSlot(), play.slots[1]);
    }
    HandGame66 plain;
    ASSERT_TRUE(plain.Ready());
    EXPECT_FALSE(plain.bar->GetItemInHand()) << "nothing stored as taken out";
}

TEST(HandDeclare66, PutBackDeclaresTheGrabAndTheUseEnd) {
    HandGame66 play;
    ASSERT_TRUE(play.Ready());
    std::vector<std::pair<int32_t, std::string>> pairs;
    play.bar->GetGamepadTriggers(15, pairs);
    EXPECT_TRUE(pairs.empty()) << "Grab";
    play.bar->GetGamepadTriggers(16, pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<int32_t, std::string>>{{0, "OnGrabItemToHand"}, {1, "OnItemUseEnd"}}));
}

}  // namespace
}  // namespace handtest66
