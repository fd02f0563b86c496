// The scroll sound: played through the sound manager, on the dummy audio
// driver, once the player has moved strips for "Time to fire sound"
// seconds of frames; frames of a held but still pointer do not count.

#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

namespace istest {
namespace {

IsOptions IsWithSound(float seconds) {
    IsOptions options;
    options.timeToFireSound = seconds;
    options.scrollSound = "scroll.snd";
    options.tolerance = 0;
    return options;
}

TEST(IsSound, PlaysAfterTheTimeOfMovingFramesOnly) {
    IsWorld world(IsWithSound(0.1f));
    ASSERT_TRUE(world.Start());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    world.Press(0);
    // Two moving frames, a long still hold, two more: four frames of 1/60 s.
    world.Move(3);
    world.Move(3);
    world.kit.Frames(30);
    world.Move(3);
    world.Move(3);
    EXPECT_TRUE(played.Names().empty());
    EXPECT_EQ(world.kit.Log().Count("Sound"), 0u);
    EXPECT_GT(world.Puzzle()->GetScrollTime(), 0.06f);
    EXPECT_LT(world.Puzzle()->GetScrollTime(), 0.07f) << "the still frames did not count";
    for (int i = 0; i < 4; ++i) world.Move(3);
    EXPECT_EQ(played.Names(), (std::vector<std::string>{"scroll.snd"}));
    EXPECT_EQ(world.kit.Log().Count("Sound"), 1u);
    EXPECT_LT(world.Puzzle()->GetScrollTime(), 0.04f) << "it counts again from 0";
    world.Release();
}

TEST(IsSound, AMoveThatScrollsNothingStillCountsButAStillPointerDoesNot) {
    IsWorld world(IsWithSound(0.0f));
    ASSERT_TRUE(world.Start());
    ZarnelTest::PlayedSounds played;
    world.Press(1);
    world.kit.Frames(5);
    EXPECT_TRUE(played.Names().empty()) << "a held, still pointer";
    world.Move(2);
    world.Move(2);
    EXPECT_EQ(played.Names(), (std::vector<std::string>{"scroll.snd", "scroll.snd"})) << "every moving frame";
    world.Release();
}

}  // namespace
}  // namespace istest
