#include "Core/Source/Services/CheatMode.h"

#include <atomic>

namespace zk {
namespace {

std::atomic<bool> g_CheatsEnabled{false};

}  // namespace

bool AreCheatsEnabled() { return g_CheatsEnabled.load(std::memory_order_relaxed); }

void SetCheatsEnabled(bool enabled) { g_CheatsEnabled.store(enabled, std::memory_order_relaxed); }

}  // namespace zk
