// The scroll area under the player's hand, through the real input stack:
// simple-touch drags of touch and mouse move the content, their release
// flings it (capped) or, when slow, snaps it; samples in one millisecond
// keep the previous velocity; "OnScrollEnd" waits for the finger; an area
// without height ignores the pointer and the wheel.

#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace scrolltest {
namespace {

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits for the clock's next millisecond and returns it, so that what follows
// has the whole millisecond to run in before the clock ticks again.
uint32_t StartOfNextMillisecond() {
    const uint32_t now = GetTickTime();
    uint32_t next = now;
    while (next == now) next = GetTickTime();
    return next;
}

class SWAreaInput : public SWAreaWorld {
protected:
    // The pointer as touch or mouse.
    void Pointer(bool touch, int phase, float y) {
        if (touch)
            feed.Touch(map, phase, {150.0f, y});
        else
            feed.Mouse(map, phase, {150.0f, y});
    }
    size_t VelocityLines(const TestSupport::LogCapture& log) const {
        size_t count = 0;
        for (const std::string& message : log.Messages('e')) count += message.rfind("VELOCITY: ", 0) == 0;
        return count;
    }
    bool FlingOnce(bool touch);

    PointerFeed feed;
};

// A drag up by 40 every few milliseconds (thousands of units a second) and
// its release. A flick of the mouse lets go while moving: the last move and
// the release (with the pointer move the platform sends before a button)
// come in one frame, and the release's move, in the same millisecond, keeps
// the velocity. False when the clock ticked during that frame, so that the
// release's move was timed and told of a pointer standing still (no fling):
// the drag is then tried again.
bool SWAreaInput::FlingOnce(bool touch) {
    SWAreaSetup setup;
    setup.contentHeight = 2000.0f;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    EXPECT_TRUE(area && area->IsListenerRegistered());
    if (!area) return true;
    TestSupport::LogCapture log;
    Pointer(touch, PointerBegan, 290.0f);
    EXPECT_TRUE(area->IsTouching());
    float y = 290.0f;
    for (int i = 0; i < 5; ++i) {
        SleepMs(5);
        y -= 40.0f;
        Pointer(touch, PointerMoved, y);
        EXPECT_FLOAT_EQ(area->GetScrollPosition(), 290.0f - y) << "the content follows the finger";
    }
    EXPECT_LT(area->GetDragVelocity(), -950.0f);
    // Every sample logs its velocity, at error level.
    EXPECT_GE(VelocityLines(log), 5u);
    EXPECT_EQ(log.Messages('e').back(), StringFormat("VELOCITY: %f", double(area->GetDragVelocity())));
    SleepMs(5);
    y -= 40.0f;
    const uint32_t released = StartOfNextMillisecond();
    if (touch) {
        Pointer(touch, PointerMoved, y);
        Pointer(touch, PointerEnded, y);
    } else {
        feed.QueueMouse(PointerMoved, {150.0f, y});
        feed.QueueMouse(PointerEnded, {150.0f, y});
        feed.Frame(map);
    }
    EXPECT_FALSE(area->IsTouching());
    EXPECT_TRUE(area->IsTweenRunning());
    if (!touch && GetTickTime() != released) return false;
    EXPECT_FLOAT_EQ(area->GetTweenStart(), 240.0f);
    EXPECT_FLOAT_EQ(area->GetTweenEnd(), 240.0f + 451.25f);
    EXPECT_FLOAT_EQ(area->GetTweenDuration(), 0.95f);
    RunGlide(*area, 0.05f, 2.0f);
    EXPECT_NEAR(area->GetScrollPosition(), 691.25f, 1e-3f);
    EXPECT_NEAR(Content()->GetPosition().y, kAreaTop - 691.25f, 1e-3f);
    return true;
}

TEST_F(SWAreaInput, ADragMovesTheContentAndAFastReleaseFlingsItAsAt950) {
    {
        SCOPED_TRACE("touch");
        EXPECT_TRUE(FlingOnce(true));
    }
    SCOPED_TRACE("mouse");
    bool timed = false;
    for (int attempt = 0; attempt < 50 && !timed; ++attempt) timed = FlingOnce(false);
    EXPECT_TRUE(timed) << "no mouse release within one millisecond";
}

TEST_F(SWAreaInput, AMouseReleasedAfterStandingStillDoesNotFling) {
    SWAreaSetup setup;
    setup.contentHeight = 2000.0f;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    Pointer(false, PointerBegan, 290.0f);
    for (float y = 250.0f; y >= 130.0f; y -= 40.0f) {
        SleepMs(5);
        Pointer(false, PointerMoved, y);
    }
    EXPECT_LT(area->GetDragVelocity(), -950.0f);
    // Held still, then let go: the release's own move tells the pointer
    // stood still.
    SleepMs(20);
    Pointer(false, PointerEnded, 130.0f);
    EXPECT_EQ(area->GetDragVelocity(), 0.0f);
    EXPECT_FLOAT_EQ(area->GetTweenEnd(), 160.0f);
    EXPECT_EQ(area->GetTweenDuration(), 0.0f);
}

TEST_F(SWAreaInput, ASlowReleaseSnapsOrStaysWhereTheFingerLeftTheContent) {
    for (bool snap : {true, false}) {
        SCOPED_TRACE(snap ? "snapping" : "not snapping");
        SWAreaSetup setup;  // 300 high, R = 200
        if (snap) setup.area = {{"Snap Mode", "1"}, {"Snap Sections", "3"}};
        std::shared_ptr<CScrollArea> area = LoadArea(setup);
        ASSERT_TRUE(area);
        Pointer(true, PointerBegan, 295.0f);
        for (float y = 275.0f; y >= 175.0f; y -= 20.0f) {
            SleepMs(2);
            Pointer(true, PointerMoved, y);
        }
        SleepMs(2);
        Pointer(true, PointerMoved, 156.0f);
        // The last two samples: one unit in a third of a second.
        SleepMs(300);
        Pointer(true, PointerMoved, 155.0f);
        EXPECT_GT(area->GetDragVelocity(), -5.0f);
        EXPECT_LT(area->GetDragVelocity(), 0.0f);
        Pointer(true, PointerEnded, 155.0f);
        ASSERT_TRUE(area->IsTweenRunning());
        EXPECT_FLOAT_EQ(area->GetTweenStart(), 140.0f);
        EXPECT_FLOAT_EQ(area->GetTweenEnd(), snap ? 100.0f : 140.0f);
        EXPECT_NEAR(area->GetTweenDuration(), snap ? 0.6f : 0.0f, 1e-4f);
        const float elapsed = RunGlide(*area, 0.01f, 2.0f);
        EXPECT_NEAR(elapsed, snap ? 0.6f : 0.01f, 0.011f);
        EXPECT_NEAR(area->GetScrollPosition(), snap ? 100.0f : 140.0f, 1e-3f);
    }
}

TEST_F(SWAreaInput, TwoSamplesInOneMillisecondKeepThePreviousVelocity) {
    SWAreaSetup setup;
    setup.contentHeight = 2000.0f;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    Pointer(true, PointerBegan, 290.0f);
    float y = 290.0f;
    // One sample, then two in the same millisecond of the clock (tried again
    // when the clock ticked in between).
    bool shown = false;
    for (int attempt = 0; attempt < 50 && !shown; ++attempt) {
        SleepMs(3);
        const uint32_t before = StartOfNextMillisecond();
        y -= 10.0f;
        Pointer(true, PointerMoved, y);
        const uint32_t first = GetTickTime();
        if (first != before) continue;
        const float single = area->GetDragVelocity();
        EXPECT_TRUE(std::isfinite(single));
        SleepMs(4);
        // Two frames of one sample each (the input state passes one move
        // per pointer and frame).
        const uint32_t start = StartOfNextMillisecond();
        Pointer(true, PointerMoved, y - 5.0f);
        Pointer(true, PointerMoved, y - 10.0f);
        if (GetTickTime() != start) {
            y -= 10.0f;
            continue;
        }
        // The first of the pair is timed from the previous frame; the second
        // came in the same millisecond and keeps that velocity.
        const float expected = -5.0f * 1000.0f / float(start - first);
        EXPECT_FLOAT_EQ(area->GetDragVelocity(), expected);
        EXPECT_FLOAT_EQ(area->GetScrollPosition(), 290.0f - (y - 10.0f)) << "both samples moved the content";
        shown = true;
    }
    EXPECT_TRUE(shown) << "no frame ran within one millisecond";
    Pointer(true, PointerEnded, y);
    EXPECT_TRUE(std::isfinite(area->GetTweenEnd()));
}

TEST_F(SWAreaInput, OnScrollEndWaitsUntilTheFingerIsUp) {
    SWAreaSetup setup;  // R = 200
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    Pointer(true, PointerBegan, 295.0f);
    for (float y = 255.0f; y >= 55.0f; y -= 40.0f) Pointer(true, PointerMoved, y);
    EXPECT_TRUE(area->IsAtEnd());
    EXPECT_FLOAT_EQ(area->GetScrollPosition(), 200.0f) << "no overscroll while dragging either";
    Frames(*map, 5, 0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 0u) << "not while the finger is down";
    SleepMs(300);
    Pointer(true, PointerMoved, 54.0f);
    Pointer(true, PointerEnded, 54.0f);
    Frames(*map, 5, 0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 1u);
}

TEST_F(SWAreaInput, TouchesOutsideTheAreaOrOnAnAreaWithoutInputDoNotDrag) {
    SWAreaSetup setup;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    // Above the area.
    Pointer(true, PointerBegan, 150.0f);
    EXPECT_FALSE(area->IsTouching());
    Pointer(true, PointerMoved, 100.0f);
    Pointer(true, PointerEnded, 100.0f);
    EXPECT_EQ(area->GetScrollPosition(), 0.0f);
    // "No Input" covers every point, but takes no input itself.
    area->SetNoInput(true);
    Pointer(true, PointerBegan, 250.0f);
    EXPECT_FALSE(area->IsTouching());
    Pointer(true, PointerEnded, 250.0f);
}

TEST_F(SWAreaInput, AnAreaWithoutHeightIgnoresThePointerAndTheWheel) {
    for (float height : {100.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        SWAreaSetup setup;
        setup.areaHeight = height;
        std::shared_ptr<CScrollArea> area = LoadArea(setup);
        ASSERT_TRUE(area);
        const bool scrolls = height > 0.0f;
        // One wheel notch toward the player, through the input state.
        feed.input->GetLowLevelInput()->MouseWheel(-72.0f, 0);
        feed.Frame(map);
        EXPECT_EQ(area->GetScrollPosition(), scrolls ? 72.0f : 0.0f);
        EXPECT_EQ(Content()->GetPosition().y, scrolls ? kAreaTop - 72.0f : kAreaTop);
        Pointer(true, PointerBegan, kAreaTop + (scrolls ? 50.0f : 0.0f));
        EXPECT_EQ(area->IsTouching(), scrolls);
        Pointer(true, PointerMoved, kAreaTop - 60.0f);
        Pointer(true, PointerEnded, kAreaTop - 60.0f);
        EXPECT_TRUE(std::isfinite(area->GetScrollPosition()));
        if (!scrolls) EXPECT_EQ(Content()->GetPosition().y, kAreaTop);
    }
}

}  // namespace
}  // namespace scrolltest
