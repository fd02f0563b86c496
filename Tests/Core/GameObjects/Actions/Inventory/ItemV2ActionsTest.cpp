// The actions of the second item system: the drop action lets go of a
// dragged item through the input manager (it goes back to its owner and the
// action never counts as fired); creating an instance into an owner or an
// inventory, with nothing left behind when it is refused; redefining the
// item of an owner, of an inventory slot or of the held item; destroying the
// held item; an owner's activation reaching its item's input.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/Inventory/DropItemV2Action.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"
#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

size_t InstancesUnder(const std::shared_ptr<zk::CHierarchyObject>& parent) {
    size_t count = 0;
    for (zk::CHierarchyObject* child : parent->GetChildren())
        count += zk::rtti_is_kind_of<zk::CItemV2Instance>(child) ? 1 : 0;
    return count;
}

class DropItemV2Drag : public ::testing::Test {
protected:
    void SetUp() override {
        // The user first: the owner lies above it for the pointer.
        zk::HierarchyObjectPtr user = world.Add("CIaUser", "User");
        world.Add("CDropItemV2Action", "OnTest_drop", user);
        world.Add("CWidget", "Plain");
        world.Add("CItemV2Def", "Def");
        // An inventory slot: items in plain owners are clicked, not dragged.
        zk::HierarchyObjectPtr written = world.Add("CItemV2InvSlot", "Owner");
        world.Set(written, "Width", "100");
        world.Set(written, "Height", "100");
        ASSERT_TRUE(world.SaveAndLoad());
        input = std::dynamic_pointer_cast<zk::CNewInput>(zk::GetInput());
        ASSERT_TRUE(input);
        input->SetLowLevelInputSource(source);
        auto def = world.FindAs<zk::CItemV2Def>("Def");
        owner = world.FindAs<zk::CItemV2Owner>("Owner");
        ASSERT_TRUE(def && owner);
        instance = def->CreateInstance();
        ASSERT_TRUE(owner->InsertItem(instance, false));
        widget = owner->GetItemWidget();
        ASSERT_TRUE(widget);
        widget->SetWidth(100.0f);
        widget->SetHeight(100.0f);
        Frame();
    }
    void TearDown() override {
        if (input) input->ResetState(false);
    }
    void Frame() { input->ProcessQueuedEvents(world.Loaded()); }
    zk::CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void DragFrom(const zk::vec2& start) {
        Low().MouseMove(start, 0);
        Low().MouseDown(start, 0, 0);
        Frame();
        Low().MouseMove(start + zk::vec2{30, 0}, 0);  // past the tap's tolerance
        Frame();
        Low().MouseMove(start + zk::vec2{90, 40}, 0);
        Frame();
    }
    size_t HeldRecords() {
        std::vector<std::shared_ptr<zk::SActiveGesturesInfo>> records;
        input->GetWidgetsInputManager()->GetActiveGestures(records);
        size_t held = 0;
        for (const auto& record : records) held += zk::CDropItemV2Action::IsHeldItemRecord(*record) ? 1 : 0;
        return held;
    }

    actiontest::ActionWorld world;
    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();
    std::shared_ptr<zk::CNewInput> input;
    std::shared_ptr<zk::CItemV2Owner> owner;
    std::shared_ptr<zk::CItemV2Instance> instance;
    std::shared_ptr<zk::CItemV2Widget> widget;
};

TEST_F(DropItemV2Drag, ItCancelsTheDragOfAnItemWhichGoesBackToItsOwner) {
    auto action = world.FindAs<zk::CActionLogic>("OnTest_drop");
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->FireAction()) << "nothing dragged";

    DragFrom({50, 50});
    ASSERT_EQ(zk::CItemV2Instance::GetHeldInstance(), instance) << "the drag holds the item";
    ASSERT_EQ(HeldRecords(), 1u);
    ASSERT_NE(widget->GetPosition().x, 0.0f) << "the widget follows the pointer";

    world.FindAs<zk::CHierarchyObject>("User")->FireActions("OnTest");
    EXPECT_EQ(HeldRecords(), 0u) << "the input manager ended the drag";
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());
    EXPECT_EQ(widget->GetParent(), owner->GetObjectSelf());
    EXPECT_FLOAT_EQ(widget->GetPosition().x, 0.0f) << "back where it came from";
    EXPECT_FLOAT_EQ(widget->GetPosition().y, 0.0f);
    EXPECT_EQ(owner->GetItemInstance(), instance) << "the owner still holds it";
}

