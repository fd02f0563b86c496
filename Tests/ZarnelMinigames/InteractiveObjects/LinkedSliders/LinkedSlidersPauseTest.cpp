// A slider held while the puzzle pauses is let go: after the resume any
// slider can be picked up again.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace iltest {
namespace {

IlOptions IlPauseOptions() {
    IlOptions options;
    options.links = false;
    return options;
}

TEST(IlPause, APauseWhileASliderIsHeldLetsItGoWithoutItsDrop) {
    IlWorld world(IlPauseOptions());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto puzzle = world.Puzzle();
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    world.DragBy(*s1, {0, -20}, true);
    ASSERT_TRUE(s1->IsDragging());
    ASSERT_FALSE(puzzle->IsPickUpAllowed());

    world.kit.Deactivate(*puzzle);
    ASSERT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(s1->IsDragging());
    EXPECT_TRUE(puzzle->IsPickUpAllowed());
    world.Release();
    EXPECT_EQ(IlWorld::Actions("S1"), std::vector<std::string>{"action OnSliderPickedUp S1"}) << "no drop while paused";

    world.kit.Activate(*puzzle);
    ASSERT_TRUE(puzzle->IsActive());
    const float before = IlWorld::Progress(*s2);
    world.DragBy(*s2, {0, -20});
    EXPECT_NE(IlWorld::Progress(*s2), before) << "another slider is picked up after the resume";
    EXPECT_TRUE(puzzle->IsPickUpAllowed());
}

}  // namespace
}  // namespace iltest
