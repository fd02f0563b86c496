#include "Benchmarks/NewRenderer/BenchEngine.h"

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_allocations{0};
// Counting is on only in the untimed passes that measure allocations, so the
// timed loops run on the plain allocator.
std::atomic<bool> g_counting{false};

struct SEngine {
    SEngine() { zk::CRTTISystem::RegisterStaticTypes(); }
    zk::CMorl root;
    drawtest::CEngineRenderer engine;
};

std::unique_ptr<SEngine>& TheSharedEngine() {
    static std::unique_ptr<SEngine> engine;
    return engine;
}

}  // namespace

// Counted so the benchmarks can tell whether a frame allocates. (GCC cannot
// see that the replaced forms pair malloc with free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace benchengine {

std::shared_ptr<zk::IGfxRenderer> SharedRenderer() {
    std::unique_ptr<SEngine>& engine = TheSharedEngine();
    if (!engine) engine = std::make_unique<SEngine>();
    return zk::GetRenderer();
}

void ReleaseSharedRenderer() { TheSharedEngine().reset(); }

size_t CountedAllocations() { return g_allocations.load(); }

void SetAllocationCounting(bool on) { g_counting.store(on); }

}  // namespace benchengine

int main(int argc, char** argv) {
    benchguard::SProgramChecks checks;
    checks.teardown = &benchengine::ReleaseSharedRenderer;
    checks.leftovers.push_back({"an engine root", [] { return zk::GetEngineRoot() != nullptr; }});
    checks.leftovers.push_back({"a renderer", [] { return zk::CGfxRenderer::GetInstance() != nullptr; }});
    return benchguard::RunBenchmarks(argc, argv, checks);
}
