// Access violations in kernel threads: real faults on real threads, caught,
// logged with the call stack and ending only the faulting thread, in both
// kernel copies side by side. Faults the guard does not own still end the
// process.

#include "Tests/Support/LogCapture.h"
#include "Tests/ZarnelKernel/Threads/PrivateCopySide.h"
#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace zk;
using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

// Functions the call stacks must name; external linkage on purpose, so they
// also appear in the dynamic symbol table.
__attribute__((noinline)) int ReadThroughInvalidPointer(int offset) {
    // Not null: an invalid but non-null address keeps the sanitizer's null
    // check out of the way.
    // The address goes through an integer the optimiser cannot follow, so it
    // does not take the read for one into an object it knows.
    volatile uintptr_t address = 16;
    return *reinterpret_cast<volatile int*>(address + static_cast<uintptr_t>(offset));
}

__attribute__((noinline)) int ReadPastTheEndOfAMappedFile(int) {
    // A page mapped over an empty file: touching it raises SIGBUS.
    const int fd = memfd_create("zarnel-empty", MFD_CLOEXEC);
    if (fd < 0) return -2;
    void* page = mmap(nullptr, static_cast<size_t>(getpagesize()), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (page == MAP_FAILED) return -3;
    return *static_cast<volatile int*>(page);
}

namespace {

const char kFaultThreadSource[] = "ZarnelKernel/Source/Threading/Threads_win32";

struct FaultCase {
    const char* name;
    int (*faultingFunction)(int);
    const char* functionText;  // as the call stack names it
};

struct FaultRun {
    std::atomic<int> detachSeen{0};
    ThreadId id = 0;
};

int32_t FaultingRoutine(void* argument, Thread*) {
    const auto* c = static_cast<const FaultCase*>(argument);
    return c->faultingFunction(0) + 1;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Frame lines come in two forms: "file (line): function" and
// "address (module): file: function".
bool IsFrameLineNaming(const std::string& line, const std::string& function) {
    if (line.find(function) == std::string::npos) return false;
    if (line.rfind("0x", 0) == 0 && line.find("(filename not available): ") != std::string::npos) return true;
    return line.find(".cpp (") != std::string::npos;
}

// A complete stack text ends with a line end. A logger that limits message
// length (the interim one in this tree keeps 4095 bytes) cuts it, and then
// the frames after the module lines cannot be checked.
bool StackTextWasCut(const std::string& message) { return message.empty() || message.back() != '\n'; }

std::atomic<ThreadId> g_detachThread{0};
void NoteDetach(int event, void*) {
    if (event == ThreadEventDetach) g_detachThread = Thread::GetCurrentThreadId();
}

// Runs one faulting kernel thread and checks everything it leaves behind;
// tells whether the stack text was whole, so that its frames were checked.
void ExpectCaughtFault(const FaultCase& c, bool* framesChecked = nullptr) {
    if (framesChecked) *framesChecked = false;
    SCOPED_TRACE(c.name);
    LogCapture capture;
    g_detachThread = 0;
    AddThreadEventCallback(NoteDetach, nullptr);
    Thread thread;
    ASSERT_TRUE(thread.Start(FaultingRoutine, 0, const_cast<FaultCase*>(&c)));
    const ThreadId id = thread.GetId();
    thread.Join();
    RemoveThreadEventCallback(NoteDetach, nullptr);

    int32_t exitCode = 0;
    ASSERT_TRUE(thread.GetExitCode(exitCode));
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(g_detachThread.load(), id) << "the detach notification still runs";

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const CapturedLogEntry& entry = entries[0];
    EXPECT_EQ(entry.kind, 'e');
    EXPECT_EQ(entry.file, kFaultThreadSource);
    EXPECT_EQ(entry.line, 274);
    EXPECT_EQ(entry.function, "ThreadExpFilter");
    EXPECT_EQ(entry.level, 0);
    ASSERT_EQ(entry.message.rfind("Stack:\n", 0), 0u) << entry.message;

    const auto lines = SplitLines(entry.message.substr(7));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("SymInit: Symbol-SearchPath: '", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("OS-Version: ", 0), 0u) << lines[1];
    if (StackTextWasCut(entry.message)) return;
    if (framesChecked) *framesChecked = true;
    // The first frame is the faulting function itself, its caller follows.
    size_t firstFrame = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsFrameLineNaming(lines[i], c.functionText)) {
            firstFrame = i;
            break;
        }
    }
    ASSERT_LT(firstFrame + 1, lines.size()) << entry.message;
    EXPECT_TRUE(IsFrameLineNaming(lines[firstFrame + 1], "FaultingRoutine(void*, zk::Thread*)")) << entry.message;
    for (size_t i = 2; i < firstFrame; ++i)
        EXPECT_NE(lines[i].find(", size: "), std::string::npos)
            << "only module lines before the fault frame: " << lines[i];
}

const FaultCase kInvalidRead{"invalid pointer (SIGSEGV)", ReadThroughInvalidPointer, "ReadThroughInvalidPointer(int)"};
const FaultCase kMappedFileEnd{"past the end of a mapped file (SIGBUS)", ReadPastTheEndOfAMappedFile,
                               "ReadPastTheEndOfAMappedFile(int)"};

TEST(ThreadFaults, AccessViolationsAreLoggedWithTheStackAndEndOnlyTheThread) {
    // Each case twice: the guard must be usable again after a recovery.
    int framesChecked = 0;
    for (const FaultCase* c : {&kInvalidRead, &kMappedFileEnd, &kInvalidRead, &kMappedFileEnd}) {
        bool checked = false;
        ExpectCaughtFault(*c, &checked);
        framesChecked += checked ? 1 : 0;
    }

    Thread after;
    ASSERT_TRUE(after.Start([](void*, Thread*) -> int32_t { return 9; }, 0, nullptr));
    after.Join();
    int32_t exitCode = 0;
    ASSERT_TRUE(after.GetExitCode(exitCode));
    EXPECT_EQ(exitCode, 9);
    if (framesChecked == 0) GTEST_SKIP() << "the logger cut every stack text: frame lines not checked";
}

TEST(ThreadFaults, FaultingThreadsRunSideBySide) {
    // Several faulting threads at once: each recovers on its own stack.
    constexpr int kThreads = 6;
    LogCapture capture;
    Thread threads[kThreads];
    for (Thread& thread : threads) ASSERT_TRUE(thread.Start(FaultingRoutine, 0, const_cast<FaultCase*>(&kInvalidRead)));
    for (Thread& thread : threads) {
        thread.Join();
        int32_t exitCode = 0;
        ASSERT_TRUE(thread.GetExitCode(exitCode));
        EXPECT_EQ(exitCode, -1);
    }
    int stacks = 0;
    for (const auto& entry : capture.Entries()) {
        if (entry.message.rfind("Stack:\n", 0) != 0) continue;
        ++stacks;
        if (StackTextWasCut(entry.message)) continue;
        EXPECT_NE(entry.message.find("ReadThroughInvalidPointer(int)"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(stacks, kThreads);
}

TEST(ThreadFaults, BothKernelCopiesRecoverTheirOwnThreads) {
    // Engine copy first, then the private copy installs its handler on top,
    // then faults in both: the private copy's handler must pass the engine
    // copy's faults on, and each copy logs only its own.
    ExpectCaughtFault(kInvalidRead);

    const PrivateCopyRun healthy = RunPrivateCopyThread(false);
    ASSERT_TRUE(healthy.started);
    ASSERT_TRUE(healthy.exitCodeRead);
    EXPECT_EQ(healthy.exitCode, 11);
    EXPECT_TRUE(healthy.errorMessages.empty());

    LogCapture engineLog;
    for (int round = 0; round < 2; ++round) {
        const PrivateCopyRun faulting = RunPrivateCopyThread(true);
        ASSERT_TRUE(faulting.started);
        ASSERT_TRUE(faulting.exitCodeRead);
        EXPECT_EQ(faulting.exitCode, -1);
        ASSERT_EQ(faulting.errorMessages.size(), 1u);
        EXPECT_EQ(faulting.errorMessages[0].rfind("Stack:\n", 0), 0u);
        if (!StackTextWasCut(faulting.errorMessages[0])) {
            EXPECT_NE(faulting.errorMessages[0].find("PrivateCopyFaultingRead()"), std::string::npos)
                << faulting.errorMessages[0];
        }
    }
    EXPECT_TRUE(engineLog.Entries().empty()) << "the private copy's faults stay in its own log";

    ExpectCaughtFault(kInvalidRead);
    ExpectCaughtFault(kMappedFileEnd);
}

// The guard on its own, on the test's main thread: the frames it captures
// start at the faulting function, and guards nest.
struct GuardedCall {
    const FaultCase* fault;
    bool innerRecovered = false;
};

__attribute__((noinline)) void GuardedBody(void* context) {
    auto* call = static_cast<GuardedCall*>(context);
    call->fault->faultingFunction(0);
    asm volatile("" ::: "memory");  // no tail call: this frame must show
}

void OuterBody(void* context) {
    auto* call = static_cast<GuardedCall*>(context);
    FaultRecord inner;
    call->innerRecovered = !RunFaultGuarded(GuardedBody, call, &inner);
}

TEST(FaultGuard, CapturesTheFaultingFramesAndNests) {
    struct Case {
        const FaultCase* fault;
        int signal;
    };
    const Case cases[] = {{&kInvalidRead, SIGSEGV}, {&kMappedFileEnd, SIGBUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault->name);
        GuardedCall call{c.fault};
        FaultRecord fault;
        ASSERT_FALSE(RunFaultGuarded(GuardedBody, &call, &fault));
        EXPECT_EQ(fault.signal, c.signal);
        if (c.signal == SIGSEGV) {
            EXPECT_EQ(fault.faultAddress, reinterpret_cast<void*>(16));
        }
        ASSERT_GE(fault.frameCount, 2);

        CallStackContext context;
        context.frames = fault.frames;
        context.frameCount = fault.frameCount;
        context.firstIsFault = true;
        const auto lines = SplitLines(GetCallStackText(CallStackKindFrames, 0, &context));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(IsFrameLineNaming(lines[0], c.fault->functionText)) << lines[0];
        EXPECT_TRUE(IsFrameLineNaming(lines[1], "GuardedBody(void*)")) << lines[1];

        // An inner guard takes the fault; the outer one never sees it.
        GuardedCall nested{c.fault};
        FaultRecord outer;
        EXPECT_TRUE(RunFaultGuarded(OuterBody, &nested, &outer));
        EXPECT_TRUE(nested.innerRecovered);
    }
}

// A guard runs around every window message, so what it learns about the
// thread is learnt once: the stack bounds are read at the thread's first
// guard and never again, on the main thread as on any other, and guards
// after a caught fault still catch the next one.
void CountGuardedCall(void* context) { ++*static_cast<int*>(context); }

struct GuardReadsOnThread {
    int readsBefore = -1;
    int readsAfterFirst = -1;
    int readsAfterAll = -1;
    int calls = 0;
    int caught = 0;
};

void RunManyGuards(GuardReadsOnThread& seen) {
    seen.readsBefore = GetFaultGuardStackReads();
    FaultRecord fault;
    RunFaultGuarded(CountGuardedCall, &seen.calls, &fault);
    seen.readsAfterFirst = GetFaultGuardStackReads();
    for (int i = 0; i < 200; ++i) {
        if (i % 50 == 25) {
            GuardedCall call{&kInvalidRead};
            if (!RunFaultGuarded(GuardedBody, &call, &fault) && fault.signal == SIGSEGV) ++seen.caught;
        } else {
            RunFaultGuarded(CountGuardedCall, &seen.calls, &fault);
        }
    }
    seen.readsAfterAll = GetFaultGuardStackReads();
}

TEST(FaultGuard, ReadsAThreadsStackBoundsOncePerThread) {
    GuardReadsOnThread fresh;
    std::thread worker([&fresh] { RunManyGuards(fresh); });
    worker.join();
    EXPECT_EQ(fresh.readsBefore, 0);
    EXPECT_EQ(fresh.readsAfterFirst, 1);
    EXPECT_EQ(fresh.readsAfterAll, 1);
    EXPECT_EQ(fresh.calls, 197);
    EXPECT_EQ(fresh.caught, 4);

    GuardReadsOnThread main;
    RunManyGuards(main);
    EXPECT_LE(main.readsBefore, 1);  // earlier tests may have run guards here
    EXPECT_EQ(main.readsAfterFirst, 1);
    EXPECT_EQ(main.readsAfterAll, 1);
    EXPECT_EQ(main.calls, 197);
    EXPECT_EQ(main.caught, 4);
}

// Faults the guard does not own end the process, as they would without it.
// Each case runs in a fresh process.
volatile bool g_neverTrue = false;

__attribute__((noinline)) int RecurseWithoutEnd(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (g_neverTrue) return frame[0];
    return RecurseWithoutEnd(depth + 1) + frame[0];
}

void InstallBothCopiesHandlers() {
    Thread thread;
    thread.Start([](void*, Thread*) -> int32_t { return 0; }, 0, nullptr);
    thread.Join();
    RunPrivateCopyThread(false);
}

// The fault ends the process: killed by SIGSEGV, with nothing on stderr.
// Under ThreadSanitizer the sanitizer may take the signal over and end the
// process itself with its error exit status (66), which it does on a loaded
// machine; then its report must be the report of this very fault, not any
// other finding.
bool EndedByTheFault(int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) return true;
#if defined(__SANITIZE_THREAD__)
    if (WIFEXITED(status) && WEXITSTATUS(status) == 66) return true;
#endif
    return false;
}

// What stderr may hold: nothing, or the sanitizer's report of the fault.
#if defined(__SANITIZE_THREAD__)
const char kInvalidReadOutput[] = "^$|ThreadSanitizer: SEGV on unknown address 0x0*10 ";
const char kStackOverflowOutput[] = "^$|ThreadSanitizer: (stack-overflow|SEGV) on ";
#else
const char kInvalidReadOutput[] = "^$";
const char kStackOverflowOutput[] = "^$";
#endif

class ThreadFaultsDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ThreadFaultsDeathTest, FaultOutsideAnyGuardEndsTheProcess) {
    EXPECT_EXIT(
        {
            InstallBothCopiesHandlers();
            std::thread plain([] { ReadThroughInvalidPointer(0); });
            plain.join();
            std::exit(0);
        },
        EndedByTheFault, kInvalidReadOutput);
}

TEST_F(ThreadFaultsDeathTest, FaultOnTheMainThreadEndsTheProcess) {
    EXPECT_EXIT(
        {
            InstallBothCopiesHandlers();
            ReadThroughInvalidPointer(0);
            std::exit(0);
        },
        EndedByTheFault, kInvalidReadOutput);
}

TEST_F(ThreadFaultsDeathTest, StackOverflowInAKernelThreadIsNotCaught) {
    EXPECT_EXIT(
        {
            InstallBothCopiesHandlers();
            Thread thread;
            thread.Start([](void*, Thread*) -> int32_t { return RecurseWithoutEnd(0); }, 0, nullptr);
            thread.Join();
            std::exit(0);
        },
        EndedByTheFault, kStackOverflowOutput);
}

}  // namespace
