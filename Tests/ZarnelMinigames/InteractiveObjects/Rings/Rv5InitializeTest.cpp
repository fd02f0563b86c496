// The rings' one-time set-up against hint rotations the object already
// holds when it is set up (as a saved game brings them): one entry per ring
// means the rings stand where the player left them, so neither the hint
// rotations nor the rings change; a list of another length (the rings were
// changed in the data since) is rebuilt from the rings' rotations and the
// rings are scrambled as at a first run. Also the reshuffle's ease, which
// never turns a ring against its speed when the action time was shortened
// under a running reshuffle, and the snap's short way from a negative
// remainder.

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace irtest {

namespace {

struct Rv5HeldCase {
    const char* name;
    std::vector<float> held;  // "Hint Rotation" in the data
    bool scrambled;
    friend void PrintTo(const Rv5HeldCase& shown, std::ostream* out) { *out << shown.name; }
};

class Rv5InitializeHeld : public ::testing::TestWithParam<Rv5HeldCase> {};

TEST_P(Rv5InitializeHeld, ScramblesUnlessEveryRingHasItsHintRotation) {
    const Rv5HeldCase& param = GetParam();
    IrWorld world({.rings = 3, .seed = 3, .fields = [&param](zk::CInteractiveRingsContainer& container) {
                       container.m_HintRotation = param.held;
                   }});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    ASSERT_EQ(container->GetRingRecords().size(), 3u);
    const std::vector<float> rotations = world.Rotations();
    ASSERT_EQ(container->m_HintRotation.size(), 3u) << "one hint rotation per ring";
    if (!param.scrambled) {
        EXPECT_EQ(rotations, (std::vector<float>{0.0f, 0.0f, 0.0f})) << "the rings stay as they stand";
        EXPECT_EQ(container->m_HintRotation, param.held);
        EXPECT_FLOAT_EQ(container->m_RandomizationTimeout, 0.0f) << "no scramble to wait for";
        return;
    }
    EXPECT_FLOAT_EQ(container->m_RandomizationTimeout, 0.1f);
    int turned = 0;
    for (size_t i = 0; i < rotations.size(); ++i) {
        // The rings were laid out at 0, so each hint rotation is minus the
        // scramble's turn, whatever the data held.
        EXPECT_NEAR(container->m_HintRotation[i], -rotations[i], 1e-4f) << "ring " << i;
        if (rotations[i] != 0.0f) ++turned;
    }
    EXPECT_GE(turned, 2) << "the rings were scrambled";
}

INSTANTIATE_TEST_SUITE_P(Rv5, Rv5InitializeHeld,
                         ::testing::Values(Rv5HeldCase{"NoneScrambles", {}, true},
                                           Rv5HeldCase{"FewerThanTheRingsScrambles", {0.3f, 0.4f}, true},
                                           Rv5HeldCase{"MoreThanTheRingsScrambles", {0.3f, 0.4f, 0.5f, 0.6f}, true},
                                           Rv5HeldCase{"OnePerRingIsKept", {0.3f, -0.4f, 7.0f}, false}),
                         [](const ::testing::TestParamInfo<Rv5HeldCase>& info) { return info.param.name; });

// A reshuffle whose action time is cut below the time it has left holds its
// rings still until the time left is within the new action time again,
// and they only ever turn in the sense of their speeds.
TEST(Rv5ReshuffleEase, AShortenedActionTimeNeverTurnsARingBack) {
    IrWorld world({.rings = 4, .partners = "1;2;1\\n3;4;1"});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({0.0f, 0.0f, 0.0f, 0.0f});
    container->Reshuffle();
    ASSERT_EQ(container->GetReshuffleMoves().size(), 2u);
    ASSERT_GT(container->GetReshuffleMoves()[0].speed, 0.0f);
    container->m_ReshuffleActionTime = 0.5f;
    world.kit.Advance(1.0f);
    EXPECT_EQ(world.Rotations(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}))
        << "more time left than the action time: no turn either way";
    float last = 0.0f;
    for (int frame = 0; frame < 600 && container->m_CurrentReshuffle > 0.0f; ++frame) {
        world.kit.Frame();
        const float now = world.Ring(0)->GetRotation();
        EXPECT_GE(now, last) << "time left " << container->m_CurrentReshuffle;
        last = now;
    }
    EXPECT_FLOAT_EQ(container->m_CurrentReshuffle, 0.0f);
    EXPECT_GT(last, 0.0f) << "the last half second turned the ring";
}

// A ring below its desired angle by more than half a turn once both are
// brought within a turn (rotation -5, desired 5: fmod leaves a negative
// remainder past minus pi) still comes the short way, 2.57 down rather
// than 3.72 up.
TEST(Rv5SnapShortWay, ANegativeRemainderPastMinusPi) {
    IrWorld world({.rings = 1, .desired = {5.0f}});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    world.SetRotations({-5.0f});
    world.Container()->SnapToDesired();
    world.kit.Advance(0.5f);
    EXPECT_LT(world.Ring(0)->GetRotation(), -5.0f) << "turning down";
    world.kit.Advance(0.6f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 10.0f - 2.0f * kIrTwoPi - 5.0f, 1e-3f);
    EXPECT_LE(IrDistance(world.Ring(0)->GetRotation(), 5.0f), 1e-3f);
}

}  // namespace

}  // namespace irtest