TEST_F(DropItemV2Drag, ItNeverCountsAsFiredAndLeavesOtherDragsAlone) {
    auto action = world.FindAs<zk::CActionLogic>("OnTest_drop");
    auto plain = world.FindAs<zk::CWidget>("Plain");
    ASSERT_TRUE(action && plain);
    DragFrom({50, 50});
    EXPECT_FALSE(action->FireAction()) << "fired or not, no \"OnFired\"";
    EXPECT_EQ(HeldRecords(), 0u);
    Low().MouseUp({140, 90}, 0, 0);
    Frame();
    // The record of a widget of another class is no held item.
    zk::SActiveGesturesInfo other;
    other.Widget = plain;
    other.Gestures = {1, 2};
    EXPECT_FALSE(zk::CDropItemV2Action::IsHeldItemRecord(other));
    zk::SActiveGesturesInfo tapped;
    tapped.Widget = widget;
    tapped.Gestures = {0};
    EXPECT_FALSE(zk::CDropItemV2Action::IsHeldItemRecord(tapped)) << "a tap holds nothing";
    tapped.Gestures = {2};
    EXPECT_TRUE(zk::CDropItemV2Action::IsHeldItemRecord(tapped));
    tapped.Widget.reset();
    EXPECT_FALSE(zk::CDropItemV2Action::IsHeldItemRecord(tapped)) << "a widget that is gone";
}

void LayOutItems(IaMap& map) {
    zk::HierarchyObjectPtr def = map.Add("CItemV2Def", "Def", nullptr, {{"Max Instances", "4"}});
    zk::HierarchyObjectPtr other = map.Add("CItemV2Def", "Other");
    zk::HierarchyObjectPtr bag = map.Add("CItemV2Inventory", "Bag");
    EXPECT_TRUE(
        migtest::MigLayOutSlots(bag, {map.Add("CItemV2Owner", "Slot1", bag), map.Add("CItemV2Owner", "Slot2", bag)}));
    zk::HierarchyObjectPtr stand = map.Add("CItemV2Owner", "Stand");
    map.Log("OnItemRedefined_note", stand, "stand redefined");
    zk::HierarchyObjectPtr start = map.Add("CWidget", "Start");
    zk::HierarchyObjectPtr toStand = map.Add("CCreateItemV2InstanceAction", "ToStand");
    map.Link(toStand, "Item Owner", stand);
    map.Link(toStand, "New Item Definition", def);
    map.Link(toStand, "Fly From", start);
    zk::HierarchyObjectPtr toBag = map.Add("CCreateItemV2InstanceAction", "ToBag");
    map.Link(toBag, "Item Owner", bag);
    map.Link(toBag, "New Item Definition", def);
    map.Link(map.Add("CCreateItemV2InstanceAction", "ToDefault"), "New Item Definition", def);
    map.Add("CCreateItemV2InstanceAction", "NoDefinition");
    for (const auto& [name, target] : {std::pair{"RedefineStand", stand}, std::pair{"RedefineBag", bag}}) {
        zk::HierarchyObjectPtr redefine = map.Add("CRedefineItemV2InstanceAction", name);
        map.Link(redefine, "Item Owner", target);
        map.Link(redefine, "New Item Definition", other);
    }
    map.Add("CDestroyItemV2Action", "DestroyHeld");
}

TEST(CreateItemV2InstanceAction, HandsTheNewItemToTheOwnerOrInventoryAndLeavesNoneBehindWhenRefused) {
    IaGame game(LayOutItems);
    ASSERT_TRUE(game.Entered());
    auto def = game.In<zk::CItemV2Def>("Def");
    auto stand = game.In<zk::CItemV2Owner>("Stand");
    auto slot1 = game.In<zk::CItemV2Owner>("Slot1");
    auto slot2 = game.In<zk::CItemV2Owner>("Slot2");
    ASSERT_TRUE(def && stand && slot1 && slot2);
    EXPECT_FALSE(game.FireAction("NoDefinition"));

    EXPECT_TRUE(game.FireAction("ToStand"));
    std::shared_ptr<zk::CItemV2Instance> first = stand->GetItemInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetDefinition(), def);
    EXPECT_EQ(first->GetOwner(), stand);
    EXPECT_EQ(first->GetParent(), stand->GetObjectSelf()) << "the owner holds the instance object";
    EXPECT_FALSE(zk::CItemV2Def::AreConditionChecksSuspended()) << "resumed after the hand-over";

    // The stand is full: the instance made for it is destroyed again.
    EXPECT_FALSE(game.FireAction("ToStand"));
    EXPECT_EQ(stand->GetItemInstance(), first);
    EXPECT_EQ(InstancesUnder(def), 0u) << "no orphan instance";
    EXPECT_FALSE(zk::CItemV2Def::AreConditionChecksSuspended());

    EXPECT_TRUE(game.FireAction("ToBag"));
    EXPECT_TRUE(slot1->GetItemInstance());
    EXPECT_TRUE(game.FireAction("ToDefault")) << "the inventory of plain items";
    EXPECT_TRUE(slot2->GetItemInstance());
    EXPECT_EQ(def->GetCreatedInstances(), 4);
    EXPECT_FALSE(game.FireAction("ToDefault")) << "\"Max Instances\" reached";
    EXPECT_EQ(game.log.Count("Max instances number (4) has been reached for definition 'Def'"), 1u);
}

