// Inventory slots and the item inventory in a played room: the slot's
// declaration and look kind, the input its items take (dragged and grabbed
// there, clicked in plain owners and pickups), items dropped on a slot, every
// item hook passed on to the inventory after the owner's own step (heard by
// a recording inventory), the slot's two mechanics sounds, and the item
// inventory over the slot layout its map gives it: one registered
// inventory of each of the three kinds (a second one of a kind logs and
// stays unregistered), adding an item to the first listed slot that takes
// it (reported as collected), and whether some slot would.

#include "Tests/Core/GameObjects/Items/MigReports.h"
#include "Tests/Core/GameObjects/Items/SlotWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slottest {
namespace {

using projecttest::HeldAs;

bool SlotInvHeard(const SlotLines& lines, const std::string& entry) {
    return std::find(lines.begin(), lines.end(), entry) != lines.end();
}

// An object of the class made while the game runs in the room's scene.
template <class T>
std::shared_ptr<T> SlotInvMadeInRoom(SlotGame& game, const std::string& name) {
    std::shared_ptr<zk::CHierarchy> room = game.Current();
    if (!room) return nullptr;
    return HeldAs<T>(room->CreateObject(T::GetStaticTypeInfo(), name, game.In<zk::CHierarchyObject>("Scene")));
}

// The registry's line for a second inventory of a kind: the registered
// one's path, then the new one's (read while it is being created, so it
// ends with the new one's name).
bool SlotInvNamesBoth(const std::string& line, const zk::CHierarchyObject& current,
                      const zk::CHierarchyObject& second) {
    const std::string start =
        "Attempt to register second singleton for CItemV2Inventory, current : '" + current.GetPath() + "' new : '";
    const std::string end = second.GetName() + "'";
    return line.size() >= start.size() + end.size() && line.compare(0, start.size(), start) == 0 &&
           line.compare(line.size() - end.size(), end.size(), end) == 0;
}

// --- Declaration ---

TEST(SlotInvSlotDeclaration, TheSlotNamesItsInventoryAndShowsTheInventoryLook) {
    actiontest::ExpectDeclaredFields({{"CItemV2InvSlot", {{"Inventory", 0, ""}}}}, zk::kFieldDropDown);
    const zk::ClassTypeInfoPtr type = zk::CItemV2InvSlot::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CItemV2Owner::GetStaticTypeInfo());
    SlotGame game;
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->GetAppearanceKind(), 2);
    EXPECT_EQ(game.Stand()->GetAppearanceKind(), 1);
    EXPECT_EQ(slot->GetInventory(), game.Bag()) << "\"Inventory\" resolves after loading";
    slot->SetInventory(nullptr);
    EXPECT_FALSE(slot->GetInventory());
    slot->SetInventory(game.Bag());
    EXPECT_EQ(slot->GetInventory(), game.Bag());
}

// --- The input items take ---

TEST(SlotInvSlotInput, ItemsInInventorySlotsAreDraggedAndGrabbedElsewhereClicked) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    ASSERT_TRUE(game.Slot(0) && game.Stand() && game.Pickup());
    ASSERT_TRUE(game.Slot(0)->InsertItem(game.NewLamp(), false));
    ASSERT_TRUE(game.Stand()->InsertItem(game.NewLamp(), false));
    struct SCase {
        const char* owner;
        std::shared_ptr<zk::CItemV2Owner> holder;
        bool inventory;
    };
    const std::vector<SCase> cases = {
        {"inventory slot", game.Slot(0), true}, {"plain owner", game.Stand(), false}, {"pickup", game.Pickup(), false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.owner);
        std::shared_ptr<zk::CItemV2Widget> widget = c.holder->GetItemWidget();
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->IsDragAllowed(), c.inventory);
        EXPECT_EQ(widget->IsGrabAllowed(), c.inventory);
        EXPECT_EQ(widget->IsClickAllowed(), !c.inventory);
    }
    // The plain owner's item dropped on the second slot is dragged there;
    // the first slot's item moved to the emptied plain owner is clicked.
    std::shared_ptr<zk::CItemV2Instance> lamp = game.Slot(0)->GetItemInstance();
    std::shared_ptr<zk::CItemV2Widget> standing = game.Stand()->GetItemWidget();
    ASSERT_TRUE(game.Slot(1)->UseItem(standing));
    EXPECT_TRUE(standing->IsDragAllowed());
    EXPECT_FALSE(standing->IsClickAllowed());
    ASSERT_TRUE(game.Slot(0)->TransferItem(lamp, game.Stand(), false, false));
    std::shared_ptr<zk::CItemV2Widget> moved = game.Stand()->GetItemWidget();
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->IsClickAllowed());
    EXPECT_FALSE(moved->IsDragAllowed());
    EXPECT_FALSE(moved->IsGrabAllowed());
}

