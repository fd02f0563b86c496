// The exclusion map of an HO background: its build at the native 1366 x 768
// (42,196 sample points) for 100 items and 20 intersecting objects, against
// the same number of raw point-in-rectangle tests over precomputed
// rectangles; and the query of every item's excluded indices on the built
// map, against look-ups in a precomputed std::unordered_map.
//
// Release build, pinned to one core, medians of five: the build 65.5 ms
// (207 entries) against 4.6 ms for the 5.06 million raw rectangle tests, so
// about 13 ns a widget hit test (transformation, rectangle, mask) against
// 1 ns; it runs once per background, at load or at the first query. All
// 100 queries 42 us against 2.2 us precomputed: each query walks the
// 207 entries and sorts its answer.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zk;

constexpr int kHoExclItems = 100;
constexpr int kHoExclObjects = 20;
constexpr float kHoExclWidth = 1366.0f;
constexpr float kHoExclHeight = 768.0f;

struct SHoExclRect {
    float left, top, right, bottom;
};

// A box of 30 to 119 units a side somewhere on the native screen.
template <class T>
std::shared_ptr<T> HoExclBox(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent,
                             std::vector<SHoExclRect>& rects) {
    auto box = benchguard::MakeObject<T>(hierarchy, name, parent);
    const float width = 30.0f + static_cast<float>(RandIndex(90));
    const float height = 30.0f + static_cast<float>(RandIndex(90));
    const vec2 at{static_cast<float>(RandIndex(static_cast<size_t>(kHoExclWidth - width))),
                  static_cast<float>(RandIndex(static_cast<size_t>(kHoExclHeight - height)))};
    box->SetPosition(at);
    box->SetWidth(width);
    box->SetHeight(height);
    rects.push_back({at.x, at.y, at.x + width, at.y + height});
    return box;
}

// A project of native resolution 1366 x 768 and a background, outside any
// 2D scene, with the items and the objects every fifth item names.
struct SHoExclScene {
    SHoExclScene() {
        SRand(3);
        hierarchy = root.CreateHierarchy(false, false);
        CHierarchyObject* made =
            CHierarchyObject::From(hierarchy->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
        project = made ? rtti_pointer_cast<CProject>(made->GetSelf()) : nullptr;
        CProject::GetStaticTypeInfo()->FindField("Native Resolution")->FromString(project.get(), "2", 0);
        SetCurrentProjectRoot(project);
        background = benchguard::MakeObject<CHOBackground>(*hierarchy, "Background", nullptr);
        std::vector<std::shared_ptr<CWidget>> objects;
        for (int i = 0; i < kHoExclObjects; ++i)
            objects.push_back(HoExclBox<CWidget>(*hierarchy, "Object" + std::to_string(i), nullptr, rects));
        for (int i = 0; i < kHoExclItems; ++i) {
            auto item =
                HoExclBox<CHOGameItem>(*hierarchy, "Item" + std::to_string(i), background->GetObjectSelf(), rects);
            if (i % 5 == 0) item->m_IntersectingObjects.emplace_back(objects[static_cast<size_t>(i / 5)]);
        }
        background->CollectItems();
    }
    ~SHoExclScene() {
        SetCurrentProjectRoot(nullptr);
        background.reset();
        project.reset();
        hierarchy->Finalize();
    }
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CHOBackground> background;
    std::vector<SHoExclRect> rects;
};

size_t HoExclSamplePoints() {
    return (static_cast<size_t>(kHoExclWidth) / 5 + 1) * (static_cast<size_t>(kHoExclHeight) / 5 + 1);
}

void BM_HOExclusionMapBuild1366x768(benchmark::State& state) {
    SHoExclScene scene;
    std::vector<uint16_t> entries;
    bool built = false;
    for (auto _ : state) {
        CHOItemExclusionMap map(entries);
        built = map.Build(*scene.background, scene.background->GetItems());
        benchmark::DoNotOptimize(entries.data());
    }
    benchguard::BenchExpect(state, built && entries.size() > 1, "the build found no overlaps");
    state.counters["entries"] = static_cast<double>(entries.size());
    state.counters["points"] = static_cast<double>(HoExclSamplePoints());
}
BENCHMARK(BM_HOExclusionMapBuild1366x768)->Unit(benchmark::kMillisecond);

// The raw floor: every point against every precomputed rectangle.
void BM_HOExclusionRawRectangleTests1366x768(benchmark::State& state) {
    SHoExclScene scene;
    size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (float x = 0.0f; x <= kHoExclWidth; x += 5.0f)
            for (float y = 0.0f; y <= kHoExclHeight; y += 5.0f)
                for (const SHoExclRect& rect : scene.rects)
                    hits += rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
        benchmark::DoNotOptimize(hits);
    }
    benchguard::BenchExpect(state, hits > 0, "no point hit a rectangle");
    state.counters["tests"] = static_cast<double>(HoExclSamplePoints() * scene.rects.size());
}
BENCHMARK(BM_HOExclusionRawRectangleTests1366x768)->Unit(benchmark::kMillisecond);

void BM_HOExclusionMapQueryAll100(benchmark::State& state) {
    SHoExclScene scene;
    std::vector<uint16_t> entries;
    CHOItemExclusionMap map(entries);
    map.Build(*scene.background, scene.background->GetItems());
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < kHoExclItems; ++i) found += map.GetExcludedIndices(i).size();
        benchmark::DoNotOptimize(found);
    }
    benchguard::BenchExpect(state, found > 0, "no item excludes another");
    state.counters["excluded"] = static_cast<double>(found);
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_HOExclusionMapQueryAll100)->Unit(benchmark::kMicrosecond);

// The same answers precomputed: one look-up and one copy an item.
void BM_HOExclusionPrecomputedQueryAll100(benchmark::State& state) {
    SHoExclScene scene;
    std::vector<uint16_t> entries;
    CHOItemExclusionMap map(entries);
    map.Build(*scene.background, scene.background->GetItems());
    std::unordered_map<int, std::vector<int>> table;
    for (int i = 0; i < kHoExclItems; ++i) table[i] = map.GetExcludedIndices(i);
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < kHoExclItems; ++i) {
            auto at = table.find(i);
            std::vector<int> copy = at->second;
            found += copy.size();
        }
        benchmark::DoNotOptimize(found);
    }
    benchguard::BenchExpect(state, found > 0, "no item excludes another");
    state.counters["excluded"] = static_cast<double>(found);
}
BENCHMARK(BM_HOExclusionPrecomputedQueryAll100)->Unit(benchmark::kMicrosecond);

}  // namespace
