#include "Tests/ZarnelKernel/Threads/PrivateCopySide.h"

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <cstdint>

using zkprv::TestSupport::CapturedLogEntry;
using zkprv::TestSupport::LogCapture;

static_assert(ZK_PRIVATE_COPY == 1, "this side must be built against the private copy");

__attribute__((noinline)) int PrivateCopyFaultingRead() {
    // Read through a variable so the compiler does not see a constant address.
    volatile uintptr_t address = 24;
    return *reinterpret_cast<volatile int*>(address);
}

static int32_t PrivateRoutine(void* argument, zkprv::Thread*) {
    if (*static_cast<bool*>(argument)) return PrivateCopyFaultingRead();
    return 11;
}

PrivateCopyRun RunPrivateCopyThread(bool fault) {
    PrivateCopyRun run;
    LogCapture capture;
    zkprv::Thread thread;
    run.started = thread.Start(PrivateRoutine, 0, &fault);
    thread.Join();
    run.exitCodeRead = thread.GetExitCode(run.exitCode);
    for (const CapturedLogEntry& entry : capture.Entries())
        if (entry.kind == 'e') run.errorMessages.push_back(entry.message);
    return run;
}