// --- Items dropped on a slot ---

TEST(SlotInvSlotUse, DroppingItsOwnItemMarksItUsedAndMovesNothing) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    ASSERT_TRUE(slot->InsertItem(lamp, false));
    game.TakeJournal();
    EXPECT_FALSE(lamp->IsMarkedUsed());
    EXPECT_TRUE(slot->AcceptsItemUse(lamp));
    EXPECT_TRUE(slot->UseItem(slot->GetItemWidget()));
    EXPECT_TRUE(lamp->IsMarkedUsed());
    EXPECT_EQ(lamp->GetOwner(), slot);
    EXPECT_TRUE(game.TakeJournal().empty()) << "no transfer, no insert";
}

TEST(SlotInvSlotUse, AnItemOfAnotherOwnerFliesIntoAnEmptySlot) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(1);
    std::shared_ptr<zk::CItemV2Slot> stand = game.Stand();
    ASSERT_TRUE(slot && stand);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    ASSERT_TRUE(stand->InsertItem(lamp, false));
    std::shared_ptr<zk::CItemV2Widget> widget = stand->GetItemWidget();
    ASSERT_TRUE(widget);
    game.TakeJournal();

    EXPECT_TRUE(slot->AcceptsItemUse(lamp)) << "its present owner does not matter";
    EXPECT_TRUE(slot->UseItem(widget));
    EXPECT_EQ(lamp->GetOwner(), slot);
    EXPECT_FALSE(stand->HasItemInstance());
    EXPECT_FALSE(lamp->IsMarkedUsed()) << "moved, not used";
    EXPECT_TRUE(widget->IsFlying()) << "moved with a flight";
    const SlotLines atOnce = game.TakeJournal();
    const auto inserted = std::find(atOnce.begin(), atOnce.end(), "Slot1.OnItemInserted");
    const auto transfered = std::find(atOnce.begin(), atOnce.end(), "Stand.OnItemTransfered");
    ASSERT_NE(inserted, atOnce.end());
    ASSERT_NE(transfered, atOnce.end());
    EXPECT_LT(inserted, transfered) << "the target's insert, then the source's transfer";
    EXPECT_FALSE(SlotInvHeard(atOnce, "Slot1.OnItemWidgetAnimationEnd"));

    ASSERT_TRUE(game.FinishFlights());
    EXPECT_TRUE(SlotInvHeard(game.TakeJournal(), "Slot1.OnItemWidgetAnimationEnd"));
    EXPECT_EQ(widget->GetParentRaw(), slot.get());
    EXPECT_TRUE(widget->IsDragAllowed());
    EXPECT_FALSE(widget->IsClickAllowed());
}

TEST(SlotInvSlotUse, AnOwnerlessItemIsInsertedWithAFlight) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    ASSERT_TRUE(lamp && !lamp->GetOwner());
    game.TakeJournal();
    std::shared_ptr<zk::CItemV2Widget> widget = lamp->GetWidget(false);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(slot->UseItem(widget));
    EXPECT_EQ(slot->GetItemInstance(), lamp);
    EXPECT_TRUE(widget->IsFlying());
    EXPECT_TRUE(SlotInvHeard(game.TakeJournal(), "Slot0.OnItemInserted"));
}

