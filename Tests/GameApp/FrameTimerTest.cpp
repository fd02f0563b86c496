// The frame timer on a counter the test moves by hand.
#include "GameApp/Source/FrameTimer.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

int64_t g_now = 0;
int64_t Now() { return g_now; }
constexpr int64_t kFrequency = 1000;  // counts are milliseconds

struct Reading {
    double total = -1.0, absolute = -1.0, step = -1.0;
};

Reading TickOf(Timer& timer) {
    Reading r;
    timer.Tick(r.total, r.absolute, r.step);
    return r;
}

TEST(FrameTimer, NewTimerStandsStillUntilReset) {
    g_now = 5000;
    Timer timer(&Now, kFrequency);
    EXPECT_TRUE(timer.IsStopped());
    g_now = 7000;
    const Reading stopped = TickOf(timer);
    EXPECT_DOUBLE_EQ(stopped.step, 0.0);
    EXPECT_DOUBLE_EQ(stopped.total, 0.0);
    timer.Reset();
    g_now = 7250;
    const Reading running = TickOf(timer);
    EXPECT_DOUBLE_EQ(running.step, 0.25);
    EXPECT_DOUBLE_EQ(running.total, 0.25);
    EXPECT_DOUBLE_EQ(running.absolute, 7.25);
}

TEST(FrameTimer, StoppedTimeNeverReachesTheGame) {
    g_now = 0;  // a counter reading of 0 is a time like any other
    Timer timer(&Now, kFrequency);
    timer.Reset();
    g_now = 1000;
    EXPECT_DOUBLE_EQ(TickOf(timer).step, 1.0);
    g_now = 1500;
    timer.Stop();
    // Ticks while stopped: step 0 from the first one on, total stands.
    g_now = 4000;
    Reading stopped = TickOf(timer);
    EXPECT_DOUBLE_EQ(stopped.step, 0.0);
    stopped = TickOf(timer);
    EXPECT_DOUBLE_EQ(stopped.step, 0.0);
    EXPECT_DOUBLE_EQ(stopped.total, 1.5);
    g_now = 6500;  // five seconds stopped
    timer.Start();
    g_now = 6600;
    const Reading after = TickOf(timer);
    EXPECT_DOUBLE_EQ(after.step, 0.1);
    EXPECT_DOUBLE_EQ(after.total, 1.6);  // wall clock says 6.6
}

TEST(FrameTimer, RepeatedStartAndStopChangeNothingAndLogNothing) {
    g_now = 100;
    Timer timer(&Now, kFrequency);
    timer.Reset();
    zk::TestSupport::LogCapture log;
    timer.Start();  // already running
    g_now = 300;
    timer.Stop();
    g_now = 900;
    timer.Stop();  // already stopped: the stop time stays 300
    g_now = 1000;
    timer.Start();
    g_now = 1100;
    const Reading r = TickOf(timer);
    EXPECT_DOUBLE_EQ(r.total, 0.3);
    EXPECT_EQ(log.Count("Timer was started."), 1u);
    EXPECT_EQ(log.Count("Timer was stopped."), 1u);
}

TEST(FrameTimer, ResetWhileStoppedRunsAndACounterGoingBackGivesNoNegativeStep) {
    g_now = 50;
    Timer timer(&Now, kFrequency);
    timer.Reset();
    timer.Stop();
    g_now = 80;
    timer.Reset();
    EXPECT_FALSE(timer.IsStopped());
    g_now = 60;
    const Reading r = TickOf(timer);
    EXPECT_DOUBLE_EQ(r.step, 0.0);
}

}  // namespace
