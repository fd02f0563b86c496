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

// An alternate signal stack large enough for the handler, set up for the
// duration of a guard unless the thread already has a sufficient one.
class AltStack {
public:
    AltStack() {
        stack_t current;
        if (sigaltstack(nullptr, &current) != 0) return;
        if (!(current.ss_flags & SS_DISABLE) && current.ss_size >= kAltStackSize) return;
        void* memory = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return;
        stack_t ours;
        ours.ss_sp = memory;
        ours.ss_size = kAltStackSize;
        ours.ss_flags = 0;
        if (sigaltstack(&ours, nullptr) != 0) {
            munmap(memory, kAltStackSize);
            return;
        }
        m_Memory = memory;
        m_Previous = current;
    }
    ~AltStack() {
        if (!m_Memory) return;
        if (m_Previous.ss_flags & SS_DISABLE) {
            stack_t off;
            std::memset(&off, 0, sizeof(off));
            off.ss_flags = SS_DISABLE;
            sigaltstack(&off, nullptr);
        } else {
            m_Previous.ss_flags = 0;
            sigaltstack(&m_Previous, nullptr);
        }
        munmap(m_Memory, kAltStackSize);
    }
    AltStack(const AltStack&) = delete;
    AltStack& operator=(const AltStack&) = delete;

private:
    void* m_Memory = nullptr;
    stack_t m_Previous{};
};

void ReadStackBounds(RecoveryPoint& point) {
    point.stackLow = 0;
    point.guardReach = kOverflowReach;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
    void* low = nullptr;
    size_t size = 0;
    size_t guard = 0;
    if (pthread_attr_getstack(&attributes, &low, &size) == 0) point.stackLow = reinterpret_cast<uintptr_t>(low);
    if (pthread_attr_getguardsize(&attributes, &guard) == 0) point.guardReach += guard;
    pthread_attr_destroy(&attributes);
}

}  // namespace

bool RunFaultGuarded(void (*body)(void* context), void* context, FaultRecord* fault) {
    std::call_once(g_installOnce, InstallHandlers);
    AltStack altStack;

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

}  // namespace ZK_NS