TEST(SlotInvSlotUse, ASlotHoldingAnotherItemOrNoItemAtAllRefusesTheDrop) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    std::shared_ptr<zk::CItemV2Slot> stand = game.Stand();
    ASSERT_TRUE(slot && stand);
    std::shared_ptr<zk::CItemV2Instance> held = game.NewLamp();
    std::shared_ptr<zk::CItemV2Instance> other = game.NewLamp();
    ASSERT_TRUE(slot->InsertItem(held, false));
    ASSERT_TRUE(stand->InsertItem(other, false));
    std::shared_ptr<zk::CPanel> panel = SlotInvMadeInRoom<zk::CPanel>(game, "NotAnItem");
    ASSERT_TRUE(panel);
    game.TakeJournal();
    struct SCase {
        const char* what;
        std::shared_ptr<zk::CWidget> dropped;
    };
    const std::vector<SCase> cases = {
        {"another owner's item", stand->GetItemWidget()}, {"a widget that is no item", panel}, {"nothing", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(slot->UseItem(c.dropped));
        EXPECT_EQ(slot->GetItemInstance(), held);
        EXPECT_EQ(other->GetOwner(), stand);
        EXPECT_FALSE(other->IsMarkedUsed());
    }
    EXPECT_FALSE(slot->AcceptsItemUse(other));
    EXPECT_FALSE(slot->AcceptsItemUse(nullptr));
    EXPECT_TRUE(game.TakeJournal().empty());
}

// --- What the slot passes on to its inventory ---

struct SSlotHookCase {
    const char* hook;
    // Runs the hook on the slot with the held lamp, its widget and another
    // lamp the slot does not hold.
    std::function<void(zk::CItemV2InvSlot&, const std::shared_ptr<zk::CItemV2Instance>&,
                       const std::shared_ptr<zk::CItemV2Widget>&, const std::shared_ptr<zk::CItemV2Instance>&)>
        call;
    // "L" stands for the held lamp's name, "W" for its widget's, "O" for
    // the other lamp's.
    SlotLines heard;
    SlotLines sounds;
};

std::string SlotHookExpand(std::string line, const std::string& lamp, const std::string& widget,
                           const std::string& other) {
    for (const auto& [mark, name] : {std::pair<std::string, std::string>{",W", "," + widget},
                                     {",L)", "," + lamp + ")"},
                                     {"(L)", "(" + lamp + ")"},
                                     {",O)", "," + other + ")"}}) {
        const size_t at = line.find(mark);
        if (at != std::string::npos) line.replace(at, mark.size(), name);
    }
    return line;
}

const std::vector<SSlotHookCase>& SlotHookCases() {
    using Item = std::shared_ptr<zk::CItemV2Instance>;
    using Widget = std::shared_ptr<zk::CItemV2Widget>;
    static const std::vector<SSlotHookCase> cases = {
        {"picked",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemWidgetPicked(widget);
         },
         {"Slot0.OnItemWidgetPicked", "Bag.OnItemWidgetPicked(Slot0,W)"},
         {"lamp_pick.snd", "Item_Pick_from_Inventory.snd"}},
        {"picked, no widget",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget&, const Item&) { slot.OnItemWidgetPicked(nullptr); },
         {"Slot0.OnItemWidgetPicked", "Bag.OnItemWidgetPicked(Slot0,-)"},
         {"lamp_pick.snd"}},
        {"dropped",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemWidgetDropped(widget);
         },
         {"Slot0.OnItemWidgetDropped", "Bag.OnItemWidgetDropped(Slot0,W)"},
         {}},
        {"clicked",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemWidgetClicked(widget);
         },
         {"Bag.OnItemWidgetClicked(Slot0,W)"},
         {}},
        {"used",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemUsed(widget, true, false);
         },
         {"Slot0.OnItemUsed", "Bag.OnItemUsed(Slot0,W,1,0)"},
         {}},
        {"used in vain",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemUsed(widget, false, true);
         },
         {"Slot0.OnItemUseFailed", "Bag.OnItemUsed(Slot0,W,0,1)"},
         {}},
        {"animation start",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemWidgetAnimationStart(widget);
         },
         {"Slot0.OnItemWidgetAnimationStart", "Bag.OnItemWidgetAnimationStart(Slot0,W)"},
         {}},
        {"animation end",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget& widget, const Item&) {
             slot.OnItemWidgetAnimationEnd(widget);
         },
         {"Slot0.OnItemWidgetAnimationEnd", "Bag.OnItemWidgetAnimationEnd(Slot0,W)", "Bag.OnItemArrived(L)"},
         {"lamp_insert.snd", "Item_Putting_in_Inventory.snd"}},
        {"animation end, no widget",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget&, const Item&) {
             slot.OnItemWidgetAnimationEnd(nullptr);
         },
         {"Bag.OnItemWidgetAnimationEnd(Slot0,-)"},
         {}},
        {"transfered",
         [](zk::CItemV2InvSlot& slot, const Item& lamp, const Widget&, const Item&) { slot.OnItemTransfered(lamp); },
         {"Slot0.OnItemTransfered", "Bag.OnItemTransfered(Slot0,L)"},
         {}},
        {"inserted",
         [](zk::CItemV2InvSlot& slot, const Item& lamp, const Widget&, const Item&) { slot.OnItemInserted(lamp); },
         {"Slot0.OnItemInserted", "Bag.OnItemInserted(Slot0,L)"},
         {}},
        {"changed",
         [](zk::CItemV2InvSlot& slot, const Item& lamp, const Widget&, const Item&) { slot.OnItemChanged(lamp); },
         {"Bag.OnItemChanged(Slot0,L)"},
         {}},
        {"changed, told by the lamp",
         [](zk::CItemV2InvSlot&, const Item& lamp, const Widget&, const Item&) { lamp->NotifyOwnerChanged(); },
         {"Bag.OnItemChanged(Slot0,L)"},
         {}},
        {"another item destroyed",
         [](zk::CItemV2InvSlot& slot, const Item&, const Widget&, const Item& other) { slot.OnItemDestroyed(other); },
         {"Bag.OnItemDestroyed(Slot0,O)"},
         {}},
        // Last: the slot lets its lamp go.
        {"its item destroyed",
         [](zk::CItemV2InvSlot&, const Item& lamp, const Widget&, const Item&) { zk::DestroyItemV2Instance(lamp); },
         {"Slot0.OnItemDestroyed", "Bag.OnItemDestroyed(Slot0,L)"},
         {}},
    };
    return cases;
}

