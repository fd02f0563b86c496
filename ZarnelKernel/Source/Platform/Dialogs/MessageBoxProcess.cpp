// A box shown by a child process: the caller polls for the child's end or
// for a termination signal; the child leads a process group that a
// parent-death signal ends whole.

#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace ZK_NS {
namespace {

// The termination signal that arrived while a box was up (0: none). Boxes
// are modal: one at a time.
volatile sig_atomic_t g_BoxSignal = 0;

void NoteBoxSignal(int signal) { g_BoxSignal = signal; }

// In the box's process: the whole group goes, the helper a toolkit forked
// for its box with it.
void EndBoxGroup(int) { kill(0, SIGKILL); }

[[noreturn]] void RunBoxChild(pid_t caller, const std::function<bool()>& show) {
    setpgid(0, 0);
    struct sigaction end = {};
    end.sa_handler = EndBoxGroup;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, nullptr);
    // A terminal's Ctrl+C goes to the caller, which closes the box.
    signal(SIGINT, SIG_IGN);
    sigset_t all;
    sigemptyset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
    // The caller's death ends the group; a caller gone before the request
    // took hold has already died.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != caller) EndBoxGroup(0);
    const bool shown = show();
    _exit(shown ? 0 : 1);
}

// The noting handler for SIGTERM and SIGINT while the box is up; the
// previous ones come back when it goes.
class CBoxSignals {
public:
    CBoxSignals() {
        g_BoxSignal = 0;
        struct sigaction note = {};
        note.sa_handler = NoteBoxSignal;
        sigemptyset(&note.sa_mask);
        sigaction(SIGTERM, &note, &m_Term);
        sigaction(SIGINT, &note, &m_Int);
    }
    ~CBoxSignals() {
        sigaction(SIGTERM, &m_Term, nullptr);
        sigaction(SIGINT, &m_Int, nullptr);
    }
    CBoxSignals(const CBoxSignals&) = delete;
    CBoxSignals& operator=(const CBoxSignals&) = delete;

private:
    struct sigaction m_Term = {};
    struct sigaction m_Int = {};
};

// Waits for the child, or ends it when a signal arrives; the child's exit
// status, or -1 when it did not exit by itself.
int WaitForBox(pid_t child) {
    // A signal may reach any thread, so the waiting thread looks for it
    // every few milliseconds rather than relying on an interrupted wait.
    const timespec pause = {0, 10 * 1000 * 1000};
    for (;;) {
        int status = 0;
        const pid_t got = waitpid(child, &status, WNOHANG);
        if (got == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (got < 0 && errno != EINTR) return -1;
        if (g_BoxSignal != 0) {
            kill(-child, SIGKILL);
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return -1;
        }
        nanosleep(&pause, nullptr);
    }
}

}  // namespace

EBoxOutcome RunBoxInChildProcess(const std::function<bool()>& show, int& caught) {
    caught = 0;
    int exitCode = -1;
    {
        CBoxSignals signals;
        const pid_t caller = getpid();
        const pid_t child = fork();
        if (child < 0) return EBoxOutcome::Failed;
        if (child == 0) RunBoxChild(caller, show);
        // Asked on both sides: whichever runs first makes the group.
        setpgid(child, child);
        exitCode = WaitForBox(child);
        caught = g_BoxSignal;
    }
    if (caught != 0) return EBoxOutcome::Interrupted;
    return exitCode == 0 ? EBoxOutcome::Closed : EBoxOutcome::Failed;
}

}  // namespace ZK_NS
