// The real application on the demo game beside this program, ended the way
// a player or the system ends it while it runs its own loop: the window's
// close button or SIGTERM. The loop ends with exit code 0, then the
// application is torn down in order: the project closes (its maps
// finalised), then the engine root, and only the application's destruction
// gives the single-instance lock back.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/LogCapture.h"

#include "GameApp/Source/Application.h"
#include "platform/shell/InstanceLock.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class EndedBy { CloseButton, Sigterm };

// The index of the first entry with the message after `from`; -1 when none.
long IndexAfter(const std::vector<zk::TestSupport::CapturedLogEntry>& entries, const std::string& message, long from) {
    for (size_t i = size_t(from + 1); i < entries.size(); ++i)
        if (entries[i].message == message) return long(i);
    return -1;
}

long IndexStartingAfter(const std::vector<zk::TestSupport::CapturedLogEntry>& entries, const std::string& start,
                        long from) {
    for (size_t i = size_t(from + 1); i < entries.size(); ++i)
        if (entries[i].message.rfind(start, 0) == 0) return long(i);
    return -1;
}

class DemoShutDown : public ::testing::TestWithParam<EndedBy> {};

TEST_P(DemoShutDown, EndsTheLoopThenClosesTheProjectThenTheRootThenTheLock) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    std::shared_ptr<Application> application = Application::Create(0, nullptr);
    ASSERT_TRUE(application) << "the demo game beside this program did not start";
    const std::string lockName = application->GetInstanceLockName();
    const EndedBy endedBy = GetParam();
    Application* running = application.get();
    HostTest::AfterFrames(20, [running, endedBy] {
        if (endedBy == EndedBy::Sigterm) {
            std::raise(SIGTERM);
            return;
        }
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.windowID =
            SDL_GetWindowID(static_cast<SDL_Window*>(plat::shell::GetNativeHandle(running->GetWindow())));
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
    });
    EXPECT_EQ(application->Run(), 0);
    EXPECT_GE(application->GetRenderedFrameCount(), 20u);
    EXPECT_EQ(application->GetWindow(), nullptr) << "the close forgets the window";

    // The loop has ended but the application still holds its lock.
    std::unique_ptr<plat::shell::InstanceLock> other;
    EXPECT_EQ(plat::shell::InstanceLock::Acquire(lockName, other), plat::shell::InstanceLock::Result::HeldElsewhere);
    const size_t beforeTearDown = log.Entries().size();
    application.reset();
    EXPECT_EQ(plat::shell::InstanceLock::Acquire(lockName, other), plat::shell::InstanceLock::Result::Acquired);
    other.reset();

    const auto entries = log.Entries();
    const long reset = IndexAfter(entries, "Timer was reseted.", -1);
    const long closing = IndexAfter(entries, "Closing the game window.", reset);
    const long mapFinalised = IndexStartingAfter(entries, "Finalization of map ", closing);
    const long rootFinalised = IndexAfter(entries, "Zarnel finalization", mapFinalised);
    EXPECT_GE(reset, 0);
    EXPECT_GT(closing, reset);
    // Nothing of the project or the root went before the loop ended.
    EXPECT_GE(mapFinalised, long(beforeTearDown));
    EXPECT_GT(rootFinalised, mapFinalised);
}

INSTANTIATE_TEST_SUITE_P(CloseButtonAndSigterm, DemoShutDown, ::testing::Values(EndedBy::CloseButton, EndedBy::Sigterm),
                         [](const ::testing::TestParamInfo<EndedBy>& info) {
                             return std::string(info.param == EndedBy::CloseButton ? "CloseButton" : "Sigterm");
                         });

}  // namespace
