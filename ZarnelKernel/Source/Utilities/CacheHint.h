#pragma once
// Asking for a cache line ahead of its use. An instruction of its own on x86:
// g++ 12 drops __builtin_prefetch of an address loaded through a reference
// as dead code. A hint only: any address may be given, none is read.

#include <cstddef>

namespace zk {

inline void PrefetchLine(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address, 0);
#endif
}

// Every line of the bytes from the address on.
inline void PrefetchLines(const void* address, size_t bytes) {
    constexpr size_t kLineBytes = 64;
    const char* at = static_cast<const char*>(address);
    for (size_t offset = 0; offset < bytes; offset += kLineBytes) PrefetchLine(at + offset);
}

}  // namespace zk
