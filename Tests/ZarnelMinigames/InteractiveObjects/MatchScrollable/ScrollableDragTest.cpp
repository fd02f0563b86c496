// Strips dragged through the real input: the first update after a press
// never scrolls, the offset wraps, a drag end within the tolerance glides
// every strip home the shorter way and finishes the puzzle, one strip out
// of the tolerance keeps everything as it is, and nothing scrolls while
// the puzzle is not running or a strip glides.

#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

namespace istest {
namespace {

using Offsets = std::vector<int32_t>;

IsOptions IsStartAt(std::vector<int32_t> startScrolls, uint32_t tolerance = 10) {
    IsOptions options;
    options.strips.clear();
    for (int32_t start : startScrolls) options.strips.push_back(IsStrip{100, start, 0});
    options.tolerance = tolerance;
    return options;
}

TEST(IsDrag, TheFirstUpdateAfterAPressNeverScrolls) {
    IsWorld world(IsStartAt({0, 0, 0}, 0));
    ASSERT_TRUE(world.Start());
    world.Press(0);
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0})) << "the move that made the drag";
    world.Move(5);
    EXPECT_EQ(world.Offsets(), (Offsets{95, 0, 0}));
    world.Release();
    // A press, the drag's own move and a release: no scroll either.
    world.DragStrip(0, {});
    EXPECT_EQ(world.Offsets(), (Offsets{95, 0, 0}));
}

TEST(IsDrag, OffsetsWrapBothWaysAndFractionsRoundAwayFromZero) {
    IsWorld world(IsStartAt({0, 0, 0}, 0));
    ASSERT_TRUE(world.Start());
    world.Press(1);
    world.Move(-130);
    EXPECT_EQ(world.Offsets(), (Offsets{0, 30, 0})) << "up 130 wraps past 100";
    world.Move(250);
    EXPECT_EQ(world.Offsets(), (Offsets{0, 80, 0})) << "down 250 from 30";
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{0, 20, 0}));
    world.Release();
    auto strip = world.Strip(1);
    ASSERT_TRUE(strip);
    strip->Scroll(0.25f);
    EXPECT_EQ(strip->GetCurrentOffset(), 81);
    strip->Scroll(-0.25f);
    EXPECT_EQ(strip->GetCurrentOffset(), 80);
}

TEST(IsDrag, FromNinetyFiveTheGlideGoesUpToOneHundredAndTheLastStripFinishes) {
    IsWorld world(IsStartAt({95, 0, 0}));
    ASSERT_TRUE(world.Start());
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(world.Strip(0)->CircularDistance(), 5);
    world.DragStrip(1, {});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(world.Strip(i)->IsSnapping()) << i;
        EXPECT_TRUE(world.Strip(i)->IsNoInput()) << "no input while gliding: " << i;
    }
    std::vector<int32_t> seen;
    ASSERT_TRUE(world.kit.RunUntil(
        [&] {
            seen.push_back(world.Strip(0)->GetCurrentOffset());
            return !world.Strip(0)->IsSnapping();
        },
        1.0f));
    // The last look is after the end: the strip sits at 0.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 0);
    seen.pop_back();
    ASSERT_GE(seen.size(), 17u) << "the glide takes 0.3 s";
    EXPECT_LE(seen.size(), 20u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], 95) << "never down through 50: frame " << i;
        EXPECT_LE(seen[i], 99);
        if (i > 0) EXPECT_LE(seen[i - 1], seen[i]) << "upwards only: frame " << i;
    }
    EXPECT_GT(seen.back(), 95) << "it moved on the way";
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0}));
    EXPECT_TRUE(puzzle->m_Finished);
    EXPECT_FALSE(puzzle->m_Active);
    EXPECT_TRUE(world.Strip(0)->IsNoInput()) << "snapped strips keep their input off";
}

TEST(IsDrag, AStripElevenAwayWithATolerenceOfTenKeepsEverythingAsItIs) {
    IsWorld world(IsStartAt({11, 0, 0}));
    ASSERT_TRUE(world.Start());
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    world.DragStrip(1, {});
    world.kit.Advance(1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(world.Strip(i)->IsSnapping()) << i;
        EXPECT_FALSE(world.Strip(i)->IsNoInput()) << i;
    }
    EXPECT_EQ(world.Offsets(), (Offsets{11, 0, 0}));
    EXPECT_FALSE(puzzle->m_Finished) << "the other strips are exactly at 0";
    EXPECT_TRUE(puzzle->m_Active);
}

TEST(IsDrag, ExactlyTheToleranceSnapsFromBothSides) {
    IsWorld world(IsStartAt({10, 90, 0}));
    ASSERT_TRUE(world.Start());
    world.DragStrip(2, {});
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.Puzzle()->m_Finished; }, 1.0f));
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0}));
}

TEST(IsDrag, ADragEndingWithinTheToleranceSnapsWhateverStripEndedIt) {
    IsWorld world(IsStartAt({30, 0, 0}));
    ASSERT_TRUE(world.Start());
    // Strip 0 dragged down by 25 to 5.
    world.DragStrip(0, {10, 10, 5});
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.Puzzle()->m_Finished; }, 1.0f));
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0}));
    // A finished puzzle no longer scrolls (the strips' input is off too).
    world.Strip(0)->SetNoInput(false);
    world.DragStrip(0, {10});
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0}));
}

TEST(IsDrag, NothingScrollsBeforeTheLaunchOrWhilePaused) {
    IsOptions options = IsStartAt({30, 0, 0});
    options.launch = false;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    world.DragStrip(0, {25});
    EXPECT_EQ(world.Offsets(), (Offsets{30, 0, 0})) << "the start offsets are set on entering";
    EXPECT_FALSE(world.Strip(0)->IsSnapping()) << "a drag end of an idle puzzle does not snap";
    auto puzzle = world.Puzzle();
    puzzle->DoLaunch();
    world.DragStrip(0, {10});
    EXPECT_EQ(world.Offsets(), (Offsets{20, 0, 0}));
    puzzle->Stop();
    world.DragStrip(0, {15});
    EXPECT_EQ(world.Offsets(), (Offsets{20, 0, 0}));
    EXPECT_FALSE(world.Strip(0)->IsSnapping());
}

TEST(IsDrag, ASkipPutsEveryStripHomeAtOnceAndTheStateValidationFinishes) {
    IsWorld world(IsStartAt({30, 55, 0}));
    ASSERT_TRUE(world.Start());
    auto puzzle = world.Puzzle();
    puzzle->Skip();
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0, 0}));
    EXPECT_FALSE(world.Strip(0)->IsSnapping()) << "no glide";
    EXPECT_FALSE(puzzle->m_Finished) << "the caller finishes";
    puzzle->OnStateValidated(true);
    EXPECT_TRUE(puzzle->m_Finished);
}

TEST(IsDrag, ResetOnlyWarns) {
    IsWorld world(IsStartAt({30, 0, 0}));
    ASSERT_TRUE(world.Start());
    world.Puzzle()->Reset();
    EXPECT_TRUE(world.kit.Log().Has('w', "Reset function not implemented in this object Puzzle"));
    EXPECT_EQ(world.Offsets(), (Offsets{30, 0, 0}));
}

}  // namespace
}  // namespace istest
