// Debug shapes against plain C++: a frame of 10,000 lines drawn through the
// editor's debug-shape drawer into the null renderer's debug lines (each
// line transformed by its owner, snapped to pixel centres and queued through
// the renderer's interface), plain and outlined (five lines each), against
// push_back of the same 10,000 records into a reserved vector.
//
// Release build, this machine (shared with other builds), medians of three:
// 10,000 plain lines 653 us a frame (65 ns a line) and 10,000 outlined ones
// 1,483 us (50,000 queued), against 36.8 us for the push_backs. A line pays
// for the renderer's look-up in the service table (a mutex), the owner's
// transformation and the virtual queueing call: a debug aid of the editor,
// where a frame of this many lines stays well under a millisecond or two.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Conditions/DebugShapes.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/EditorModeListener.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;

constexpr int kDebugLinesPerFrame = 10000;

class CDsBenchEditor : public IEditorModeListner {
public:
    void ShowMessage(int32_t, const std::string&, const std::string&) override {}
    void OnObjectAdded(const HierarchyObjectPtr&) override {}
    void OnObjectRemoved(const HierarchyObjectPtr&) override {}
    void OnParentChanged(const HierarchyObjectPtr&, const HierarchyObjectPtr&,
                         const std::shared_ptr<CHierarchy>&) override {}
    void OnPropertyChanged(const HierarchyObjectPtr&, const std::shared_ptr<IProperty>&) override {}
    void OnObjectMovedUp(const HierarchyObjectPtr&) override {}
    void OnObjectMovedDown(const HierarchyObjectPtr&) override {}
    void OnObjectRenamed(const HierarchyObjectPtr&) override {}
};

vec2 DsBenchPoint(int i) { return vec2{static_cast<float>(i % 1000), static_cast<float>(i / 10)}; }

// An editor with the null renderer and a drawer bound to a plain object.
struct DebugShapesScene {
    DebugShapesScene() {
        root.AddEditorModeListener(editor);
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        renderer = std::dynamic_pointer_cast<CGfxRenderer>(GetRenderer());
        hierarchy = root.CreateHierarchy(true, false);
        HierarchyObjectPtr made =
            hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Owner", hierarchy->GetRoot());
        CHierarchyObject* owner = CHierarchyObject::From(made);
        shapes = CDebugShapes::Create(owner ? rtti_pointer_cast<CHierarchyObject>(owner->GetSelf()) : nullptr);
    }
    ~DebugShapesScene() {
        shapes.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        renderer.reset();
        ReleaseRenderer();
    }
    void Frame() {
        renderer->ClearDebugDrawing();
        const color lineColor{0.9f, 0.6f, 0.1f, 1.0f};
        for (int i = 0; i < kDebugLinesPerFrame; ++i) shapes->AddLine(DsBenchPoint(i), DsBenchPoint(i + 7), lineColor);
    }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CDsBenchEditor> editor = std::make_shared<CDsBenchEditor>();
    std::shared_ptr<CGfxRenderer> renderer;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CDebugShapes> shapes;
};

void BM_DebugShapesLines(benchmark::State& state) {
    DebugShapesScene scene;
    const bool outlined = state.range(0) != 0;
    if (!BenchExpect(state, scene.renderer && scene.shapes, "no editor drawer on the null renderer")) return;
    scene.shapes->SetOutline(outlined);
    scene.Frame();
    const size_t expected = static_cast<size_t>(kDebugLinesPerFrame) * (outlined ? 5u : 1u);
    if (!BenchExpect(state, scene.renderer->GetDebugLines().size() == expected, "a frame queued the wrong count"))
        return;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.renderer->GetDebugLines().data());
    }
    state.counters["queued/frame"] = static_cast<double>(expected);
    state.SetItemsProcessed(state.iterations() * kDebugLinesPerFrame);
}
BENCHMARK(BM_DebugShapesLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DebugShapesBaselinePushBack(benchmark::State& state) {
    std::vector<CGfxRenderer::SDebugLine> lines;
    lines.reserve(kDebugLinesPerFrame);
    const color lineColor{0.9f, 0.6f, 0.1f, 1.0f};
    for (auto _ : state) {
        lines.clear();
        for (int i = 0; i < kDebugLinesPerFrame; ++i)
            lines.push_back(CGfxRenderer::SDebugLine{DsBenchPoint(i), DsBenchPoint(i + 7), lineColor});
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDebugLinesPerFrame);
}
BENCHMARK(BM_DebugShapesBaselinePushBack)->Unit(benchmark::kMicrosecond);

}  // namespace
