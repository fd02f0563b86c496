// A box shown by a child process, with a stand-in box that, like SDL's X11
// box, forks a helper of its own and then waits for a click that never
// comes: the user's close, a box that cannot be shown, SIGTERM and SIGINT
// closing it at once, and the caller killed by SIGKILL taking the box's
// processes with it.
#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Whether the process has ended (gone, or a zombie nobody reaped yet).
bool HasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z';
}

bool EndWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!HasEnded(pid) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return HasEnded(pid);
}

// The stand-in box: its own pid and its helper's go to the pipe, then it
// waits forever.
bool WaitingBox(int pipeOut) {
    const pid_t helper = fork();
    if (helper == 0)
        for (;;) pause();
    const pid_t pids[2] = {getpid(), helper};
    if (write(pipeOut, pids, sizeof pids) != sizeof pids) return false;
    for (;;) pause();
}

struct BoxPids {
    pid_t box = -1;
    pid_t helper = -1;
};

BoxPids ReadPids(int pipeIn) {
    pid_t pids[2] = {-1, -1};
    if (read(pipeIn, pids, sizeof pids) != sizeof pids) return {};
    return {pids[0], pids[1]};
}

TEST(MessageBoxProcess, TheUsersCloseOrABoxThatCannotBeShown) {
    int caught = -1;
    EXPECT_EQ(zk::RunBoxInChildProcess([] { return true; }, caught), zk::EBoxOutcome::Closed);
    EXPECT_EQ(caught, 0);
    EXPECT_EQ(zk::RunBoxInChildProcess([] { return false; }, caught), zk::EBoxOutcome::Failed);
    EXPECT_EQ(caught, 0);
}

// The signal reaches the caller (from another thread, as a terminal or a
// process manager sends it): the box and its helper end within a second,
// the caller learns the signal, and its own handlers are as before.
TEST(MessageBoxProcess, SigtermAndSigintCloseTheBoxAtOnce) {
    for (int sent : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sent);
        struct sigaction before = {};
        sigaction(sent, nullptr, &before);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        BoxPids pids;
        std::thread user([&] {
            pids = ReadPids(fds[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            kill(getpid(), sent);
        });
        int caught = 0;
        const auto start = Clock::now();
        const zk::EBoxOutcome outcome = zk::RunBoxInChildProcess([&] { return WaitingBox(fds[1]); }, caught);
        const auto waited = Clock::now() - start;
        user.join();
        close(fds[0]);
        close(fds[1]);
        EXPECT_EQ(outcome, zk::EBoxOutcome::Interrupted);
        EXPECT_EQ(caught, sent);
        ASSERT_GT(pids.box, 0);
        ASSERT_GT(pids.helper, 0);
        EXPECT_TRUE(HasEnded(pids.box)) << "reaped by the caller";
        EXPECT_TRUE(EndWithin(pids.helper, std::chrono::milliseconds(1000))) << "the box's helper";
        EXPECT_LT(waited, std::chrono::milliseconds(1100));
        struct sigaction after = {};
        sigaction(sent, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// A caller that shows the box and is killed by SIGKILL: nothing of the box
// stays behind.
TEST(MessageBoxProcess, TheBoxEndsWithItsCallerKilledBySigkill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t caller = fork();
    ASSERT_GE(caller, 0);
    if (caller == 0) {
        int caught = 0;
        zk::RunBoxInChildProcess([&] { return WaitingBox(fds[1]); }, caught);
        _exit(3);
    }
    const BoxPids pids = ReadPids(fds[0]);
    close(fds[0]);
    close(fds[1]);
    ASSERT_GT(pids.box, 0);
    ASSERT_GT(pids.helper, 0);
    EXPECT_FALSE(HasEnded(pids.box)) << "the box waits for its click";
    kill(caller, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(caller, &status, 0), caller);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(EndWithin(pids.box, std::chrono::milliseconds(1000)));
    EXPECT_TRUE(EndWithin(pids.helper, std::chrono::milliseconds(1000)));
    if (!HasEnded(pids.box)) kill(pids.box, SIGKILL);
    if (!HasEnded(pids.helper)) kill(pids.helper, SIGKILL);
}

}  // namespace