TEST(RedefineItemV2InstanceAction, RedefinesTheOwnersItemTheSlotsItemOrTheHeldItem) {
    IaGame game(LayOutItems);
    ASSERT_TRUE(game.Entered());
    auto other = game.In<zk::CItemV2Def>("Other");
    auto stand = game.In<zk::CItemV2Owner>("Stand");
    auto slot1 = game.In<zk::CItemV2Owner>("Slot1");
    ASSERT_TRUE(other && stand && slot1);
    EXPECT_FALSE(game.FireAction("RedefineStand")) << "the stand holds nothing";
    game.TakeNotes();
    ASSERT_TRUE(game.FireAction("ToStand"));
    std::shared_ptr<zk::CItemV2Instance> held = stand->GetItemInstance();
    EXPECT_TRUE(game.FireAction("RedefineStand"));
    EXPECT_EQ(stand->GetItemInstance(), held) << "the same instance";
    EXPECT_EQ(held->GetDefinition(), other);
    EXPECT_EQ(held->GetOwner(), stand);
    EXPECT_EQ(game.TakeNotes(), Lines{"stand redefined"});

    // No slot of the bag holds "Other": the held item's owner is taken;
    // with nothing held there is none.
    ASSERT_TRUE(game.FireAction("ToBag"));
    std::shared_ptr<zk::CItemV2Instance> bagged = slot1->GetItemInstance();
    ASSERT_TRUE(bagged);
    EXPECT_FALSE(game.FireAction("RedefineBag"));
    bagged->Select();
    EXPECT_TRUE(game.FireAction("RedefineBag"));
    EXPECT_EQ(bagged->GetDefinition(), other);
    bagged->Deselect();
}

TEST(DestroyItemV2Action, DestroysTheHeldItem) {
    IaGame game(LayOutItems);
    ASSERT_TRUE(game.Entered());
    auto stand = game.In<zk::CItemV2Owner>("Stand");
    ASSERT_TRUE(stand && game.FireAction("ToStand"));
    EXPECT_FALSE(game.FireAction("DestroyHeld")) << "nothing held";
    std::weak_ptr<zk::CItemV2Instance> held = stand->GetItemInstance();
    held.lock()->Select();
    EXPECT_TRUE(game.FireAction("DestroyHeld"));
    EXPECT_FALSE(stand->GetItemInstance());
    EXPECT_FALSE(stand->GetItemWidget());
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());
    EXPECT_TRUE(held.expired()) << "removed from its hierarchy";
}

TEST(ItemV2Owner, ItsActivationReachesItsItemsInputAndReportsOnlyChanges) {
    IaGame game(LayOutItems);
    ASSERT_TRUE(game.Entered());
    auto stand = game.In<zk::CItemV2Owner>("Stand");
    ASSERT_TRUE(stand && game.FireAction("ToStand"));
    std::shared_ptr<zk::CItemV2Widget> widget = stand->GetItemWidget();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(stand->IsActive());
    EXPECT_FALSE(widget->IsNoInput());
    stand->SetActive(false);
    EXPECT_FALSE(stand->IsVisibleAndActive());
    EXPECT_TRUE(widget->IsNoInput());
    widget->SetNoInput(false);
    stand->SetActive(false);  // the same value: no change reported
    EXPECT_FALSE(widget->IsNoInput());
    stand->SetActive(true);
    EXPECT_FALSE(widget->IsNoInput());
    EXPECT_TRUE(stand->IsVisibleAndActive());
}

}  // namespace
}  // namespace iatest
