// The application's loop, pause count, focus and shut-down requests, on its
// real window with a frame-timer counter the test moves.
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/InputState.h"
#include "platform/shell/InstanceLock.h"
#include "platform/shell/MessageQueue.h"
#include "platform/shell/ResumeDetector.h"
#include "platform/shell/Window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

using HostTest::g_counter;
using HostTest::kMillisecond;
using HostTest::kSecond;
using HostTest::WindowedApplication;

// The index of the first entry with the message after `from`; -1 when none.
long IndexOf(const zk::TestSupport::LogCapture& log, const std::string& message, long from = -1) {
    const auto entries = log.Entries();
    for (size_t i = size_t(from + 1); i < entries.size(); ++i)
        if (entries[i].message == message) return long(i);
    return -1;
}

TEST(HostLoop, CreationActivatesWithoutPausing) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    EXPECT_TRUE(host.App().IsActive());
    EXPECT_TRUE(host.App().IsFocused());
    EXPECT_EQ(host.App().GetPauseCount(), 0);
    EXPECT_EQ(host.App().GetWindowMode(), Application::kWindowed);
    EXPECT_NE(host.App().GetWindowHandle(), nullptr);
    EXPECT_GT(host.App().GetClientWidth(), 0);
}

TEST(HostLoop, MinimiseStopsTheTimerAndRestoreDoesNotJump) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    Application& app = host.App();
    app.GetTimer().Reset();
    g_counter += 16 * kMillisecond;
    app.Tick();
    EXPECT_NEAR(app.GetFrameStep(), 0.016, 1e-9);
    EXPECT_EQ(app.GetRenderedFrameCount(), 1u);

    zk::TestSupport::LogCapture log;
    host.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host.Pump();
    EXPECT_TRUE(app.IsMinimised());
    EXPECT_EQ(app.GetPauseCount(), 1);
    EXPECT_TRUE(app.GetTimer().IsStopped());
    EXPECT_FALSE(app.IsFocused());
    EXPECT_TRUE(log.Has('t', "WM_SIZE: SIZE_MINIMIZED"));
    EXPECT_TRUE(log.Has('t', "Timer was stopped."));

    // Ten seconds minimised. The focus loss owes one forced frame, and only
    // one: its step is 0.
    g_counter += 10 * kSecond;
    app.Tick();
    EXPECT_EQ(app.GetRenderedFrameCount(), 2u);
    EXPECT_DOUBLE_EQ(app.GetFrameStep(), 0.0);
    EXPECT_FALSE(app.IsForcedFramePending());
    app.Tick();
    app.Tick();
    EXPECT_EQ(app.GetRenderedFrameCount(), 2u);

    host.PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    host.Pump();
    EXPECT_FALSE(app.IsMinimised());
    EXPECT_EQ(app.GetPauseCount(), 0);
    EXPECT_TRUE(app.IsFocused());
    g_counter += 16 * kMillisecond;
    app.Tick();
    EXPECT_NEAR(app.GetFrameStep(), 0.016, 1e-9);
    // The total time left the ten minimised seconds out.
    EXPECT_NEAR(app.GetTotalTime(), 0.032, 1e-9);
    EXPECT_EQ(app.GetRenderedFrameCount(), 3u);
}

TEST(HostLoop, FocusLossGivesOneForcedFrameAndFocusGainResumes) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    Application& app = host.App();
    app.GetTimer().Reset();
    zk::TestSupport::LogCapture log;
    host.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    host.Pump();
    EXPECT_FALSE(app.IsActive());
    EXPECT_EQ(app.GetPauseCount(), 1);
    EXPECT_TRUE(app.IsForcedFramePending());
    const long deactivated = IndexOf(log, "Application was deactivated.");
    EXPECT_GE(deactivated, 0);
    EXPECT_GT(IndexOf(log, "Application lost focus.", deactivated), deactivated);
    for (int i = 0; i < 5; ++i) {
        g_counter += 16 * kMillisecond;
        app.Tick();
    }
    EXPECT_EQ(app.GetRenderedFrameCount(), 1u);

    host.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host.Pump();
    EXPECT_TRUE(app.IsActive());
    EXPECT_EQ(app.GetPauseCount(), 0);
    EXPECT_TRUE(log.Has('t', "STAGE 0"));
    g_counter += 16 * kMillisecond;
    app.Tick();
    EXPECT_EQ(app.GetRenderedFrameCount(), 2u);
    EXPECT_NEAR(app.GetFrameStep(), 0.016, 1e-9);
}

TEST(HostLoop, PauseLevelsNestAndNeverGoBelowZero) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    Application& app = host.App();
    app.Pause(false);
    EXPECT_EQ(app.GetPauseCount(), 0);
    app.Pause(true);
    app.Pause(true);
    EXPECT_EQ(app.GetPauseCount(), 2);
    EXPECT_TRUE(app.IsPaused());
    app.Pause(false);
    EXPECT_TRUE(app.GetTimer().IsStopped());
    app.Pause(false);
    EXPECT_FALSE(app.GetTimer().IsStopped());
    EXPECT_FALSE(app.IsPaused());
    EXPECT_TRUE(app.IsFocused());
}

// The loop runs until the window closes; the close request arrives as the
// first message, as from the window's close button, SIGTERM or Alt+F4.
class HostShutDown : public ::testing::TestWithParam<int> {};

