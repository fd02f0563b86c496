// Drags of the scroll image through the real input stack: low-level mouse
// and touch events with their own millisecond times go through the input
// state, the gesture recognisers and the widgets input manager to the
// strip, which follows the pointer and, once released, springs back or
// turns by the pointer's speed; the dots follow the page.

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Core/Widgets/ScrollImage/ScrollImageWorld.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace scrollimagetest {
namespace {

using namespace zk;

class SIInputTest : public SIWorld {
protected:
    void SetUp() override {
        strip = MakeStrip(3);
        ASSERT_TRUE(strip);
        input = CNewInput::Create();
        SetInput(input);
        Frame();
        // Event times run ahead of the clock, never behind it.
        now = GetTickTime() + 10;
    }
    void TearDown() override {
        SetInput(nullptr);
        input.reset();
    }

    void Frame() { input->ProcessQueuedEvents(map); }
    // One pointer event at the time (ms after the previous one), then a frame.
    void Pointer(bool touch, int phase, float x, uint32_t after) {
        now += after;
        const vec2 at{x, 150.0f};
        if (touch) {
            SLowLevelEvent r;
            r.type = EventTouch;
            r.pointerEvent.id = 1;
            r.pointerEvent.position = at;
            r.pointerEvent.phase = phase;
            r.pointerEvent.time = now;
            r.pointerEvent.pressure = 1.0f;
            input->GetLowLevelInput()->QueueEvent(r);
        } else {
            // As the platform's button calls do: the pointer moves there first.
            SLowLevelEvent move;
            move.type = EventPointerMove;
            move.position = at;
            move.pointerEvent.time = now;
            input->GetLowLevelInput()->QueueEvent(move);
            if (phase != PointerMoved) {
                SLowLevelEvent button = move;
                button.type = phase == PointerBegan ? EventMouseDown : EventMouseUp;
                input->GetLowLevelInput()->QueueEvent(button);
            }
        }
        Frame();
    }
    // A press at x = 250, moves of `step` every `interval` ms until `dx` is
    // covered, and a release 10 ms after the last move.
    void Swipe(bool touch, float dx, float step, uint32_t interval) {
        Pointer(touch, PointerBegan, 250.0f, 0);
        float x = 250.0f;
        const int moves = int(std::fabs(dx / step) + 0.5f);
        for (int i = 0; i < moves; ++i) {
            x += dx < 0 ? -step : step;
            Pointer(touch, PointerMoved, x, interval);
            if (i == moves - 1) {
                EXPECT_TRUE(strip->IsDragging()) << Describe(touch);
                EXPECT_NEAR(strip->GetScrollPosition(), -dx / 300.0f, 1e-5f) << Describe(touch);
                EXPECT_EQ(strip->GetRenderLayer(), 7) << "the strip stays on its layer";
            }
        }
        Pointer(touch, PointerEnded, x, 10);
    }
    static std::string Describe(bool touch) { return touch ? "touch" : "mouse"; }
    float RunTurn() {
        float elapsed = 0.0f;
        for (int i = 0; i < 640 && strip->IsTurning(); ++i) {
            map->Update(1.0f / 64.0f);
            elapsed += 1.0f / 64.0f;
        }
        return elapsed;
    }

    std::shared_ptr<CScrollImage> strip;
    std::shared_ptr<CNewInput> input;
    uint32_t now = 0;
};

TEST_F(SIInputTest, TheStripExpectsTapsDragsAndPresses) {
    std::set<int> kinds;
    strip->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 8}));
}

struct SwipeCase {
    bool touch;
    float dx;
    float step;
    uint32_t interval;
    float target;
    float page;
};

TEST_F(SIInputTest, ASlowSwipeSpringsBackAndAFastOneTurnsWithTheDots) {
    const SwipeCase cases[] = {
        // 10 units every 100 ms (100 per second): back to page 0 in 1/6 s.
        {false, -100.0f, 10.0f, 100, 0.0f, 0.0f},
        {true, -100.0f, 10.0f, 100, 0.0f, 0.0f},
        // 50 units every 20 ms (2500 per second): on to page 1.
        {false, -100.0f, 50.0f, 20, 1.0f, 1.0f},
        {true, -100.0f, 50.0f, 20, 1.0f, 1.0f},
        // Fast to the right from page 0: back to the last page.
        {true, 60.0f, 30.0f, 10, -1.0f, 2.0f},
    };
    for (const SwipeCase& c : cases) {
        strip = MakeStrip(3);
        ASSERT_TRUE(strip);
        Frame();
        Swipe(c.touch, c.dx, c.step, c.interval);
        EXPECT_FALSE(strip->IsDragging()) << Describe(c.touch) << " " << c.dx;
        ASSERT_TRUE(strip->IsTurning()) << Describe(c.touch) << " " << c.dx;
        EXPECT_EQ(strip->GetTurnTarget(), c.target) << Describe(c.touch) << " " << c.dx;
        const float distance = std::fabs(c.target + c.dx / 300.0f);
        EXPECT_NEAR(strip->GetTurnDuration(), distance * 0.5f, 1e-5f) << Describe(c.touch) << " " << c.dx;
        RunTurn();
        EXPECT_EQ(strip->GetScrollPosition(), c.page) << Describe(c.touch) << " " << c.dx;
        EXPECT_EQ(UsedDot(*strip), int(c.page)) << Describe(c.touch) << " " << c.dx;
        EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{size_t(c.page)})) << Describe(c.touch) << " " << c.dx;
        // The widget itself never moved.
        EXPECT_EQ(strip->GetPosition(), (vec2{100.0f, 50.0f})) << Describe(c.touch) << " " << c.dx;
    }
}

TEST_F(SIInputTest, TheMouseReleaseKeepsTheSpeedOfTheLastMove) {
    // The release comes in a later frame than the last fast move and brings
    // a pointer event without movement (and so without speed) along.
    Pointer(false, PointerBegan, 250.0f, 0);
    Pointer(false, PointerMoved, 200.0f, 20);
    Pointer(false, PointerMoved, 150.0f, 20);
    Pointer(false, PointerEnded, 150.0f, 30);
    ASSERT_TRUE(strip->IsTurning());
    EXPECT_EQ(strip->GetTurnTarget(), 1.0f);
}

}  // namespace
}  // namespace scrollimagetest
