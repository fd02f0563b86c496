// Solving the rings: the snap within the tolerance and the finish after it,
// the skip (the hook's solve and "Perform Skip"), the hover cursors of the
// start and the finish, the reset that is not offered, and the reshuffle's
// exact-cover search with its eased animation.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace irtest {

namespace {

constexpr const char* kIrSnapTrace = "Ring pattern within tolerance treshhold: Adjusting rings.";
constexpr float kIrHalfDegree = 0.5f * kIrPi / 180.0f;

// Rings all within "Ring Angle Tolerance" but not within half a degree: the
// trace once, one second of turning with presses ignored, then the finish.
TEST(IrSnap, WithinTheToleranceTheRingsTurnIntoPlaceThenFinish) {
    IrWorld world({.rings = 2, .desired = {1.0f, 2.0f}, .highlights = true});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    ASSERT_TRUE(world.kit.ListenTo(container, {"Minigame finished"}));
    mgkit::Journal::Clear();
    // 0.15 rad is 8.6 degrees, 0.1 rad is 5.7 degrees.
    world.SetRotations({1.0f + 0.15f, 2.0f - 0.1f});
    world.kit.Frame();
    EXPECT_TRUE(container->IsSnapping());
    EXPECT_EQ(world.kit.Log().Count(kIrSnapTrace), 1u);
    EXPECT_TRUE(world.kit.Log().Has('t', kIrSnapTrace)) << "at trace level";

    world.kit.Advance(0.5f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f + 0.075f, 0.01f) << "half way after half the second";
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f - 0.05f, 0.01f);
    world.Press(world.Pivot(0));
    EXPECT_FALSE(container->GetHeldRing()) << "presses are ignored while the rings snap";
    EXPECT_FALSE(world.Highlight(0)->IsVisible());
    world.Release(world.Pivot(0));
    EXPECT_FALSE(container->IsFinished());

    world.kit.Advance(0.6f);
    EXPECT_TRUE(container->IsFinished());
    EXPECT_FALSE(container->IsActive());
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f, 1e-4f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f, 1e-4f);
    EXPECT_EQ(world.kit.Log().Count(kIrSnapTrace), 1u) << "logged once";
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished Puzzle"), 1u);
}

// Rings far from place finish when their rotation differs from the
// desired angle by whole turns, and a ring just outside the tolerance keeps
// the puzzle running.
TEST(IrSnap, WholeTurnsCountAsInPlaceAndTheToleranceIsInDegrees) {
    IrWorld world({.rings = 2, .desired = {0.5f, -1.0f}, .tolerance = 5.0f});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({0.5f + 2.0f * kIrTwoPi, -1.0f + 6.0f * kIrPi / 180.0f});
    world.kit.Advance(0.2f);
    EXPECT_FALSE(container->IsSnapping()) << "6 degrees off with a tolerance of 5";
    world.SetRotations({0.5f - 3.0f * kIrTwoPi + 0.001f, -1.0f + kIrTwoPi});
    world.kit.Frame();
    EXPECT_TRUE(container->IsFinished()) << "both within half a degree";
    EXPECT_FALSE(container->IsSnapping()) << "no snap was needed";
}

// The snap turns each ring the short way, by its absolute rotation.
TEST(IrSnap, TurnsTheShortWayRound) {
    IrWorld world({.rings = 2, .desired = {0.1f, 6.0f}});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({-0.05f - kIrTwoPi, 6.0f + 0.1f + 2.0f * kIrTwoPi});
    world.Container()->SnapToDesired();
    world.kit.Advance(1.1f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 0.1f - kIrTwoPi, 1e-3f) << "0.15 up, not 6.1 down";
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 6.0f + 2.0f * kIrTwoPi, 1e-3f) << "0.1 down";
}

// Rings many turns round, one of them a hair from its angle: the snap's
// turns, however small against the rotation's float resolution, all end.
TEST(IrSnap, FarRoundRingsSettleEvenWithATinyTurn) {
    IrWorld world({.rings = 2, .desired = {0.0f, 0.0f}});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({6.0f * kIrTwoPi + 1e-5f, 5.0f * kIrTwoPi + 0.1f});
    container->SnapToDesired();
    EXPECT_TRUE(world.kit.SettleAnimations(*container, 2.0f)) << "no turn is left hanging";
    EXPECT_LE(IrDistance(world.Ring(0)->GetRotation(), 0.0f), 1e-5f);
    EXPECT_LE(IrDistance(world.Ring(1)->GetRotation(), 0.0f), 1e-5f);
    EXPECT_TRUE(container->IsFinished());
}

