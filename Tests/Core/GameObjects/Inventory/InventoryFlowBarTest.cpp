// The bar in the frame loop of a played game with its row and items: more
// items than the window shows slide the row as they are collected, slides
// asked for while the row moves wait in a queue of at most ten, a collect
// opens the bar for the auto-hide delay, and the countdown waits for the
// pointer over the bar and for items still flying into it.

#include "Tests/Core/GameObjects/Inventory/InventoryFlowWorld.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace flowtest65 {
namespace {

using zk::SItemCollectRequest;

constexpr int kBarFlowItems65 = 12;
// The window (640 wide) shows the slots at 40 + 64 k wholly for k = 0 .. 8.
constexpr int kBarFlowInView65 = 9;

void CollectAtOnce65(FlowGame& play, int index) {
    SItemCollectRequest request;
    request.flags = SItemCollectRequest::kInstant;
    auto item = play.Item(index);
    ASSERT_TRUE(item && item->Collect(request)) << index;
}

// Frames of 0.05 s until no slot of the row moves and no slide waits.
bool SettleRow65(FlowGame& play, int maxFrames = 400) {
    auto bar = play.Bar();
    for (int i = 0; i < maxFrames && (bar->IsAnySlotMoving() || bar->GetSlideQueueSize() > 0); ++i)
        play.Game().Frames(1, 0.05);
    return !bar->IsAnySlotMoving() && bar->GetSlideQueueSize() == 0;
}

TEST(InventoryFlowBar, CollectingBeyondTheWindowSlidesTheRowAndQueuedSlidesWaitForTheMoves) {
    SFlowOptions options;
    options.items = kBarFlowItems65;
    FlowGame play(options);
    ASSERT_TRUE(play.Entered());
    auto bar = play.Bar();
    ASSERT_TRUE(bar);
    for (int i = 0; i < kBarFlowInView65; ++i) CollectAtOnce65(play, i);
    EXPECT_FALSE(bar->IsAnySlotMoving()) << "the first nine fit in the window";
    EXPECT_EQ(bar->FindFirstSlotInView(true), 0);
    EXPECT_EQ(bar->FindLastSlotInView(true), kBarFlowInView65 - 1);
    EXPECT_FALSE(bar->CanSlideForward());
    EXPECT_FALSE(bar->CanSlideBackward());

    // Each further item slides the row on by one slot, a move that takes
    // time (64 at the default 100 a second).
    for (int i = kBarFlowInView65; i < kBarFlowItems65; ++i) {
        SCOPED_TRACE(i);
        CollectAtOnce65(play, i);
        EXPECT_TRUE(bar->IsAnySlotMoving());
        play.Game().Frames(2, 0.05);
        EXPECT_TRUE(bar->IsAnySlotMoving()) << "still under way";
        ASSERT_TRUE(SettleRow65(play));
        EXPECT_TRUE(bar->IsSlotVisible(play.Item(i)->GetOwnerSlot(), true)) << "the new item's slot is in view";
        EXPECT_EQ(bar->FindFirstSlotInView(true), i - kBarFlowInView65 + 1);
    }
    EXPECT_TRUE(bar->CanSlideBackward());
    EXPECT_FALSE(bar->CanSlideForward()) << "the last item is in view";

    // Slides asked for while the row moves are queued, ten at most.
    bar->SlideBackward();
    ASSERT_TRUE(bar->IsAnySlotMoving());
    for (int i = 0; i < 14; ++i) bar->SlideBackward();
    EXPECT_EQ(bar->GetSlideQueueSize(), static_cast<size_t>(zk::CInventoryBase::kSlideQueueLimit));
    play.Game().Frames(2, 0.05);
    EXPECT_EQ(bar->GetSlideQueueSize(), static_cast<size_t>(zk::CInventoryBase::kSlideQueueLimit))
        << "the queue waits for the move";
    ASSERT_TRUE(SettleRow65(play));
    EXPECT_EQ(bar->FindFirstSlotInView(true), 0) << "back at the row's start; the surplus slides did nothing";
    EXPECT_FALSE(bar->CanSlideBackward());
    EXPECT_TRUE(bar->CanSlideForward());

    bar->SlideForward();
    bar->SlideForward();
    bar->SlideForward();
    EXPECT_EQ(bar->GetSlideQueueSize(), 2u);
    ASSERT_TRUE(SettleRow65(play));
    EXPECT_EQ(bar->FindFirstSlotInView(true), 3);
    EXPECT_FALSE(bar->CanSlideForward());
    for (int i = 0; i < kBarFlowItems65; ++i)
        EXPECT_EQ(play.Item(i)->GetOwnerSlot()->GetSlotItem(), play.Item(i)) << "the items stay in their slots";
}

// Frames of 0.05 s until the bar's open motion has ended.
bool SettleOpening65(FlowGame& play, int maxFrames = 200) {
    auto bar = play.Bar();
    for (int i = 0; i < maxFrames && bar->IsAnimating(); ++i) play.Game().Frames(1, 0.05);
    return !bar->IsAnimating();
}

TEST(InventoryFlowBar, ACollectOpensTheBarForTheAutoHideDelayAndThePointerOverItKeepsItOpen) {
    FlowGame play;
    ASSERT_TRUE(play.Entered());
    auto bar = play.Bar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->m_ShowOnObjectCollect);
    ASSERT_FLOAT_EQ(bar->GetOpenProgress(), 0.0f) << "the bar starts closed";
    CollectAtOnce65(play, 0);
    EXPECT_TRUE(bar->IsAnimating()) << "opening";
    EXPECT_TRUE(bar->IsCountingDown());
    EXPECT_FLOAT_EQ(bar->GetTimeToHide(), bar->m_AutoHideDelay);
    ASSERT_TRUE(SettleOpening65(play));
    // The motion is not clamped: it ends one step past its end at most.
    EXPECT_GE(bar->GetOpenProgress(), 1.0f);
    EXPECT_LT(bar->GetOpenProgress(), 1.05f);
    EXPECT_TRUE(bar->IsOpen());
    play.Game().Frames(10, 0.05);
    EXPECT_NEAR(bar->GetTimeToHide(), bar->m_AutoHideDelay - 0.5f, 1e-3f) << "the countdown runs once open";