TEST(SlotInvSlotForwarding, EachHookReachesTheInventoryAfterTheOwnersOwnStep) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot && game.audio && game.played.IsListening());
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    std::shared_ptr<zk::CItemV2Instance> other = game.NewLamp();
    ASSERT_TRUE(slot->InsertItem(lamp, false));
    std::shared_ptr<zk::CItemV2Widget> widget = slot->GetItemWidget();
    ASSERT_TRUE(widget && other);
    const std::string lampName = lamp->GetName();
    const std::string widgetName = widget->GetName();
    const std::string otherName = other->GetName();
    for (const SSlotHookCase& c : SlotHookCases()) {
        SCOPED_TRACE(c.hook);
        game.TakeJournal();
        game.played.Clear();
        c.call(*slot, lamp, widget, other);
        SlotLines expected;
        for (const std::string& line : c.heard)
            expected.push_back(SlotHookExpand(line, lampName, widgetName, otherName));
        EXPECT_EQ(game.TakeJournal(), expected);
        EXPECT_EQ(game.played.Names(), c.sounds);
    }
    EXPECT_FALSE(slot->HasItemInstance());
}

TEST(SlotInvSlotForwarding, WithoutItsInventoryTheSlotKeepsItsOwnStepsAndSounds) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot && game.played.IsListening());
    slot->SetInventory(nullptr);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    game.TakeJournal();
    game.played.Clear();
    ASSERT_TRUE(slot->InsertItem(lamp, false));
    std::shared_ptr<zk::CItemV2Widget> widget = slot->GetItemWidget();
    slot->OnItemWidgetPicked(widget);
    slot->OnItemUsed(widget, true, true);
    EXPECT_EQ(game.TakeJournal(),
              (SlotLines{"Slot0.OnItemWidgetAnimationStart", "Slot0.OnItemInserted", "Slot0.OnItemWidgetAnimationEnd",
                         "Slot0.OnItemWidgetPicked", "Slot0.OnItemUsed"}));
    EXPECT_EQ(game.played.Names(), (SlotLines{"lamp_insert.snd", "Item_Putting_in_Inventory.snd", "lamp_pick.snd",
                                              "Item_Pick_from_Inventory.snd"}));
}

