// The start offsets: "Start Scroll" in strip order with the links
// following, the random start (1000 to 1999 pixels a strip, seeded), once
// in the puzzle's saved life ("Loaded from save" across a real save and
// load into fresh objects), and strips whose "Total height" is 0.

#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

namespace istest {
namespace {

using Offsets = std::vector<int32_t>;

TEST(IsStart, StartScrollThirtyLeavesOffsetThirtyAndSolutionScrollSeventy) {
    IsOptions options;
    options.strips = {IsStrip{100, 30, 0}, IsStrip{100, 0, 0}, IsStrip{100, -45, 0}};
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(world.Offsets(), (Offsets{30, 0, 55}));
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{70, 0, 45}));
    EXPECT_TRUE(world.Puzzle()->IsLoadedFromSave());
}

TEST(IsStart, LinkedStripsFollowTheStartScrollAndAddTheirOwnInStripOrder) {
    IsOptions options;
    options.strips = {IsStrip{100, 30, 0}, IsStrip{100, 5, 0}, IsStrip{100, 0, 0}};
    options.description = "0;1;2\\n1;2;-1";
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    // Strip 1: 2 x 30 from strip 0, then its own 5; strip 2: -1 x 5 from
    // strip 1 only (strip 0's move of strip 1 does not travel on).
    EXPECT_EQ(world.Offsets(), (Offsets{30, 65, 95}));
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{70, 95, 0})) << "links leave \"Solution Scroll\"";
}

// Periods above any random move, so that each offset is the sum of the
// moves it received: strip 0 = H0, strip 1 = 2 H0 + H1, strip 2 = -H1 + H2.
IsOptions IsRandomStart(uint32_t seed) {
    IsOptions options;
    options.strips = {IsStrip{100000, 30, 0}, IsStrip{100000, 0, 0}, IsStrip{100000, 0, 0}};
    options.description = "0;1;2\\n1;2;-1";
    options.randomize = true;
    options.seed = seed;
    return options;
}

std::vector<int32_t> IsMovesOf(const Offsets& offsets) {
    const int32_t h0 = offsets[0];
    const int32_t h1 = offsets[1] - 2 * h0;
    const int32_t h2 = (offsets[2] + h1) % 100000;
    return {h0, h1, h2};
}

TEST(IsStart, ARandomStartMovesEachStripByOneToTwoThousandAndTheLinksFollow) {
    Offsets offsets;
    {
        IsWorld world(IsRandomStart(7));
        ASSERT_TRUE(world.Start());
        offsets = world.Offsets();
        ASSERT_EQ(offsets.size(), 3u);
        EXPECT_EQ(world.SolutionScrolls(), (Offsets{0, 0, 0})) << "a random start leaves \"Solution Scroll\"";
    }
    const std::vector<int32_t> moves = IsMovesOf(offsets);
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_GE(moves[i], 1000) << i;
        EXPECT_LE(moves[i], 1999) << i;
    }
    // The moves are the engine's source's values after the seed, one a
    // strip in strip order ("Start Scroll" is not used with a random start).
    zk::Random source(7);
    for (size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i], source.Next() % 1000 + 1000) << i;

    // Another seed, another start; the same seed, the same start.
    {
        IsWorld other(IsRandomStart(8));
        ASSERT_TRUE(other.Start());
        EXPECT_NE(other.Offsets(), offsets);
    }
    IsWorld again(IsRandomStart(7));
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.Offsets(), offsets);
}

TEST(IsStart, TheRandomMovesWrapIntoTheStripsPeriod) {
    IsOptions options = IsRandomStart(11);
    options.strips = std::vector<IsStrip>(4, IsStrip{100, 0, 0});
    options.description.clear();
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    for (int32_t offset : world.Offsets()) {
        EXPECT_GE(offset, 0);
        EXPECT_LT(offset, 100);
    }
}

TEST(IsStart, TheStartOffsetsSurviveASaveAndLoadIntoFreshObjectsWithoutASecondStart) {
    IsOptions options;
    options.strips = {IsStrip{100, 30, 0}, IsStrip{100, 0, 0}, IsStrip{100, 0, 0}};
    options.description = "0;1;2";
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    world.DragStrip(0, {5});
    ASSERT_EQ(world.Offsets(), (Offsets{25, 50, 0}));
    auto before = world.Puzzle();
    ASSERT_TRUE(world.kit.SaveAndReload());
    auto after = world.Puzzle();
    ASSERT_TRUE(after);
    EXPECT_NE(after.get(), before.get()) << "fresh objects";
    EXPECT_TRUE(after->IsLoadedFromSave());
    EXPECT_EQ(world.Offsets(), (Offsets{25, 50, 0})) << "\"Start Scroll\" is not applied again";
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{75, 0, 0}));
    // The fresh container read its links again and plays on.
    world.DragStrip(0, {5});
    EXPECT_EQ(world.Offsets(), (Offsets{20, 40, 0}));
}

TEST(IsStart, AStripOfTotalHeightZeroNeverScrollsNorCountsAsOutOfPlace) {
    IsOptions options;
    options.strips = {IsStrip{0, 30, 40}, IsStrip{100, 0, 0}};
    options.description = "0;1;1\\n1;0;1";
    options.tolerance = 0;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    auto flat = world.Strip(0);
    ASSERT_TRUE(flat);
    // Its start still moves its partner; it keeps the stored offset.
    EXPECT_EQ(world.Offsets(), (Offsets{40, 30}));
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{0, 0}));
    EXPECT_EQ(flat->CircularDistance(), 0);
    world.Press(0);
    world.Move(10);
    EXPECT_EQ(world.Offsets(), (Offsets{40, 20})) << "the flat strip does not move; its link does";
    EXPECT_EQ(world.SolutionScrolls(), (Offsets{0, 0}));
    world.Release();
    world.Press(1);
    world.Move(10);
    EXPECT_EQ(world.Offsets(), (Offsets{40, 10})) << "a link onto a flat strip moves nothing";
    world.Release();
    EXPECT_TRUE(world.Puzzle()->HasHintToShow()) << "strip 1 is out of place";
    world.Strip(1)->SetCurrentOffset(0);
    EXPECT_FALSE(world.Puzzle()->HasHintToShow()) << "the flat strip never is";
    // A drag end snaps both; the flat strip lands on 0 with the other.
    world.DragStrip(1, {});
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.Puzzle()->m_Finished; }, 1.0f));
    EXPECT_EQ(world.Offsets(), (Offsets{0, 0}));
}

}  // namespace
}  // namespace istest
