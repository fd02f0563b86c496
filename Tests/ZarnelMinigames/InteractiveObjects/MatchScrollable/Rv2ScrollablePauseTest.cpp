// A puzzle paused while its strips glide home: the strips reach 0 and wait,
// still snapping and without input, and the puzzle finishes as soon as it
// runs again, also after a save and a load into fresh objects.

#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

namespace istest {
namespace {

using Rv2Offsets = std::vector<int32_t>;

IsOptions Rv2NearlySolved() {
    IsOptions options;
    options.strips = {IsStrip{100, 95, 0}, IsStrip{100, 0, 0}, IsStrip{100, 3, 0}};
    return options;
}

// Drags strip 1 (the strips snap), pauses the puzzle at once and lets the
// glide run out.
::testing::AssertionResult Rv2SnapThenPause(IsWorld& world) {
    auto puzzle = world.Puzzle();
    if (!puzzle) return ::testing::AssertionFailure() << "no puzzle";
    world.DragStrip(1, {});
    for (int i = 0; i < 3; ++i)
        if (!world.Strip(i)->IsSnapping()) return ::testing::AssertionFailure() << "strip " << i << " does not snap";
    puzzle->Stop();
    if (puzzle->IsActive()) return ::testing::AssertionFailure() << "still running after Stop";
    world.kit.Advance(1.0f);
    return ::testing::AssertionSuccess();
}

void Rv2ExpectWaitingAtHome(IsWorld& world) {
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(world.Offsets(), (Rv2Offsets{0, 0, 0})) << "the glide ran out while paused";
    EXPECT_FALSE(puzzle->IsFinished()) << "a paused puzzle does not finish";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(world.Strip(i)->IsSnapping()) << "waits for the puzzle to run: " << i;
        EXPECT_TRUE(world.Strip(i)->IsNoInput()) << i;
    }
}

TEST(Rv2IsPausedGlide, TheStripsWaitAtHomeAndThePuzzleFinishesOnResuming) {
    IsWorld world(Rv2NearlySolved());
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(Rv2SnapThenPause(world));
    Rv2ExpectWaitingAtHome(world);
    auto puzzle = world.Puzzle();
    puzzle->DoLaunch();
    ASSERT_TRUE(puzzle->IsActive());
    world.kit.Frame();
    EXPECT_TRUE(puzzle->IsFinished()) << "the first frame running again ends the glide";
    EXPECT_FALSE(puzzle->IsActive());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(world.Strip(i)->IsSnapping()) << i;
        EXPECT_TRUE(world.Strip(i)->IsNoInput()) << "snapped strips keep their input off: " << i;
    }
    EXPECT_EQ(world.Offsets(), (Rv2Offsets{0, 0, 0}));
}

TEST(Rv2IsPausedGlide, TheWaitSurvivesASaveAndLoadAndTheFreshPuzzleFinishesOnLaunch) {
    IsWorld world(Rv2NearlySolved());
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(Rv2SnapThenPause(world));
    auto before = world.Puzzle();
    ASSERT_TRUE(world.kit.SaveAndReload());
    auto after = world.Puzzle();
    ASSERT_TRUE(after);
    ASSERT_NE(after.get(), before.get()) << "fresh objects";
    world.kit.Advance(0.5f);
    Rv2ExpectWaitingAtHome(world);
    after->DoLaunch();
    world.kit.Frame();
    EXPECT_TRUE(after->IsFinished());
    EXPECT_EQ(world.Offsets(), (Rv2Offsets{0, 0, 0})) << "no second start on the launch after the load";
}

}  // namespace
}  // namespace istest
