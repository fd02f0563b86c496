// The loop: waiting that wakes for timers and for messages posted from
// another thread, dispatch, window life, quit and resume notifications.
#include "Tests/platform/shell/ShellTestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace shelltest;
using Clock = std::chrono::steady_clock;

namespace {

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::vector<MsgKind> Kinds(const std::vector<Msg>& messages) {
    std::vector<MsgKind> kinds;
    for (const Msg& msg : messages) kinds.push_back(msg.kind);
    return kinds;
}

intptr_t RefusingProc(const Msg& msg) {
    Received().push_back(msg);
    return msg.kind == MsgKind::Create ? -1 : 0;
}

intptr_t SelfDestroyingProc(const Msg& msg) {
    Received().push_back(msg);
    if (msg.kind == MsgKind::Create || msg.kind == MsgKind::Destroy) DestroyWindow(msg.window);
    return 0;
}

}  // namespace

TEST_F(ShellTest, AProcedureThatDestroysItsOwnWindowEndsItOnce) {
    ASSERT_EQ(RegisterWindowClass({"SelfDestroying", &SelfDestroyingProc}), RegisterResult::Registered);
    Received().clear();
    CreateParams params;
    params.className = "SelfDestroying";
    EXPECT_EQ(CreateWindow(params), nullptr) << "destroyed while being created";
    EXPECT_EQ(Kinds(Received()),
              (std::vector<MsgKind>{MsgKind::NcCreate, MsgKind::Create, MsgKind::Destroy, MsgKind::NcDestroy}));
    EXPECT_TRUE(IsWindow(window)) << "other windows stay";
}

TEST_F(ShellTest, GetMessageWakesForADueTimer) {
    ASSERT_TRUE(SetTimer(window, 42, 120));
    const auto start = Clock::now();
    Msg msg;
    ASSERT_TRUE(GetMessage(msg));
    const long long waited = MsSince(start);
    EXPECT_EQ(msg.kind, MsgKind::Timer);
    EXPECT_EQ(msg.window, window);
    EXPECT_EQ(msg.timerId, 42u);
    EXPECT_GE(waited, 115);
    EXPECT_LT(waited, 700) << "woken by the timer, not by the loop's own slice";

    // Periodic until killed.
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.kind, MsgKind::Timer);
    EXPECT_GE(MsSince(start), 235);
    EXPECT_TRUE(KillTimer(window, 42));
    EXPECT_FALSE(KillTimer(window, 42));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(ShellTest, TimersComeAfterOtherMessagesAndSettingAgainRestarts) {
    ASSERT_TRUE(SetTimer(window, 1, 20));
    ASSERT_TRUE(SetTimer(window, 1, 10000));  // restarted with the new interval
    ASSERT_TRUE(SetTimer(nullptr, 2, 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Msg posted;
    posted.window = window;
    posted.kind = MsgKind::User;
    posted.userCode = 5;
    ASSERT_TRUE(PostMessage(posted));
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::User);
    EXPECT_EQ(messages[1].kind, MsgKind::Timer);
    EXPECT_EQ(messages[1].timerId, 2u);
    EXPECT_EQ(messages[1].window, nullptr);
    EXPECT_TRUE(KillTimer(nullptr, 2));
    EXPECT_FALSE(SetTimer(reinterpret_cast<Window*>(&posted), 3, 10)) << "not a window";
}

TEST_F(ShellTest, GetMessageWakesForAMessagePostedFromAnotherThread) {
    const auto start = Clock::now();
    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Msg msg;
        msg.window = window;
        msg.kind = MsgKind::User;
        msg.userCode = 7;
        msg.userParam = 1234;
        PostMessage(msg);
    });
    Msg msg;
    const bool gotMessage = GetMessage(msg);
    const long long waited = MsSince(start);
    poster.join();
    ASSERT_TRUE(gotMessage);
    EXPECT_EQ(msg.kind, MsgKind::User);
    EXPECT_EQ(msg.window, window);
    EXPECT_EQ(msg.userCode, 7u);
    EXPECT_EQ(msg.userParam, 1234u);
    EXPECT_GE(waited, 140);
    EXPECT_LT(waited, 700) << "woken by the post, not by the loop's own slice";

    DispatchMessage(msg);
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].userCode, 7u);
}

TEST_F(ShellTest, QuitFromAnotherThreadEndsGetMessage) {
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PostQuitMessage(3);
    });
    Msg msg;
    const bool more = GetMessage(msg);
    poster.join();
    EXPECT_FALSE(more);
    EXPECT_EQ(msg.kind, MsgKind::Quit);
    EXPECT_EQ(msg.exitCode, 3);
    EXPECT_EQ(DispatchMessage(msg), 0);
    EXPECT_TRUE(Received().empty()) << "Quit is never dispatched";
}