    // The pointer over the bar: open, and no countdown while it stays.
    bar->NotifyOnMouseEnter();
    EXPECT_TRUE(bar->IsMouseOver());
    play.Game().Frames(60, 0.05);
    EXPECT_TRUE(bar->IsOpen()) << "three seconds under the pointer";
    EXPECT_GE(bar->GetOpenProgress(), 1.0f);
    // A further collect while the pointer is there keeps it open as well.
    CollectAtOnce65(play, 1);
    play.Game().Frames(60, 0.05);
    EXPECT_TRUE(bar->IsOpen());

    bar->NotifyOnMouseLeave();
    EXPECT_FALSE(bar->IsMouseOver());
    EXPECT_TRUE(bar->IsAnimating()) << "closing once the pointer has left";
    ASSERT_TRUE(SettleOpening65(play));
    EXPECT_LE(bar->GetOpenProgress(), 0.0f);
    EXPECT_GT(bar->GetOpenProgress(), -0.05f);
    EXPECT_FALSE(bar->IsOpen());
}

TEST(InventoryFlowBar, TheCountdownWaitsForTheItemFlyingIntoTheBar) {
    FlowGame play;
    ASSERT_TRUE(play.Entered());
    auto bar = play.Bar();
    auto item = play.Item(0);
    ASSERT_TRUE(bar && item);
    bar->m_AutoHideDelay = 0.2f;
    // A slow flight, still under way when the bar has opened (in 1 s).
    bar->m_AverageSpeed = 100.0f;
    ASSERT_TRUE(play.In<zk::CItemObject>("Item0Object")->PickUp(false));
    ASSERT_TRUE(item->IsFlying());
    EXPECT_TRUE(bar->IsCountingDown());
    ASSERT_TRUE(SettleOpening65(play));
    ASSERT_TRUE(item->IsFlying());
    // Open, counting down only once the item has arrived.
    int frames = 0;
    while (item->IsFlying() && frames < 400) {
        ASSERT_TRUE(bar->IsOpen()) << "closed while the item flies, frame " << frames;
        ASSERT_FLOAT_EQ(bar->GetTimeToHide(), 0.2f) << "no countdown while the item flies, frame " << frames;
        play.Game().Frames(1, 0.05);
        ++frames;
    }
    ASSERT_FALSE(item->IsFlying());
    EXPECT_GT(frames, 10) << "the flight went on for a while";
    EXPECT_TRUE(bar->IsCountingDown());
    play.Game().Frames(6, 0.05);
    EXPECT_FALSE(bar->IsCountingDown()) << "the delay has run out";
    ASSERT_TRUE(SettleOpening65(play));
    EXPECT_FALSE(bar->IsOpen());
}

}  // namespace
}  // namespace flowtest65
