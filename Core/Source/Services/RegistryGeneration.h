#pragma once
// The object registry's change count: every registration, removal or reset
// of an entry, and every change of the engine root, advances it. A look-up
// remembered together with the count it was made at still holds while the
// count is unchanged, so hot callers need not search the registry again.

#include <atomic>
#include <cstdint>

namespace zk {

// Starts at 1: a remembered count of 0 never matches.
extern std::atomic<uint64_t> g_registryGeneration;

inline uint64_t GetRegistryGeneration() { return g_registryGeneration.load(std::memory_order_acquire); }

// Called by the registry with its write lock held, after the change.
inline void AdvanceRegistryGeneration() { g_registryGeneration.fetch_add(1, std::memory_order_acq_rel); }

}  // namespace zk