TEST(SlotInvSlotForwarding, DraggingAnItemOutOfTheSlotPlaysItsPickSoundThenTheInventorySound) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(slot && game.played.IsListening());
    ASSERT_TRUE(slot->InsertItem(game.NewLamp(), false));
    const std::string widget = SlotNameOf(slot->GetItemWidget());
    game.Frames(1);
    game.TakeJournal();
    game.played.Clear();
    // The press on the lamp and a move well past the drag threshold.
    const zk::vec2 from = SlotGame::CentreOf(slot);
    game.Low().MouseMove(from, 0);
    game.Frames(1);
    game.Low().MouseDown(from, 0, 0);
    game.Frames(1);
    for (int step = 1; step <= 6; ++step) {
        game.Low().MouseMove(from + zk::vec2{0.0f, -20.0f * static_cast<float>(step)}, 0);
        game.Frames(1);
    }
    const SlotLines heard = game.TakeJournal();
    EXPECT_TRUE(SlotInvHeard(heard, "Slot0.OnItemWidgetPicked"));
    EXPECT_TRUE(SlotInvHeard(heard, "Bag.OnItemWidgetPicked(Slot0," + widget + ")"));
    EXPECT_EQ(game.played.Names(), (SlotLines{"lamp_pick.snd", "Item_Pick_from_Inventory.snd"}));
    game.Low().MouseUp(from + zk::vec2{0.0f, -120.0f}, 0, 0);
    game.Frames(2);
    EXPECT_TRUE(SlotInvHeard(game.TakeJournal(), "Bag.OnItemWidgetDropped(Slot0," + widget + ")"));
}

// --- The item inventory over its slot layout ---

TEST(SlotInventory, EachKindHasItsInventory) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Inventory> bag = game.Bag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->GetKind(), zk::CItemV2Inventory::kPlainKind);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), bag);
    EXPECT_FALSE(zk::CItemV2Inventory::GetInstance(1)) << "no IHOS inventory yet";
    EXPECT_FALSE(zk::CItemV2Inventory::GetInstance(2)) << "no tool inventory yet";
    std::shared_ptr<zk::CToolInventory> tools = SlotInvMadeInRoom<zk::CToolInventory>(game, "Tools");
    std::shared_ptr<zk::CIHOSInventory> ihos = SlotInvMadeInRoom<zk::CIHOSInventory>(game, "Ihos");
    ASSERT_TRUE(tools && ihos);
    EXPECT_EQ(tools->GetKind(), zk::CItemV2Inventory::kToolKind);
    EXPECT_EQ(ihos->GetKind(), zk::CItemV2Inventory::kIHOSKind);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), bag) << "the tools are not the plain inventory";
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(1), ihos);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(2), tools);
    for (unsigned kind : {3u, 7u, 0xFFFFFFFFu}) EXPECT_FALSE(zk::CItemV2Inventory::GetInstance(kind)) << kind;

    // A second inventory of a kind says so, naming both, and the first one
    // stays the registered one.
    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::CItemV2Inventory> spare = SlotInvMadeInRoom<zk::CItemV2Inventory>(game, "Spare");
    std::shared_ptr<zk::CToolInventory> spareTools = SlotInvMadeInRoom<zk::CToolInventory>(game, "SpareTools");
    ASSERT_TRUE(spare && spareTools);
    const SlotLines errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_TRUE(SlotInvNamesBoth(errors[0], *bag, *spare)) << errors[0];
    EXPECT_TRUE(SlotInvNamesBoth(errors[1], *tools, *spareTools)) << errors[1];
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), bag);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(2), tools);

    // The registered one goes with its object; the unregistered second one
    // does not take its place, a new one made afterwards does.
    game.Current()->DestroyObject(tools->GetObjectSelf());
    EXPECT_FALSE(zk::CItemV2Inventory::GetInstance(2)) << "gone with its object";
    std::shared_ptr<zk::CToolInventory> newTools = SlotInvMadeInRoom<zk::CToolInventory>(game, "NewTools");
    ASSERT_TRUE(newTools);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(2), newTools);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), bag);
}

