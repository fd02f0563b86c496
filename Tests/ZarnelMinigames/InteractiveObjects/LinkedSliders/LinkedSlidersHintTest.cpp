// The linked sliders' hint: the vector each slider answers (the progress
// still to go, brought round the track's ends, nothing under the
// tolerance) with its four log lines, the two-point path the hint system
// plays through the puzzle's hint hook, and no path without a hint system.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace iltest {
namespace {

using zk::vec2;

struct IlHintCase {
    const char* name;
    float solutionProgress;
    float current;  // progress of S2 on its track of 100, (300, 100) to (300, 200)
    float tolerance;
    float expectedY;  // the hint is (0, expectedY)
};

void PrintTo(const IlHintCase& row, std::ostream* out) { *out << row.name; }

class IlSolutionHint : public ::testing::TestWithParam<IlHintCase> {};

TEST_P(IlSolutionHint, IsTheProgressStillToGoBroughtOntoTheTrack) {
    const IlHintCase& row = GetParam();
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto s2 = world.Slider("S2");
    s2->SetPosition(s2->GetPointAt(row.current));
    s2->m_SolutionProgress = row.solutionProgress;
    s2->m_TolerancePixels = row.tolerance;
    const vec2 hint = s2->GetSolutionHint();
    EXPECT_EQ(hint.x, 0.0f);
    EXPECT_NEAR(hint.y, row.expectedY, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(IlTrackOf100, IlSolutionHint,
                         ::testing::Values(IlHintCase{"WithinTheTrack", 0.3f, 0.2f, 5.0f, 30.0f},
                                           IlHintCase{"BeforeTheTopComesRoundFromTheBottom", -0.7f, 0.2f, 5.0f, 30.0f},
                                           IlHintCase{"PastTheBottomComesRoundFromTheTop", 0.9f, 0.5f, 5.0f, -10.0f},
                                           IlHintCase{"JustBeforeTheTopIsTheTop", -0.2005f, 0.2f, 5.0f, -20.0f},
                                           IlHintCase{"JustPastTheBottomIsTheBottom", 0.3005f, 0.7f, 5.0f, 30.0f},
                                           IlHintCase{"ShorterThanTheToleranceIsNone", 0.04f, 0.5f, 5.0f, 0.0f},
                                           IlHintCase{"AsLongAsTheToleranceStays", 0.0625f, 0.5f, 6.25f, 6.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IlSolutionHintLog, WritesItsFourLines) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto s2 = world.Slider("S2");
    s2->SetPosition(s2->GetPointAt(0.25f));
    s2->m_SolutionProgress = -0.75f;
    s2->m_CorrectSlide = 0.25f;
    s2->GetSolutionHint();
    const auto& log = world.kit.Log();
    EXPECT_TRUE(log.Has('m', "Progress; Start: 0.900000, Dest: 0.500000, Slide: 0.250000"));
    EXPECT_TRUE(log.Has('m',
                        "Positions Top:300.000000,100.000000; Bottom:300.000000,200.000000; "
                        "Current:300.000000,125.000000"));
    EXPECT_TRUE(log.Has('m', "s:-0.750000 c:0.250000 d:0.500000"));
    EXPECT_TRUE(log.Has('m', "Interactive sliders hint 0.000000 25.000000"));
}

IlOptions IlWithHints(bool hintSystem) {
    IlOptions options;
    options.links = false;
    options.hintSystem = hintSystem;
    return options;
}

TEST(IlHintPath, TheHintSystemPlaysTwoPointsAlongTheOnlySliderWithAHint) {
    IlWorld world(IlWithHints(true));
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(world.Hints());
    world.Launch();
    auto s1 = world.Slider("S1");
    // S1 at 0.5 should reach 0.2; S2 and S3 are out of place but have no
    // progress left to show, and Z stands in place: whatever the random
    // start, S1 is the hint slider.
    s1->m_SolutionProgress = -0.3f;
    auto hook = world.Puzzle()->GetHintHook();
    ASSERT_TRUE(hook);
    ASSERT_TRUE(hook->CheckUseHint());
    const vec2 from = s1->GetPositionAbsolute();
    ASSERT_EQ(from, (vec2{200, 300})) << "the puzzle's space is moved by (100, 50)";
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        mgkit::World::SeedRandom(seed);
        ASSERT_TRUE(hook->ShowUseHint());
    }
    const auto flights = world.HintFlights();
    ASSERT_EQ(flights.size(), 4u);
    for (const auto& flight : flights) {
        const std::vector<vec2>& points = flight->GetReferencePoints();
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0], from);
        EXPECT_NEAR(points[1].x, 200.0f, 1e-3f);
        EXPECT_NEAR(points[1].y, 210.0f, 1e-3f) << "90 up: 300 * -0.3";
    }
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 4u);
}

TEST(IlHintPath, NoSliderWithAHintShowsOnlyTheBaseStep) {
    IlWorld world(IlWithHints(true));
    ASSERT_TRUE(world.Start());
    world.Launch();
    ASSERT_TRUE(world.Puzzle()->HasHintToShow()) << "S1, S2 and S3 are out of place";
    ASSERT_TRUE(world.Puzzle()->GetHintHook()->ShowUseHint());
    EXPECT_TRUE(world.HintFlights().empty()) << "every hint is shorter than its tolerance";
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 1u);
}

TEST(IlHintPath, WithoutAHintSystemOnlyTheBaseStepRuns) {
    IlWorld world(IlWithHints(false));
    ASSERT_TRUE(world.Start());
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    world.Launch();
    world.Slider("S1")->m_SolutionProgress = -0.3f;
    auto hook = world.Puzzle()->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->ShowUseHint());
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 1u);
    EXPECT_FALSE(world.kit.Log().Contains("Interactive sliders hint")) << "no slider was asked for a hint";
}

}  // namespace
}  // namespace iltest
