// The input's first touch record sends the tracked events: the input state
// asks the engine's reporter to flush once, on the first touch it sees.

#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Core/EventReporter/RepWorld.h"
#include "Tests/Support/Core/PointerInputSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace reptest {
namespace {

TEST(RepInputFlush, TheFirstTouchFlushesTheTrackingServiceOnce) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.world.input);
    auto source = std::make_shared<ZarnelTest::PointerInputSource>();
    world.game.world.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(source->input);
    zk::CNewInput& input = *world.game.world.input;

    // Mouse input is no touch.
    source->input->MouseDown({10, 10}, 0, 0);
    source->input->MouseUp({10, 10}, 0, 0);
    input.ProcessQueuedEvents(nullptr);
    EXPECT_EQ(world.Tracker().flushes, 0);

    source->input->TouchBegan(1, {20, 20}, true, 1.0f);
    input.ProcessQueuedEvents(nullptr);
    EXPECT_EQ(world.Tracker().flushes, 1);

    source->input->TouchMoved(1, {25, 20}, true, 1.0f);
    source->input->TouchEnded(1, {25, 20}, true, 1.0f);
    source->input->TouchBegan(2, {30, 30}, true, 1.0f);
    input.ProcessQueuedEvents(nullptr);
    EXPECT_EQ(world.Tracker().flushes, 1);
    world.game.world.input->SetLowLevelInputSource(nullptr);
}

}  // namespace
}  // namespace reptest
