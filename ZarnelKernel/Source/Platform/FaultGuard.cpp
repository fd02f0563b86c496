#include "ZarnelKernel/Source/Platform/FaultGuard.h"

#include <execinfo.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace ZK_NS {
namespace {

// Room for the handler itself: the unwinder walking the faulting stack needs
// a few kilobytes, sanitizer builds more.
constexpr size_t kAltStackSize = 256 * 1024;
// Faults this close below a thread's stack are taken for a stack overflow,
// which is not recovered from.
constexpr uintptr_t kOverflowReach = 64 * 1024;

struct RecoveryPoint {
    sigjmp_buf jump;
    RecoveryPoint* previous;
    FaultRecord* record;
    uintptr_t stackLow;    // lowest usable address of this thread's stack
    uintptr_t guardReach;  // how far below it a fault counts as overflow
};

// The innermost active guard of the calling thread, or null. Trivial and
// constant-initialised, so the signal handler may read it.
thread_local RecoveryPoint* t_recovery = nullptr;

struct sigaction g_previousSegv;
struct sigaction g_previousBus;
std::once_flag g_installOnce;

struct sigaction& PreviousAction(int signal) {
    return signal == SIGBUS ? g_previousBus : g_previousSegv;
}

void* FaultingInstruction(void* uc) {
    const ucontext_t* context = static_cast<const ucontext_t*>(uc);
#if defined(__x86_64__)
    return reinterpret_cast<void*>(context->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return reinterpret_cast<void*>(context->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(context->uc_mcontext.pc);
#else
    (void)context;
    return nullptr;
#endif
}

bool IsStackOverflow(const RecoveryPoint& point, const void* faultAddress) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(faultAddress);
    if (point.stackLow == 0) return false;
    return address < point.stackLow + static_cast<uintptr_t>(getpagesize()) &&
           address + point.guardReach >= point.stackLow;
}

// Hands a fault this copy does not recover from to the handler that was
// installed before ours; when that was the default action (or "ignore",
// which the kernel does not honour for a real fault either), the default
// action is restored and the signal raised again, ending the process.
void ChainToPrevious(int signal, siginfo_t* info, void* uc) {
    const struct sigaction& previous = PreviousAction(signal);
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        previous.sa_sigaction(signal, info, uc);
        return;
    }
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    struct sigaction fallback;
    std::memset(&fallback, 0, sizeof(fallback));
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Blocked while this handler runs: delivered as soon as it returns.
    raise(signal);
}

void OnFault(int signal, siginfo_t* info, void* uc) {
    RecoveryPoint* point = t_recovery;
    if (!point || IsStackOverflow(*point, info->si_addr)) {
        ChainToPrevious(signal, info, uc);
        return;
    }
    FaultRecord& record = *point->record;
    record.signal = signal;
    record.faultAddress = info->si_addr;
    // backtrace() was called once before any guard ran, so it does not load
    // the unwinder (or allocate) here.
    int count = backtrace(record.frames, FaultRecord::kMaxFrames);
    // Drop the handler's own frames: the stack starts at the fault.
    const void* pc = FaultingInstruction(uc);
    for (int i = 0; i < count; ++i) {
        if (record.frames[i] == pc) {
            std::memmove(record.frames, record.frames + i, sizeof(void*) * (count - i));
            count -= i;
            break;
        }
    }
    record.frameCount = count;
    siglongjmp(point->jump, 1);
}

void InstallHandlers() {
    void* warm[4];
    backtrace(warm, 4);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &g_previousSegv);
    sigaction(SIGBUS, &action, &g_previousBus);
}

// An alternate signal stack large enough for the handler. It is made the
// first time a thread runs a guard without a sufficient one and stays the
// thread's until the thread ends, so a guard run every frame costs one query
// instead of mapping and installing a stack each time.
class ThreadAltStack {
public:
    ThreadAltStack() = default;
    ~ThreadAltStack() {
        if (!m_Memory) return;
        stack_t current;
        if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == m_Memory) {
            if (current.ss_flags & SS_ONSTACK) return;  // running on it: the memory stays
            stack_t off;
            std::memset(&off, 0, sizeof(off));
            off.ss_flags = SS_DISABLE;
            sigaltstack(&off, nullptr);
        }
        munmap(m_Memory, kAltStackSize);
    }
    ThreadAltStack(const ThreadAltStack&) = delete;
    ThreadAltStack& operator=(const ThreadAltStack&) = delete;

    void Ensure() {
        stack_t current;
        if (sigaltstack(nullptr, &current) != 0) return;
        if (!(current.ss_flags & SS_DISABLE) && current.ss_size >= kAltStackSize) return;
        if (!m_Memory) {
            void* memory = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED) return;
            m_Memory = memory;
        }
        stack_t ours;
        ours.ss_sp = m_Memory;
        ours.ss_size = kAltStackSize;
        ours.ss_flags = 0;
        sigaltstack(&ours, nullptr);
    }

private:
    void* m_Memory = nullptr;
};

thread_local ThreadAltStack t_altStack;

// A thread's stack does not move, so its bounds are read once per thread:
// reading them asks the threads library, which for the main thread reads the
// process's memory map - far too much for a guard run every frame.
struct StackBounds {
    bool read;
    uintptr_t low;
    uintptr_t guardReach;
};
thread_local StackBounds t_stackBounds = {false, 0, 0};
thread_local int t_stackBoundsReads = 0;

const StackBounds& ThreadStackBounds() {
    StackBounds& bounds = t_stackBounds;
    if (bounds.read) return bounds;
    bounds.read = true;
    bounds.low = 0;
    bounds.guardReach = kOverflowReach;
    ++t_stackBoundsReads;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return bounds;
    void* low = nullptr;
    size_t size = 0;
    size_t guard = 0;
    if (pthread_attr_getstack(&attributes, &low, &size) == 0) bounds.low = reinterpret_cast<uintptr_t>(low);
    if (pthread_attr_getguardsize(&attributes, &guard) == 0) bounds.guardReach += guard;
    pthread_attr_destroy(&attributes);
    return bounds;
}

void ReadStackBounds(RecoveryPoint& point) {
    const StackBounds& bounds = ThreadStackBounds();
    point.stackLow = bounds.low;
    point.guardReach = bounds.guardReach;
}

}  // namespace

bool RunFaultGuarded(void (*body)(void* context), void* context, FaultRecord* fault) {
    std::call_once(g_installOnce, InstallHandlers);
    t_altStack.Ensure();

    RecoveryPoint point;
    point.previous = t_recovery;
    point.record = fault;
    fault->frameCount = 0;
    fault->signal = 0;
    fault->faultAddress = nullptr;
    ReadStackBounds(point);

    if (sigsetjmp(point.jump, 1) != 0) {
        // Back from the handler; the mask saved above unblocked the signal.
        t_recovery = point.previous;
        return false;
    }
    t_recovery = &point;
    body(context);
    t_recovery = point.previous;
    return true;
}

int GetFaultGuardStackReads() { return t_stackBoundsReads; }

}  // namespace ZK_NS