TEST(IrSkip, TheHooksSolveTurnsTheRingsIntoPlaceAndFinishes) {
    IrWorld world({.rings = 3, .desired = {1.0f, 2.0f, 3.0f}, .partners = "1;2;1"});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    container->Activate();
    ASSERT_GT(container->m_RandomizationTimeout, 0.0f) << "solved during the timeout";
    ASSERT_TRUE(world.kit.ListenTo(container, {"Minigame finished"}));
    mgkit::Journal::Clear();
    std::shared_ptr<zk::CHintLogicObjectHook> hook = container->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->ExecuteHint());
    EXPECT_TRUE(container->IsFinished());
    EXPECT_FLOAT_EQ(container->m_RandomizationTimeout, 0.0f);
    EXPECT_TRUE(container->AreTimedTasksDone()) << "the snap completed at once";
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(IrDistance(world.Ring(i)->GetRotation(), static_cast<float>(i + 1)), 1e-4f) << "ring " << i;
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished Puzzle"), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.Ring(i)->GetOverCursorMode(), 0) << "hover cursors off";
}

TEST(IrSkip, PerformSkipSnapsAtTheNextIdleFrame) {
    IrWorld world({.rings = 2, .desired = {1.0f, 2.0f}});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({2.5f, 0.5f});
    ASSERT_TRUE(mgkit::SetField(*container, "Perform Skip", "1"));
    world.kit.Frame();
    EXPECT_FALSE(container->m_PerformSkip) << "cleared";
    EXPECT_TRUE(container->IsSnapping());
    world.kit.Advance(1.1f);
    EXPECT_TRUE(container->IsFinished());
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f, 1e-4f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f, 1e-4f);
}

TEST(IrLifeCycle, TheStartShowsTheHoverCursorsAndResetIsNotOffered) {
    IrWorld world({.rings = 2});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(world.Ring(i)->GetOverCursorMode(), 0);
    world.Launch();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(world.Ring(i)->GetOverCursorMode(), zk::CMinigameObject::kHandCursor) << "ring " << i;
    EXPECT_TRUE(world.Ring(0)->m_DragDefaultRenderGroup);
    EXPECT_TRUE(world.Ring(0)->m_AllowSimpleTouch);
    const std::vector<float> before = world.Rotations();
    container->Reset();
    EXPECT_EQ(world.kit.Log().Count("Reset not available in Interactive Rings"), 1u);
    EXPECT_TRUE(world.kit.Log().Has('m', "Reset not available in Interactive Rings"));
    EXPECT_EQ(world.Rotations(), before);
    EXPECT_TRUE(container->IsActive());
}

// --- Reshuffle ---

struct IrReshuffleCase {
    const char* name;
    int rings;
    std::string partners;
    // The rings that get a speed, by index; empty when nothing happens.
    std::vector<size_t> chosen;
    friend void PrintTo(const IrReshuffleCase& shown, std::ostream* out) { *out << shown.name; }
};

class IrReshuffleSubsets : public ::testing::TestWithParam<IrReshuffleCase> {};

TEST_P(IrReshuffleSubsets, ChooseTheFirstExactCover) {
    const IrReshuffleCase& shuffle = GetParam();
    IrWorld world({.rings = shuffle.rings, .partners = shuffle.partners});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    container->Reshuffle();
    std::vector<size_t> chosen;
    for (const zk::SReshuffleMove& move : container->GetReshuffleMoves()) {
        chosen.push_back(move.record);
        EXPECT_GE(move.speed, kIrPi);
        EXPECT_LT(move.speed, 4.0f * kIrPi);
    }
    EXPECT_EQ(chosen, shuffle.chosen);
    EXPECT_FLOAT_EQ(container->m_CurrentReshuffle, shuffle.chosen.empty() ? 0.0f : container->m_ReshuffleActionTime);
}

INSTANTIATE_TEST_SUITE_P(
    IrReshuffles, IrReshuffleSubsets,
    ::testing::Values(IrReshuffleCase{"TwoRingsNothing", 2, "1;2;1", {}},
                      IrReshuffleCase{"NoPartnersNothing", 3, "", {}},
                      IrReshuffleCase{"OneRingLeadingTwoNothing", 3, "1;2;1\\n1;3;1", {}},
                      IrReshuffleCase{"TwoPairs", 4, "1;2;1\\n3;4;2", {0, 2}},
                      IrReshuffleCase{"PairsLaterInOrder", 4, "2;1;1\\n4;3;1", {1, 3}},
                      IrReshuffleCase{"DoubleMarkRefused", 4, "1;2;1\\n1;2;1\\n3;4;1\\n2;1;1", {1, 2}},
                      IrReshuffleCase{"ThreeOfFour", 4, "1;2;1", {0, 2, 3}}),
    [](const ::testing::TestParamInfo<IrReshuffleCase>& info) { return std::string(info.param.name); });