// The bag's slots are the ones its layout lists, in the list's order, and
// each collection is reported with the lamp's definition and the bag's map.
TEST(SlotInventory, AddingPutsTheItemIntoTheFirstSlotThatTakesIt) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2Inventory> bag = game.Bag();
    std::shared_ptr<zk::CItemV2Slot> stand = game.Stand();
    ASSERT_TRUE(bag && stand);
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = bag->GetSlotLayout();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(bag->IsInitialized());
    ASSERT_EQ(layout->GetSlots().size(), 2u);
    EXPECT_EQ(layout->GetSlots()[0].lock(), game.Slot(0));
    EXPECT_EQ(layout->GetSlots()[1].lock(), game.Slot(1));
    std::shared_ptr<zk::CItemV2Instance> first = game.NewLamp();
    std::shared_ptr<zk::CItemV2Instance> second = game.NewLamp();
    std::shared_ptr<zk::CItemV2Instance> third = game.NewLamp();
    ASSERT_TRUE(first && third);
    ASSERT_TRUE(stand->InsertItem(second, false));
    game.TakeJournal();
    migtest::MigRecordedReports reports;
    const std::string collected = "itemcollect|Lamp|" + bag->GetHierarchyRaw()->GetName();

    EXPECT_FALSE(bag->AddItem(nullptr, false));
    EXPECT_FALSE(bag->CanAcceptItem(nullptr));
    EXPECT_TRUE(bag->CanAcceptItem(second)) << "whoever holds it now";
    EXPECT_TRUE(bag->AddItem(first, false)) << "an ownerless item is inserted";
    EXPECT_EQ(first->GetOwner(), game.Slot(0));
    EXPECT_TRUE(bag->AddItem(second, false)) << "an owned one is moved";
    EXPECT_EQ(second->GetOwner(), game.Slot(1));
    EXPECT_FALSE(stand->HasItemInstance());
    const SlotLines heard = game.TakeJournal();
    EXPECT_TRUE(SlotInvHeard(heard, "Slot0.OnItemInserted"));
    EXPECT_TRUE(SlotInvHeard(heard, "Stand.OnItemTransfered"));
    EXPECT_EQ(reports.Events(), (SlotLines{collected, collected}));
    EXPECT_FALSE(bag->CanAcceptItem(third)) << "every slot holds an item";
    EXPECT_FALSE(bag->AddItem(third, false));
    EXPECT_FALSE(third->GetOwner());
    EXPECT_EQ(bag->FindSlotByDefinition(game.Lamp()), game.Slot(0));
    // An item already in a slot of the bag stays where it is, marked used
    // and unreported.
    second->ClearUsedMark();
    EXPECT_TRUE(bag->AddItem(second, false));
    EXPECT_EQ(second->GetOwner(), game.Slot(1));
    EXPECT_TRUE(second->IsMarkedUsed());
    EXPECT_TRUE(game.TakeJournal().empty());
    EXPECT_EQ(reports.Events().size(), 2u);

    zk::DestroyItemV2Instance(first);
    EXPECT_TRUE(bag->CanAcceptItem(third));
    EXPECT_TRUE(bag->AddItem(third, false)) << "the freed first slot";
    EXPECT_EQ(third->GetOwner(), game.Slot(0));
    EXPECT_EQ(reports.Events(), (SlotLines{collected, collected, collected}));
}

// A slot the layout does not list is no slot of the bag, and a bag whose
// layout is gone takes nothing.
TEST(SlotInventory, OnlyTheLayoutsSlotsTakeItems) {
    SlotGame game(SSlotWorldOptions{.flights = false});
    std::shared_ptr<zk::CItemV2Inventory> bag = game.Bag();
    ASSERT_TRUE(bag);
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = bag->GetSlotLayout();
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->m_Slots.size(), 2u);
    layout->m_Slots.erase(layout->m_Slots.begin());
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewLamp();
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(bag->AddItem(lamp, false));
    EXPECT_EQ(lamp->GetOwner(), game.Slot(1)) << "the first slot is no longer listed";
    EXPECT_FALSE(game.Slot(0)->HasItemInstance());

    game.Current()->DestroyObject(layout->GetObjectSelf());
    EXPECT_FALSE(bag->GetSlotLayout());
    std::shared_ptr<zk::CItemV2Instance> another = game.NewLamp();
    ASSERT_TRUE(another);
    EXPECT_FALSE(bag->CanAcceptItem(another));
    EXPECT_FALSE(bag->AddItem(another, false));
    EXPECT_FALSE(bag->FindSlotByDefinition(game.Lamp()));
    EXPECT_FALSE(another->GetOwner());
}

TEST(SlotInventory, APlainInventoryTakesAPickupsLampThroughThePickup) {
    SlotGame game(SSlotWorldOptions{.flights = false, .recordingBag = false});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), game.Bag());
    std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
    EXPECT_EQ(lamp->GetInventory(), game.Bag());
    EXPECT_TRUE(pickup->Collect(false));
    EXPECT_EQ(lamp->GetOwner(), game.Slot(0));
}

}  // namespace
}  // namespace slottest
