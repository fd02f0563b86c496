// The rings container's Reshuffle, whose exact-cover search walks the ring
// subsets by size and then in lexicographic order, for 8, 12, 16 and 20
// rings in a real hierarchy:
//
// - "late cover": ring 2k has the partner 2k + 1, so the first cover is the
//   even rings, half of them, found after every smaller subset and about a
//   third of those of its own size;
// - "no cover": no ring has partners, so no subset qualifies and every
//   subset of 2 to n - 1 rings is tried.
//
// The baseline in the same run makes exactly as many NextCombination steps
// without the cover test; the counter "frames" is the search's time in
// frames of 16.7 ms, and "subsets" the subsets it tried.
//
// Release build (clang 14, -O3), this machine (shared, load 4 to 6),
// pinned to one core, medians of three to five runs (late cover / no cover,
// then the bare steps): 8 rings 0.6-0.7 / 1.5-1.7 us against 0.6-0.7 /
// 0.9-1.7 us; 12 rings 9-11 / 33-42 us against 8 / 17-26 us; 16 rings
// 0.17-0.20 / 0.64-0.79 ms against 0.09-0.11 / 0.21-0.43 ms; 20 rings
// 2.7-3.2 / 11-15 ms (0.2 / 0.7-0.9 of a frame) against 1.5-2.2 / 3.5-5.6 ms.
// Twenty rings fit a frame even when nothing qualifies, so the search stays
// whole up to 20 rings; each further ring doubles it (21 would pass a
// frame), so the container refuses to reshuffle more than 20 with a warning.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr double kIrBenchFrameSeconds = 1.0 / 60.0;

class CIrBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> IrBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> IrBenchMake(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot()));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A scene over the null renderer with a rings container and its rings,
// set up as its first launch sets it up.
struct SIrBenchRings {
    SIrBenchRings(int rings, bool pairs) {
        // The engine's start-up registers the classes queued by static
        // initialisation, once a process.
        static const bool registered = CRTTISystem::RegisterStaticTypes();
        if (!registered) return;
        SetRendererFactory(&IrBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        auto scene = IrBenchMake<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
        if (!scene) return;
        container = IrBenchMake<CInteractiveRingsContainer>(*hierarchy, "Puzzle", scene->GetObjectSelf());
        if (!container) return;
        std::string links;
        for (int i = 0; i < rings; ++i) {
            auto ring = IrBenchMake<CMinigameObject>(*hierarchy, "Ring" + std::to_string(i), scene->GetObjectSelf());
            if (!ring) return;
            container->m_RingObjects.emplace_back(ring);
            if (pairs && i % 2 == 1)
                links += (links.empty() ? "" : "\\n") + std::to_string(i) + ";" + std::to_string(i + 1) + ";1";
        }
        container->m_PartnersDescription = links;
        container->Initialize();
    }
    ~SIrBenchRings() {
        container.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    SIrBenchRings(const SIrBenchRings&) = delete;
    SIrBenchRings& operator=(const SIrBenchRings&) = delete;

    bool Ready(int rings) const {
        return container && container->GetRingRecords().size() == static_cast<size_t>(rings);
    }

    // The subsets the search tries, counted by walking it with the cover
    // test (the engine's own).
    int64_t SubsetsTried() const {
        const size_t n = container->GetRingRecords().size();
        const std::vector<uint64_t> covers = container->CoverMasks();
        const uint64_t all = (uint64_t{1} << n) - 1;
        int64_t tried = 0;
        for (size_t k = 2; k < n; ++k) {
            std::vector<size_t> subset(k);
            std::iota(subset.begin(), subset.end(), size_t{0});
            do {
                ++tried;
                if (CInteractiveRingsContainer::IsExactCover(subset, covers, all)) return tried;
            } while (CInteractiveRingsContainer::NextCombination(subset, n));
        }
        return tried;
    }

    CIrBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CInteractiveRingsContainer> container;
};

// The subsets tried, the frame's budget and the time of one search in
// frames (the loop's own clock, so the figure needs no unit).
void IrBenchCounters(benchmark::State& state, int64_t subsets, double seconds) {
    state.counters["subsets"] = static_cast<double>(subsets);
    state.counters["frame_ms"] = kIrBenchFrameSeconds * 1000.0;
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames"] = seconds / iterations / kIrBenchFrameSeconds;
}

using IrBenchClock = std::chrono::steady_clock;

double IrBenchSeconds(IrBenchClock::time_point since) {
    return std::chrono::duration<double>(IrBenchClock::now() - since).count();
}

void IrBenchReshuffle(benchmark::State& state, bool pairs) {
    const int rings = static_cast<int>(state.range(0));
    SIrBenchRings scene(rings, pairs);
    if (!scene.Ready(rings)) {
        state.SkipWithError("the rings were not made");
        return;
    }
    const size_t moves = pairs ? static_cast<size_t>(rings / 2) : 0;
    double seconds = 0.0;
    for (auto _ : state) {
        scene.container->m_CurrentReshuffle = 0.0f;
        const IrBenchClock::time_point start = IrBenchClock::now();
        scene.container->Reshuffle();
        benchmark::DoNotOptimize(scene.container->GetReshuffleMoves().data());
        seconds += IrBenchSeconds(start);
    }
    if (scene.container->GetReshuffleMoves().size() != moves) state.SkipWithError("the reshuffle chose other rings");
    IrBenchCounters(state, scene.SubsetsTried(), seconds);
}

// The same number of lexicographic steps, without the cover test.
void IrBenchBareSteps(benchmark::State& state, bool pairs) {
    const int rings = static_cast<int>(state.range(0));
    int64_t subsets = 0;
    {
        SIrBenchRings scene(rings, pairs);
        if (!scene.Ready(rings)) {
            state.SkipWithError("the rings were not made");
            return;
        }
        subsets = scene.SubsetsTried();
    }
    const auto n = static_cast<size_t>(rings);
    double seconds = 0.0;
    for (auto _ : state) {
        const IrBenchClock::time_point start = IrBenchClock::now();
        int64_t left = subsets;
        for (size_t k = 2; k < n && left > 0; ++k) {
            std::vector<size_t> subset(k);
            std::iota(subset.begin(), subset.end(), size_t{0});
            do {
                benchmark::DoNotOptimize(subset.data());
            } while (--left > 0 && CInteractiveRingsContainer::NextCombination(subset, n));
        }
        benchmark::DoNotOptimize(left);
        seconds += IrBenchSeconds(start);
    }
    IrBenchCounters(state, subsets, seconds);
}

void BM_RingsReshuffleLateCover(benchmark::State& state) { IrBenchReshuffle(state, true); }
void BM_RingsReshuffleNoCover(benchmark::State& state) { IrBenchReshuffle(state, false); }
void BM_RingsBareStepsLateCover(benchmark::State& state) { IrBenchBareSteps(state, true); }
void BM_RingsBareStepsNoCover(benchmark::State& state) { IrBenchBareSteps(state, false); }

BENCHMARK(BM_RingsReshuffleLateCover)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingsBareStepsLateCover)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingsReshuffleNoCover)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingsBareStepsNoCover)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