TEST_P(HostShutDown, EndsTheLoopInOrder) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    zk::TestSupport::LogCapture log;
    switch (GetParam()) {
        case 0:
            host.PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
            break;
        case 1:
            std::raise(SIGTERM);
            break;
        case 2: {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.state = SDL_PRESSED;
            key.key.keysym.sym = SDLK_F4;
            key.key.keysym.scancode = SDL_SCANCODE_F4;
            key.key.keysym.mod = KMOD_LALT;
            host.Push(key);
            break;
        }
    }
    EXPECT_EQ(host.App().Run(), 0);
    const long reset = IndexOf(log, "Timer was reseted.");
    const long closing = IndexOf(log, "Closing the game window.", reset);
    EXPECT_GE(reset, 0);
    EXPECT_GT(closing, reset);
    EXPECT_FALSE(plat::shell::IsWindow(host.App().GetWindow()));
}

INSTANTIATE_TEST_SUITE_P(CloseSigtermAltF4, HostShutDown, ::testing::Values(0, 1, 2));

TEST(HostLoop, AltF4WithCtrlIsNotActedOn) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_LCTRL;
    key.key.keysym.scancode = SDL_SCANCODE_LCTRL;
    key.key.keysym.mod = KMOD_LCTRL;
    host.Push(key);
    key.key.keysym.sym = SDLK_F4;
    key.key.keysym.scancode = SDL_SCANCODE_F4;
    key.key.keysym.mod = KMOD_LALT | KMOD_LCTRL;
    host.Push(key);
    EXPECT_FALSE(host.Pump());
    EXPECT_TRUE(plat::shell::IsWindow(host.App().GetWindow()));
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    key.key.keysym.mod = KMOD_LCTRL;
    host.Push(key);
    key.key.keysym.sym = SDLK_LCTRL;
    key.key.keysym.scancode = SDL_SCANCODE_LCTRL;
    key.key.keysym.mod = KMOD_NONE;
    host.Push(key);
    host.Pump();
}

TEST(HostLoop, AWindowModeSwitchWaitsForTheDispatchPass) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    Application& app = host.App();
    app.GetTimer().Reset();
    zk::TestSupport::LogCapture log;
    // The mode already set: nothing happens, not even a pause.
    EXPECT_TRUE(app.SetWindowMode(Application::kWindowed));
    zk::DispatchPendingEvents();
    EXPECT_FALSE(log.Has('t', "Timer was stopped."));
    // Full screen is only posted; without a renderer to switch, the mode
    // stays and the pause taken for the switch is given back.
    EXPECT_TRUE(app.SetWindowMode(Application::kFullScreen));
    EXPECT_EQ(app.GetWindowMode(), Application::kWindowed);
    EXPECT_EQ(app.GetPauseCount(), 0);
    zk::DispatchPendingEvents();
    EXPECT_EQ(app.GetWindowMode(), Application::kWindowed);
    EXPECT_EQ(app.GetPauseCount(), 0);
    EXPECT_TRUE(log.Has('t', "Timer was stopped."));
    EXPECT_EQ(plat::shell::GetWindowStyle(app.GetWindow()), plat::shell::WindowStyle::Windowed);
}

TEST(HostLoop, AResumeFromSleepResetsTheTimer) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    Application& app = host.App();
    app.GetTimer().Reset();
    g_counter += 16 * kMillisecond;
    app.Tick();
    // The machine slept for a minute: the time spent suspended grew.
    int64_t suspended = 0;
    plat::shell::SetResumeReadingForTesting([&suspended] { return suspended; });
    host.Pump();
    suspended += 60 * kSecond;
    g_counter += 60 * kSecond;
    zk::TestSupport::LogCapture log;
    host.Pump();
    plat::shell::SetResumeReadingForTesting(&plat::shell::ResumeDetector::SuspendedTimeNs);
    EXPECT_TRUE(log.Has('w', "Windows is resuming"));
    EXPECT_TRUE(log.Has('t', "Timer was reseted."));
    g_counter += 16 * kMillisecond;
    app.Tick();
    EXPECT_NEAR(app.GetFrameStep(), 0.016, 1e-9);
    EXPECT_NEAR(app.GetTotalTime(), 0.016, 1e-9);
}

TEST(HostLoop, CaptureCountsAsThePointerInsideTheWindow) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    auto& source = *host.App().GetInputSource();
    // No cursor over the off-screen window.
    ASSERT_FALSE(source.IsPointerInWindow());
    source.Update();
    host.TakeInput();
    plat::shell::SetCapture(host.App().GetWindow());
    source.Update();
    source.Update();
    plat::shell::ReleaseCapture();
    source.Update();
    auto events = host.TakeInput();
    std::vector<int> types;
    for (const auto& e : events) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<int>{zk::EventPointerEntered, zk::EventPointerLeft}));
}

TEST(HostLoop, ASecondInstanceIsRefused) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    const std::string name = host.App().GetInstanceLockName();
    // Another copy of the game holds the name.
    std::unique_ptr<plat::shell::InstanceLock> other;
    ASSERT_EQ(plat::shell::InstanceLock::Acquire(name, other), plat::shell::InstanceLock::Result::Acquired);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(host.App().IsUniqueGameInstance());
    EXPECT_TRUE(log.Has('m', "Another instance of an application is already running. Application will be closed."));
    EXPECT_TRUE(log.Contains("Another instance of application is running!"));
    // Once the other copy has ended, this one runs.
    other.reset();
    EXPECT_TRUE(host.App().IsUniqueGameInstance());
}

}  // namespace
