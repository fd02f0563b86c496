// The hints through a real hint system: which strips count as out of
// place, the strip picked cyclically from a random start, the simple hint
// on the strip, the full hint's two points (the second from the strip's
// distance to 0 the shorter way, whatever moved it), and nothing beyond
// the base's actions without a hint system.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

namespace istest {
namespace {

using zk::vec2;

IsOptions IsHinted(std::vector<int32_t> startScrolls, bool hintSystem = true) {
    IsOptions options;
    options.strips.clear();
    for (int32_t start : startScrolls) options.strips.push_back(IsStrip{100, start, 0});
    options.hintSystem = hintSystem;
    return options;
}

// The strip's top-left corner on the screen: the container at (100, 100),
// the strips 120 apart from (20, 100) in it.
vec2 IsStripCorner(int index) { return vec2{120.0f + 120.0f * static_cast<float>(index), 200.0f}; }

void IsExpectAt(const vec2& actual, const vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The hint through the "__HintHook" child, as the hint system asks it.
bool IsShowThroughHook(IsWorld& world) {
    std::shared_ptr<zk::CHintLogicObjectHook> hook = world.Puzzle()->GetHintHook();
    EXPECT_TRUE(hook);
    return hook && hook->CheckUseHint() && hook->ShowUseHint();
}

TEST(IsHint, AStripCountsAsOutOfPlaceBeyondTheToleranceEitherWayRound) {
    IsWorld world(IsHinted({0, 0, 0}, false));
    ASSERT_TRUE(world.Start());
    auto puzzle = world.Puzzle();
    auto hook = puzzle->GetHintHook();
    ASSERT_TRUE(hook);
    const struct {
        int32_t offset;
        bool outOfPlace;
    } cases[] = {{0, false}, {10, false}, {11, true}, {50, true}, {89, true}, {90, false}, {99, false}};
    for (const auto& c : cases) {
        world.Strip(1)->SetCurrentOffset(c.offset);
        EXPECT_EQ(puzzle->HasHintToShow(), c.outOfPlace) << c.offset;
        EXPECT_EQ(hook->CheckUseHint(), c.outOfPlace) << "the hook asks the same: " << c.offset;
    }
}

TEST(IsHint, TheFullHintShowsTheTopCentreThenWhereThePicturesTopEdgeStandsNow) {
    IsWorld world(IsHinted({0, 30, 0}));
    ASSERT_TRUE(world.Start());
    mgkit::Journal::Clear();
    ASSERT_TRUE(IsShowThroughHook(world));
    EXPECT_EQ(mgkit::Journal::Texts("action"), (std::vector<std::string>{"action OnShowHint Puzzle"}));
    const auto hops = world.HintHops();
    ASSERT_EQ(hops.size(), 2u);
    const vec2 corner = IsStripCorner(1);
    // Offset 30: the shorter way home lowers it by 30; the picture's top
    // edge stands 30 above the strip's top ("Solution Scroll" 70 names the
    // copy 70 below).
    EXPECT_EQ(world.Strip(1)->GetSolutionScroll(), 70);
    IsExpectAt(IsLastKey(*hops[0]), vec2{corner.x + 50.0f, corner.y}, "the first point");
    IsExpectAt(IsFirstKey(*hops[1]), vec2{corner.x + 50.0f, corner.y}, "the second hop starts there");
    IsExpectAt(IsLastKey(*hops[1]), vec2{corner.x + 50.0f, corner.y - 30.0f}, "the second point");
}

TEST(IsHint, PastHalfThePeriodTheSecondPointLiesBelow) {
    IsWorld world(IsHinted({70}));
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(IsShowThroughHook(world));
    const auto hops = world.HintHops();
    ASSERT_EQ(hops.size(), 2u);
    const vec2 corner = IsStripCorner(0);
    IsExpectAt(IsLastKey(*hops[1]), vec2{corner.x + 50.0f, corner.y + 30.0f}, "30 below, not 70 above");
}

TEST(IsHint, AStripMovedByALinkIsHintedFromItsOwnOffset) {
    IsOptions options = IsHinted({0, 0});
    options.description = "0;1;3";
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    // Strip 0 up by 5 takes strip 1 up by 15: strip 0 stays within the
    // tolerance, strip 1 does not.
    world.DragStrip(0, {-5});
    ASSERT_EQ(world.Offsets(), (std::vector<int32_t>{5, 15}));
    ASSERT_EQ(world.Strip(1)->GetSolutionScroll(), 0) << "the link left strip 1's own record";
    ASSERT_TRUE(IsShowThroughHook(world));
    const auto hops = world.HintHops();
    ASSERT_EQ(hops.size(), 2u);
    const vec2 corner = IsStripCorner(1);
    IsExpectAt(IsLastKey(*hops[0]), vec2{corner.x + 50.0f, corner.y}, "strip 1 is the one out of place");
    IsExpectAt(IsLastKey(*hops[1]), vec2{corner.x + 50.0f, corner.y - 15.0f}, "15 away, not 0");
}

TEST(IsHint, ARandomStartIsHintedFromTheOffsetItLeft) {
    IsOptions options = IsHinted({0});
    options.randomize = true;
    options.seed = 5;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    const int32_t offset = world.Strip(0)->GetCurrentOffset();
    ASSERT_GT(world.Strip(0)->CircularDistance(), 10) << "this seed leaves the strip out of place";
    ASSERT_EQ(world.Strip(0)->GetSolutionScroll(), 0);
    ASSERT_TRUE(IsShowThroughHook(world));
    const auto hops = world.HintHops();
    ASSERT_EQ(hops.size(), 2u);
    const float correction = static_cast<float>(offset > 50 ? 100 - offset : -offset);
    IsExpectAt(IsLastKey(*hops[1]), vec2{IsStripCorner(0).x + 50.0f, IsStripCorner(0).y + correction},
               "offset " + std::to_string(offset));
}

TEST(IsHint, TheSimpleHintPlaysOnTheStripItself) {
    IsOptions options = IsHinted({0, 0, 40});
    options.simpleHints = true;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(IsShowThroughHook(world));
    const auto hops = world.HintHops();
    ASSERT_EQ(hops.size(), 1u) << "one hop, onto the strip";
    IsExpectAt(IsLastKey(*hops[0]), world.Strip(2)->GetPositionAbsolute(), "the strip");
    IsExpectAt(IsFirstKey(*hops[0]), vec2{0, 0}, "from the effect's own start, not from the hint button");
}

// The first seed from which the source's first value picks that start.
uint32_t IsSeedStartingAt(size_t start, size_t count) {
    for (uint32_t seed = 1;; ++seed)
        if (static_cast<size_t>(zk::Random(seed).Next()) % count == start) return seed;
}

TEST(IsHint, TheStripIsTheFirstOutOfPlaceCyclicallyFromARandomStart) {
    IsOptions options = IsHinted({30, 0, 40});
    options.simpleHints = true;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    // Start 0 finds strip 0; start 1 passes strip 1 (in place) for strip 2;
    // start 2 finds strip 2.
    const int expected[] = {0, 2, 2};
    for (size_t start = 0; start < 3; ++start) {
        zk::SRand(IsSeedStartingAt(start, 3));
        const size_t before = world.HintHops().size();
        ASSERT_TRUE(IsShowThroughHook(world));
        const auto hops = world.HintHops();
        ASSERT_EQ(hops.size(), before + 1) << start;
        IsExpectAt(IsLastKey(*hops.back()), world.Strip(expected[start])->GetPositionAbsolute(),
                   "start " + std::to_string(start));
    }
}

TEST(IsHint, TheHintSystemsOwnRequestReachesThePuzzleThroughItsHook) {
    IsWorld world(IsHinted({0, 30, 0}));
    ASSERT_TRUE(world.Start());
    auto hints = zk::CHintSystem::GetInstance();
    ASSERT_TRUE(hints);
    world.kit.Advance(2.0f);  // past the hint system's cooldown
    bool shown = false;
    EXPECT_TRUE(hints->InvokeHint(&shown));
    EXPECT_TRUE(shown);
    EXPECT_EQ(world.HintHops().size(), 2u);
}

TEST(IsHint, WithoutAHintSystemOnlyTheBasesActionsRun) {
    IsWorld world(IsHinted({0, 30, 0}, false));
    ASSERT_TRUE(world.Start());
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    mgkit::Journal::Clear();
    EXPECT_TRUE(IsShowThroughHook(world));
    EXPECT_EQ(mgkit::Journal::Texts("action"), (std::vector<std::string>{"action OnShowHint Puzzle"}));
    EXPECT_TRUE(world.HintHops().empty());
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{0, 30, 0}));
}

TEST(IsHint, NoneOnceEveryStripIsWithinTheToleranceOrThePuzzleIsFinished) {
    IsWorld world(IsHinted({0, 8, 0}));
    ASSERT_TRUE(world.Start());
    auto hook = world.Puzzle()->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(world.HintHops().empty());
    world.Strip(1)->SetCurrentOffset(40);
    EXPECT_TRUE(hook->CheckUseHint());
    EXPECT_TRUE(hook->ExecuteHint()) << "the hint system solves it";
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(world.Puzzle()->m_Finished);
    EXPECT_FALSE(hook->CheckUseHint());
}

}  // namespace
}  // namespace istest