// The chosen rings turn at their speeds, eased in over the first quarter
// and out over the last, their partners by their factors; the hint
// rotations stay; a second reshuffle waits for the first.
TEST(IrReshuffle, TurnsTheChosenRingsEasedWithTheirPartners) {
    IrWorld world({.rings = 4, .partners = "1;2;1\\n3;4;-2"});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({0.0f, 0.0f, 0.0f, 0.0f});
    const std::vector<float> hints = container->m_HintRotation;
    container->Reshuffle();
    ASSERT_EQ(container->GetReshuffleMoves().size(), 2u);
    const float speed0 = container->GetReshuffleMoves()[0].speed;
    const float speed2 = container->GetReshuffleMoves()[1].speed;
    world.kit.Advance(0.25f);
    // The first eighth of the time: 4m ramps up, the turn is about
    // speed x A x m^2 x 2 = speed x 2 x (1/8)^2 x 2.
    EXPECT_NEAR(world.Ring(0)->GetRotation(), speed0 * 2.0f * 2.0f / 64.0f, 0.25f * speed0 / 64.0f * 4.0f);
    container->Reshuffle();
    EXPECT_EQ(container->GetReshuffleMoves().size(), 2u) << "ignored while one runs";
    EXPECT_NEAR(container->GetReshuffleMoves()[0].speed, speed0, 0.0f);
    world.kit.Advance(2.0f);
    EXPECT_FLOAT_EQ(container->m_CurrentReshuffle, 0.0f);
    // Over the whole time: speed x A x (1/8 + 1/2 + 1/8).
    const float whole0 = speed0 * 2.0f * 0.75f;
    const float whole2 = speed2 * 2.0f * 0.75f;
    EXPECT_NEAR(world.Ring(0)->GetRotation(), whole0, 0.03f * whole0);
    EXPECT_NEAR(world.Ring(2)->GetRotation(), whole2, 0.03f * whole2);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), world.Ring(0)->GetRotation(), 1e-3f) << "factor 1";
    EXPECT_NEAR(world.Ring(3)->GetRotation(), -2.0f * world.Ring(2)->GetRotation(), 1e-3f) << "factor -2";
    EXPECT_EQ(container->m_HintRotation, hints);
    const std::vector<float> after = world.Rotations();
    world.kit.Advance(0.2f);
    EXPECT_EQ(world.Rotations(), after) << "done";
}

TEST(IrReshuffle, NextCombinationWalksTheSubsetsInLexicographicOrder) {
    std::vector<size_t> subset{0, 1};
    std::vector<std::string> seen;
    do {
        seen.push_back(std::to_string(subset[0]) + std::to_string(subset[1]));
    } while (zk::CInteractiveRingsContainer::NextCombination(subset, 4));
    EXPECT_EQ(seen, (std::vector<std::string>{"01", "02", "03", "12", "13", "23"}));
    std::vector<size_t> all{0, 1, 2};
    EXPECT_FALSE(zk::CInteractiveRingsContainer::NextCombination(all, 3)) << "one subset of all";
    std::vector<size_t> none;
    EXPECT_FALSE(zk::CInteractiveRingsContainer::NextCombination(none, 3));
}

// More rings than the search is allowed: a warning, nothing moves.
TEST(IrReshuffle, ContainersAboveTheRingLimitWarnAndKeepStill) {
    constexpr int kRings = static_cast<int>(zk::CInteractiveRingsContainer::kReshuffleRingLimit) + 1;
    IrWorld world({.rings = kRings, .partners = "1;2;1"});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    container->Reshuffle();
    EXPECT_TRUE(container->GetReshuffleMoves().empty());
    EXPECT_FLOAT_EQ(container->m_CurrentReshuffle, 0.0f);
    const std::string warning = container->GetPath() + ": Reshuffle searches at most " + std::to_string(kRings - 1) +
                                " rings, this container has " + std::to_string(kRings);
    EXPECT_TRUE(world.kit.Log().Has('w', warning));
}

}  // namespace

}  // namespace irtest
