// Turning the rings through the real input: a press and a drag round the
// pivot (with the partners by their factors and the held ring's highlight),
// the click steps that stop on the desired angle, a press that turned the
// ring being no click, senders the container does not list, the first
// scramble and its randomisation timeout.

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace irtest {

namespace {

constexpr float kIrQuarter = kIrPi / 2.0f;
constexpr float kIrEighth = kIrPi / 4.0f;

TEST(IrDrag, TurnsTheRingByThePointersAngleAndItsPartnersByTheirFactors) {
    IrWorld world({.rings = 3, .partners = "1;2;-1\\n1;3;2", .highlights = true});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    ASSERT_TRUE(container->IsActive());
    world.SetRotations({1.0f, 2.0f, 3.0f});
    const float hintBefore = container->m_HintRotation[0];

    world.Press(world.AroundRing(0, 0.3f, 50.0f));
    EXPECT_EQ(container->GetHeldRing(), world.Ring(0)) << "the press takes the ring";
    EXPECT_TRUE(world.Highlight(0)->IsVisible()) << "its highlight fades in";
    EXPECT_FALSE(world.Highlight(1)->IsVisible());
    for (int i = 1; i <= 8; ++i) world.MoveTo(world.AroundRing(0, 0.3f + 0.125f * static_cast<float>(i), 50.0f));
    world.Release(world.AroundRing(0, 1.3f, 50.0f));

    EXPECT_FALSE(container->GetHeldRing()) << "the release drops it";
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f + 1.0f, 1e-3f) << "turned by the pointer's angle round the pivot";
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f - 1.0f, 1e-3f) << "factor -1";
    EXPECT_NEAR(world.Ring(2)->GetRotation(), 3.0f + 2.0f, 2e-3f) << "factor 2";
    EXPECT_NEAR(container->m_HintRotation[0], hintBefore - 1.0f, 1e-3f) << "the ring needs that much less";
    EXPECT_NEAR(container->m_HintRotation[1], -2.0f, 1e-5f) << "the partners' hint rotations stay";
    world.kit.Advance(container->m_HighlightFadeTime + 0.1f);
    EXPECT_FALSE(world.Highlight(0)->IsVisible()) << "its highlight faded out";
}

// The pointer going the other way round, and across the angle where atan2
// jumps: each frame's change is taken the short way.
TEST(IrDrag, TurnsBackwardsAcrossTheJumpOfTheAngle) {
    IrWorld world({.rings = 2});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({0.5f, 1.5f});
    // From just below +pi to just above -pi, i.e. 0.4 rad further on.
    world.DragArc(0, kIrPi - 0.2f, kIrPi + 0.2f, 60.0f, 4);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 0.9f, 1e-3f);
    world.DragArc(0, 1.0f, 0.2f, 60.0f, 4);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 0.1f, 1e-3f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 1.5f, 1e-6f) << "an unlinked ring stays";
}

// "Sound on rotate" plays while the held ring turns, at most once per "Time
// to fire sound"; a frame without a turn plays nothing.
TEST(IrDrag, PlaysTheRotateSoundWhileTurning) {
    struct {
        float every;
        size_t plays;
    } const cases[] = {{0.0f, 12u}, {1.0f, 1u}};
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.every);
        IrWorld world({.rings = 2, .sound = "rotate.wav", .soundEvery = sound.every});
        ASSERT_TRUE(world.Start());
        world.LaunchAndSettle();
        world.SetRotations({1.0f, 2.0f});
        ZarnelTest::PlayedSounds played;
        ASSERT_TRUE(played.IsListening());
        world.Press(world.AroundRing(0, 0.0f, 50.0f));
        world.kit.Frames(3);
        for (int i = 1; i <= 12; ++i) world.MoveTo(world.AroundRing(0, 0.1f * static_cast<float>(i), 50.0f));
        world.Release(world.AroundRing(0, 1.2f, 50.0f));
        EXPECT_EQ(played.Names(), std::vector<std::string>(sound.plays, "rotate.wav"));
    }
}

struct IrClickCase {
    const char* name;
    float desired;
    float start;
    // The rotation after each click, in order.
    std::vector<float> after;
    friend void PrintTo(const IrClickCase& shown, std::ostream* out) { *out << shown.name; }
};

class IrClickSteps : public ::testing::TestWithParam<IrClickCase> {};

