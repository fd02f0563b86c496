#include "ZarnelKernel/Source/Platform/Host.h"

#include <atomic>
#include <cstdlib>

namespace ZK_NS {
namespace {

// Constant-initialised, so a static initialiser of another unit may ask for
// the host before this unit's statics ran.
std::atomic<IHost*> g_host{nullptr};

}  // namespace

void SetHost(IHost* host) { g_host.store(host, std::memory_order_release); }

IHost* GetHost() { return g_host.load(std::memory_order_acquire); }

void IHost::Exit(int code) { std::exit(code); }

}  // namespace ZK_NS
