#include "ZarnelKernel/Source/Threading/ProcessBarrier.h"

#if !defined(__linux__) || defined(__SANITIZE_THREAD__)
#define ZK_PROCESS_BARRIER_OFF 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZK_PROCESS_BARRIER_OFF 1
#endif
#endif

#ifndef ZK_PROCESS_BARRIER_OFF
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace ZK_NS {

bool RegisterProcessBarrier() {
#ifdef ZK_PROCESS_BARRIER_OFF
    return false;
#else
    return syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
#endif
}

void ProcessBarrier() {
#ifndef ZK_PROCESS_BARRIER_OFF
    syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0);
#endif
}

}  // namespace ZK_NS
