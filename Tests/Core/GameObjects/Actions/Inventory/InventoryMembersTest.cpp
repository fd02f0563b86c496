// The inventory's and items' members the actions reach: auto hiding of the
// bar (switching it off opens a bar that is not fully open and drops the
// countdown; the countdown closes the bar), the player's drop switch, and
// the slot's indicator refresh that several requests within a frame spend
// once.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"

#include <gtest/gtest.h>

namespace iatest {
namespace {

TEST(InventoryAutoHiding, SwitchedOffItOpensABarThatIsNotFullyOpenAndDropsTheCountdown) {
    IaGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->CanBeClosed());
    EXPECT_FLOAT_EQ(inventory->GetOpenProgress(), 0.0f) << "a bar that hides itself starts hidden";

    inventory->SetAutoHiding(true);
    game.Game().Frames(10, 0.05);
    EXPECT_FLOAT_EQ(inventory->GetOpenProgress(), 0.0f) << "switching it on never moves the bar";

    inventory->Open();
    game.Game().Frames(10, 0.05);  // half way
    ASSERT_GT(inventory->GetOpenProgress(), 0.0f);
    ASSERT_LT(inventory->GetOpenProgress(), 1.0f);
    inventory->Close();  // the bar turns back
    inventory->SetAutoHiding(false);
    EXPECT_FALSE(inventory->CanBeClosed());
    EXPECT_FALSE(inventory->IsCountingDown());
    EXPECT_FLOAT_EQ(inventory->GetTimeToHide(), 0.0f);
    game.Game().Frames(30, 0.05);
    EXPECT_FLOAT_EQ(inventory->GetOpenProgress(), 1.0f);
    EXPECT_FALSE(inventory->IsMoving());

    // Fully open, switching it off changes only the switch.
    inventory->SetAutoHiding(true);
    inventory->SetAutoHiding(false);
    EXPECT_FALSE(inventory->IsMoving());
}

TEST(InventoryAutoHiding, TheCountdownRunsOnlyWhileTheBarMayCloseAndThenClosesIt) {
    IaGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(inventory);
    inventory->Open();
    game.Game().Frames(25, 0.05);
    // The motion is not clamped: it ends on the step that passes its end.
    ASSERT_GE(inventory->GetOpenProgress(), 1.0f);
    // A close that has to wait (the bar is frozen) starts the countdown.
    inventory->Freeze(true, true);
    EXPECT_GE(inventory->GetOpenProgress(), 1.0f) << "frozen as slid in: open in place";
    inventory->Close();
    EXPECT_TRUE(inventory->IsCountingDown());
    EXPECT_FLOAT_EQ(inventory->GetTimeToHide(), 1.0f) << "\"Auto hide delay\"";
    game.Game().Frames(10, 0.05);
    EXPECT_FLOAT_EQ(inventory->GetTimeToHide(), 1.0f) << "no countdown while the bar may not close";

    // The countdown as a saved game brings it back: "Counter" and "Time to hide".
    ASSERT_TRUE(inventory->FindProperty("Time to hide", "")->SetFloat(0.5f));
    inventory->Freeze(false, false);  // thawing closes the bar at once
    EXPECT_FALSE(inventory->IsCountingDown());
    game.Game().Frames(25, 0.05);
    ASSERT_LE(inventory->GetOpenProgress(), 0.0f);
    inventory->Open();
    game.Game().Frames(25, 0.05);
    ASSERT_TRUE(inventory->FindProperty("Counter", "")->SetBool(true));
    ASSERT_TRUE(inventory->FindProperty("Time to hide", "")->SetFloat(0.5f));
    game.Game().Frames(5, 0.05);
    EXPECT_TRUE(inventory->IsCountingDown());
    EXPECT_NEAR(inventory->GetTimeToHide(), 0.25f, 1e-4f);
    EXPECT_GE(inventory->GetOpenProgress(), 1.0f) << "still open while counting";
    game.Game().Frames(6, 0.05);
    EXPECT_FALSE(inventory->IsCountingDown()) << "ran out";
    EXPECT_TRUE(inventory->IsMoving()) << "closing";
    game.Game().Frames(25, 0.05);
    EXPECT_LE(inventory->GetOpenProgress(), 0.0f);
}

TEST(InventoryDropSwitch, WhileOffLettingGoOverABoxKeepsTheItemInHand) {
    IaGame game([](IaMap& map) {
        map.Add("CItem", "Key");
        map.Add("CItemBox", "Lock");
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    auto lock = game.In<zk::CItemBox>("Lock");
    ASSERT_TRUE(inventory && key && lock);
    EXPECT_TRUE(inventory->IsItemDropEnabled()) << "on from construction";
    // A static item of the scene: only such an item comes straight into the
    // hand.
    key->m_Collectable = false;
    ASSERT_TRUE(inventory->GrabItemToHand(key));
    inventory->SetItemDropEnabled(false);
    zk::SGrabGestureEventInfo grab;
    lock->GrabEnd(&grab);
    EXPECT_EQ(inventory->GetItemInHand(), key);
    inventory->SetItemDropEnabled(true);
    lock->GrabEnd(&grab);
    EXPECT_FALSE(inventory->GetItemInHand()) << "dropped back into the bar";
}

TEST(InventorySlotRefresh, ScheduledRequestsAreSpentOnceInTheSlotsNextUpdate) {
    IaGame game([](IaMap& map) {
        map.Add("CItem", "Key");
        map.Add("CItem", "Loose");
        map.Add("CIaCountingSlot", "Slot");
    });
    ASSERT_TRUE(game.Entered());
    auto key = game.In<zk::CItem>("Key");
    auto loose = game.In<zk::CItem>("Loose");
    auto slot = game.In<CIaCountingSlot>("Slot");
    ASSERT_TRUE(key && loose && slot);
    loose->ScheduleActionIndicatorUpdate();  // no slot holds it: nothing
    EXPECT_FALSE(slot->IsActionIndicatorRefreshScheduled());

    key->SetOwnerSlot(slot);
    slot->PutItem(key);
    EXPECT_EQ(key->GetOwnerSlot(), slot);
    // Reached the way trigger connections reach it: by name.
    std::shared_ptr<zk::CFunctionDef> schedule = key->FindFunction("ScheduleActionIndicatorUpdate");
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->GetArgumentCount(), 0u);
    // Entering the location and putting the item in refresh the indicator
    // on their own; the scheduled requests come on top of those.
    const int before = slot->refreshes;
    for (int i = 0; i < 3; ++i) schedule->Invoke(0, nullptr, key.get());
    EXPECT_TRUE(slot->IsActionIndicatorRefreshScheduled());
    EXPECT_EQ(slot->refreshes, before) << "nothing before the update";
    game.Game().Frames(1);
    EXPECT_EQ(slot->refreshes, before + 1);
    EXPECT_FALSE(slot->IsActionIndicatorRefreshScheduled());
    game.Game().Frames(2);
    EXPECT_EQ(slot->refreshes, before + 1);
}

}  // namespace
}  // namespace iatest