TEST_F(ShellTest, PeekWithoutRemovingLeavesTheMessage) {
    Msg posted;
    posted.window = window;
    posted.kind = MsgKind::User;
    posted.userCode = 9;
    PostMessage(posted);
    Msg first, second;
    ASSERT_TRUE(PeekMessage(first, PeekMode::NoRemove));
    ASSERT_TRUE(PeekMessage(second, PeekMode::Remove));
    EXPECT_EQ(first.userCode, 9u);
    EXPECT_EQ(second.userCode, 9u);
    EXPECT_FALSE(PeekMessage(second));
}

TEST_F(ShellTest, CloseDestroysTheWindowThroughTheDefaultProcedure) {
    ASSERT_TRUE(SetTimer(window, 1, 5));
    Msg posted;
    posted.window = window;
    posted.kind = MsgKind::User;
    PostMessage(posted);
    Msg close;
    close.window = window;
    close.kind = MsgKind::Close;
    EXPECT_EQ(DispatchMessage(close), 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Kinds(Received()), (std::vector<MsgKind>{MsgKind::Close, MsgKind::Destroy, MsgKind::NcDestroy}));
    EXPECT_EQ(GetNativeHandle(window), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Drain().empty()) << "the window's posted messages and timers went with it";
    EXPECT_EQ(DispatchMessage(close), 0) << "a message for a destroyed window reaches nobody";
    EXPECT_EQ(Received().size(), 3u);
    EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(ShellTest, CreationSendsItsMessagesAndMayBeRefused) {
    int parameter = 0;
    CreateParams params;
    params.className = "ShellTest";
    params.createParam = &parameter;
    Window* second = CreateWindow(params);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(Received().size(), 2u);
    EXPECT_EQ(Received()[0].kind, MsgKind::NcCreate);
    EXPECT_EQ(Received()[1].kind, MsgKind::Create);
    EXPECT_EQ(Received()[1].createParam, &parameter);
    EXPECT_EQ(Received()[1].window, second);
    EXPECT_EQ(FromNativeHandle(GetNativeHandle(second)), second);
    Rect client = GetClientRect(second);
    EXPECT_EQ(client.width, 800) << "default size";
    EXPECT_TRUE(DestroyWindow(second));

    EXPECT_EQ(RegisterWindowClass({"ShellTest", &RecordingProc}), RegisterResult::AlreadyExists);
    EXPECT_EQ(RegisterWindowClass({"", &RecordingProc}), RegisterResult::Failed);
    EXPECT_EQ(RegisterWindowClass({"NoProc", nullptr}), RegisterResult::Failed);
    EXPECT_FALSE(UnregisterWindowClass("ShellTest")) << "a window of the class exists";

    ASSERT_EQ(RegisterWindowClass({"Refusing", &RefusingProc}), RegisterResult::Registered);
    Received().clear();
    params.className = "Refusing";
    EXPECT_EQ(CreateWindow(params), nullptr);
    EXPECT_EQ(Kinds(Received()),
              (std::vector<MsgKind>{MsgKind::NcCreate, MsgKind::Create, MsgKind::Destroy, MsgKind::NcDestroy}));
    EXPECT_TRUE(UnregisterWindowClass("Refusing"));

    params.className = "NoSuchClass";
    ScopedLogCapture log;
    EXPECT_EQ(CreateWindow(params), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].kind, 'e');
}

TEST_F(ShellTest, PlacementStyleAndTitle) {
    EXPECT_TRUE(HasOpenGL(window)) << "offscreen video has OpenGL on Mesa";
    SetWindowText(window, "Harbour \xE2\x80\x94 test");
    EXPECT_EQ(GetWindowText(window), "Harbour \xE2\x80\x94 test");
    SetWindowPos(window, 10, 20, 320, 240);
    Rect rect = GetWindowRect(window);
    EXPECT_EQ(rect.x, 10);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.width, 320);
    EXPECT_EQ(rect.height, 240);
    SetWindowPos(window, 0, 0, 100, 100, SetPosNoSize);
    rect = GetWindowRect(window);
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.width, 320);
    SetWindowStyle(window, WindowStyle::Popup);
    EXPECT_EQ(GetWindowStyle(window), WindowStyle::Popup);
    const Rect adjusted = AdjustWindowRect({0, 0, 1024, 768}, WindowStyle::Windowed);
    EXPECT_EQ(adjusted.width, 1024);
    EXPECT_EQ(adjusted.height, 768);
}

TEST_F(ShellTest, ResumeFromSuspensionIsAnnounced) {
    static std::atomic<int64_t> suspended{5'000'000'000};
    SetResumeReadingForTesting([] { return suspended.load(); });
    EXPECT_TRUE(Drain().empty());

    suspended += 1'500'000'000;  // drift below the threshold is no sleep
    EXPECT_TRUE(Drain().empty());

    suspended += 30'000'000'000;  // half a minute asleep
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::PowerBroadcast);
    EXPECT_EQ(messages[0].power, PowerEvent::ResumeAutomatic);
    EXPECT_EQ(messages[1].power, PowerEvent::ResumeSuspend);
    EXPECT_EQ(messages[0].window, window);
    EXPECT_TRUE(Drain().empty()) << "announced once";
}