TEST_P(IrClickSteps, StopOnTheDesiredAngle) {
    const IrClickCase& steps = GetParam();
    IrWorld world({.rings = 2, .desired = {steps.desired, 0.0f}, .click = true, .step = kIrQuarter});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    // Ring 2 stays far from its angle, so nothing snaps or finishes.
    world.SetRotations({steps.start, 2.0f});
    for (float expected : steps.after) {
        world.ClickRing(0);
        EXPECT_NEAR(world.Ring(0)->GetRotation(), expected, 1e-4f);
    }
    EXPECT_TRUE(world.Container()->IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    IrClicks, IrClickSteps,
    ::testing::Values(IrClickCase{"EighthShortTakesTheEighth", 1.0f, 1.0f - kIrEighth, {1.0f}},
                      IrClickCase{"AtTheAngleTakesAFullStep", 1.0f, 1.0f, {1.0f + kIrQuarter}},
                      IrClickCase{
                          "ThreeEighthsTakeAStepThenTheRest", 0.5f, 0.5f - 3.0f * kIrEighth, {0.5f - kIrEighth, 0.5f}},
                      IrClickCase{"AroundThroughZero", 0.2f, -0.3f, {0.2f}},
                      IrClickCase{"PastTheAngleGoesOnForward", 0.0f, 0.4f, {0.4f + kIrQuarter}}),
    [](const ::testing::TestParamInfo<IrClickCase>& info) { return std::string(info.param.name); });

TEST(IrClick, TurnsOverAQuarterSecondWithoutThePartners) {
    IrWorld world({.rings = 2, .desired = {1.0f, 0.0f}, .partners = "1;2;1", .click = true, .step = kIrQuarter});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({1.0f - kIrEighth, 2.0f});
    const zk::vec2 pivot = world.Pivot(0);
    world.Press(pivot);
    world.Release(pivot);
    const float early = world.Ring(0)->GetRotation();
    EXPECT_GT(early, 1.0f - kIrEighth) << "the turn has begun";
    EXPECT_LT(early, 1.0f - 0.01f) << "and takes its time";
    world.kit.Advance(0.1f);
    EXPECT_LT(world.Ring(0)->GetRotation(), 1.0f - 0.01f) << "still turning after a tenth of a second more";
    world.kit.Advance(0.2f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f, 1e-4f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f, 1e-6f) << "partners follow drags only";
}

// A press and release that turned the ring is a drag: the click it ends
// with adds no step. The same press without the turn is a click.
TEST(IrClick, APressThatTurnedTheRingIsNoClick) {
    IrWorld world({.rings = 2, .click = true, .step = kIrQuarter});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({1.0f, 2.0f});
    ASSERT_TRUE(world.kit.ListenTo(world.Ring(0), {"OnClick"}));
    mgkit::Journal::Clear();

    // A few pixels round the pivot, close to it: still a tap, yet a turn.
    world.Press(world.AroundRing(0, 0.0f, 12.0f));
    world.MoveTo(world.AroundRing(0, 0.3f, 12.0f));
    world.Release(world.AroundRing(0, 0.3f, 12.0f));
    world.kit.Advance(0.3f);
    EXPECT_EQ(mgkit::Journal::Count("trigger OnClick Ring0"), 1u) << "the ring was clicked";
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.3f, 2e-3f) << "by the turn alone";

    world.Press(world.AroundRing(0, 0.0f, 12.0f));
    world.Release(world.AroundRing(0, 0.0f, 12.0f));
    world.kit.Advance(0.3f);
    EXPECT_EQ(mgkit::Journal::Count("trigger OnClick Ring0"), 2u);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.3f + kIrQuarter, 2e-3f) << "a still press is a click";
}

TEST(IrClick, WithoutTheSwitchAClickTurnsNothing) {
    IrWorld world({.rings = 2});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({1.0f, 2.0f});
    world.ClickRing(0);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f, 1e-6f);
}

