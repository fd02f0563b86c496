#pragma once
// Samples the bytes the process holds on its heap from a thread of its own
// while a scope runs, and keeps the highest count above the count at its
// start. Under AddressSanitizer the sanitizer's allocator is asked; otherwise
// glibc's. Sampling misses peaks shorter than its period, so a bound on it is
// a lower bound of the real peak: enough to catch a copy of tens of
// megabytes, which takes far longer than a period.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

// g++ says AddressSanitizer is on with __SANITIZE_ADDRESS__, clang (before
// version 16) only through __has_feature; under it glibc's counts stay 0.
#if defined(__SANITIZE_ADDRESS__)
#define ZARNEL_HEAP_PEAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARNEL_HEAP_PEAK_ASAN 1
#endif
#endif

#if defined(ZARNEL_HEAP_PEAK_ASAN)
// Part of the sanitizer's run-time interface (g++ ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace ZarnelTest {

inline size_t HeapBytesInUse() {
#if defined(ZARNEL_HEAP_PEAK_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class HeapPeakSampler {
public:
    HeapPeakSampler() : m_Base(HeapBytesInUse()), m_Peak(m_Base) {
        m_Thread = std::thread([this] {
            while (!m_Stop.load()) {
                Sample();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    ~HeapPeakSampler() { Stop(); }
    HeapPeakSampler(const HeapPeakSampler&) = delete;
    HeapPeakSampler& operator=(const HeapPeakSampler&) = delete;

    void Stop() {
        if (m_Thread.joinable()) {
            m_Stop = true;
            m_Thread.join();
            Sample();
        }
    }
    // Highest count seen above the count at the start.
    size_t PeakGrowth() const {
        const size_t peak = m_Peak.load();
        return peak > m_Base ? peak - m_Base : 0;
    }

private:
    void Sample() {
        const size_t now = HeapBytesInUse();
        size_t seen = m_Peak.load();
        while (now > seen && !m_Peak.compare_exchange_weak(seen, now)) {
        }
    }

    const size_t m_Base;
    std::atomic<size_t> m_Peak;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

}  // namespace ZarnelTest
