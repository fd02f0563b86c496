#pragma once
// Recovery from access violations inside guarded code. A SIGSEGV/SIGBUS
// raised on a thread that is running guarded code abandons that code: the
// handler records the raw call stack of the fault and jumps back to the
// guard, which reports the fault to its caller. Faults on threads that run no
// guarded code, stack overflows and every other signal are left to whatever
// handled them before (normally the default action: the process ends).
//
// Both kernel copies install their own handler; each acts only for its own
// guards and passes every other fault on to the handler it replaced, so the
// copies coexist in one process.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

namespace ZK_NS {

// What the handler saw. The frames are return addresses as backtrace()
// reports them, starting at the faulting instruction when it could be found.
struct FaultRecord {
    static constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    int frameCount;
    int signal;          // SIGSEGV or SIGBUS
    void* faultAddress;  // the address whose access failed
};

// Runs body(context) on the calling thread. Returns true when the body
// returned normally; false when an access violation abandoned it, with the
// fault described in *fault. Destructors of the abandoned frames do not run,
// so the body must not rely on them for anything but memory. Guards nest.
bool RunFaultGuarded(void (*body)(void* context), void* context, FaultRecord* fault);

// How often the calling thread's stack bounds were read for its guards: at
// most once in a thread's life, however many guards it runs.
int GetFaultGuardStackReads();

}  // namespace ZK_NS