// Only the container's own rings take presses and clicks: a piece wired to
// its methods but not listed in "Ring objects" is ignored.
TEST(IrSender, APieceNotAmongTheRingsIsIgnored) {
    IrWorld world({.rings = 2, .click = true, .stranger = true});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    auto stranger = world.Stranger();
    ASSERT_TRUE(world.kit.ListenTo(stranger, {"OnSimpleTouchStart", "OnClick"}));
    mgkit::Journal::Clear();
    const zk::vec2 centre = mgkit::World::CenterOf(*stranger);
    world.Press(centre);
    EXPECT_EQ(mgkit::Journal::Count("trigger OnSimpleTouchStart Stranger"), 1u) << "the press reached the container";
    EXPECT_FALSE(container->GetHeldRing()) << "which did not take the piece";
    world.MoveTo({centre.x + 40.0f, centre.y + 30.0f});
    world.Release({centre.x + 40.0f, centre.y + 30.0f});
    world.ClickRing(0);
    world.Press(centre);
    world.Release(centre);
    world.kit.Advance(0.3f);
    EXPECT_EQ(mgkit::Journal::Count("trigger OnClick Stranger"), 2u) << "both releases over it were clicks";
    EXPECT_FLOAT_EQ(stranger->GetRotation(), 0.0f) << "nor turned it";
    EXPECT_TRUE(container->GetReshuffleMoves().empty());
    EXPECT_TRUE(container->IsActive());
}

TEST(IrSender, PressesBeforeTheLaunchAreIgnored) {
    IrWorld world({.rings = 2, .highlights = true});
    ASSERT_TRUE(world.Start());
    const std::vector<float> before = world.Rotations();
    world.DragArc(0, 0.0f, 1.0f);
    EXPECT_FALSE(world.Container()->GetHeldRing());
    EXPECT_EQ(world.Rotations(), before);
    EXPECT_FALSE(world.Highlight(0)->IsVisible()) << "the set-up faded the highlights out";
}

// The first set-up scrambles every ring (whole click steps with clicks),
// counting each ring's own turn into its hint rotation.
TEST(IrScramble, TurnsEveryRingAndCountsItsOwnTurn) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click steps" : "free turns");
        IrWorld world({.rings = 3, .partners = "1;2;1", .click = click, .step = kIrQuarter, .seed = 7});
        ASSERT_TRUE(world.Start());
        auto container = world.Container();
        EXPECT_FLOAT_EQ(container->m_RandomizationTimeout, 0.1f);
        ASSERT_EQ(container->m_HintRotation.size(), 3u);
        const std::vector<float> rotations = world.Rotations();
        // Ring 1's own turn; ring 2's rotation holds ring 1's turn too.
        EXPECT_NEAR(container->m_HintRotation[0], -rotations[0], 1e-4f);
        EXPECT_NEAR(container->m_HintRotation[2], -rotations[2], 1e-4f);
        EXPECT_NEAR(container->m_HintRotation[1], -(rotations[1] - rotations[0]), 1e-3f);
        for (float rotation : rotations) {
            EXPECT_GE(rotation, 0.0f);
            EXPECT_LE(rotation, click ? 20.0f * kIrQuarter + 1e-3f : 10.0f * kIrTwoPi);
        }
        if (click) {
            for (int i : {0, 2}) {
                const float steps = rotations[static_cast<size_t>(i)] / kIrQuarter;
                EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "ring " << i << ": whole steps";
            }
        }
    }
}

TEST(IrScramble, IsTheSameForTheSameSeed) {
    std::vector<float> first;
    for (int run = 0; run < 2; ++run) {
        IrWorld world({.rings = 3, .seed = 11});
        ASSERT_TRUE(world.Start());
        if (run == 0)
            first = world.Rotations();
        else
            EXPECT_EQ(world.Rotations(), first);
    }
}

// During the first 0.1 s after the set-up no win test runs, even with every
// ring in place; the first idle frame after it finishes the container.
TEST(IrScramble, NoWinTestDuringTheRandomisationTimeout) {
    IrWorld world({.rings = 2, .desired = {1.0f, 2.0f}});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    world.SetRotations({1.0f, 2.0f});
    EXPECT_FLOAT_EQ(container->m_RandomizationTimeout, 0.1f) << "the timeout waits for the launch";
    container->Activate();
    int frames = 0;
    while (!container->IsFinished() && frames < 30) {
        EXPECT_TRUE(container->m_RandomizationTimeout > 0.0f || frames >= 6) << "frame " << frames;
        world.kit.Frame();
        ++frames;
    }
    EXPECT_TRUE(container->IsFinished());
    EXPECT_GE(frames, 6) << "not before 0.1 s of frames";
    EXPECT_LE(frames, 8) << "right after the timeout";
}

}  // namespace

}  // namespace irtest
