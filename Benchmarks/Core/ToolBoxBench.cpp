// Tool boxes against plain C++: one frame of 500 sliding tool boxes (each
// update moves the box along its path with the eased slide, projects the
// point back to its ratio and reports the move; boxes that arrive turn back),
// against a loop easing 500 plain positions between two points with the same
// curve.
//
// Release build, this machine (shared with other builds), three runs in one
// sitting: 64 to 70 us a frame (about 135 ns a box: the panel's update, the
// position set with its change report and the handle look-up), against 0.92
// to 0.95 us for the 500 plain eased positions.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/ToolBox.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kToolBoxes = 500;
constexpr float kToolBoxFrame = 1.0f / 60.0f;
constexpr float kToolBoxHeight = 100.0f;

class CToolBoxBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateToolBoxBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// 500 boxes in a scene, each shown with its path computed, half of them
// already on their way.
struct ToolBoxScene {
    ToolBoxScene() {
        SetRendererFactory(&CreateToolBoxBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (int i = 0; i < kToolBoxes; ++i) {
            CHierarchyObject* made = CHierarchyObject::From(
                hierarchy->CreateObject(CToolBox::GetStaticTypeInfo(), "Box" + std::to_string(i), scene));
            auto box = made ? rtti_pointer_cast<CToolBox>(made->GetSelf()) : nullptr;
            if (!box) return;
            box->SetPosition(vec2{static_cast<float>(i % 25) * 40.0f, 200.0f});
            box->SetWidth(40.0f);
            box->SetHeight(kToolBoxHeight);
            box->ComputeShowHidePositions();
            box->StartClosing();
            for (int k = 0; k < i % 7; ++k) box->Update(kToolBoxFrame);
            boxes.push_back(box);
        }
    }
    ~ToolBoxScene() {
        boxes.clear();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CToolBoxBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CToolBox>> boxes;
};

void BM_ToolBoxSlideFrame500(benchmark::State& state) {
    ToolBoxScene scene;
    if (scene.boxes.size() != kToolBoxes) {
        state.SkipWithError("the boxes were not built");
        return;
    }
    for (auto _ : state) {
        for (const std::shared_ptr<CToolBox>& box : scene.boxes) {
            box->Update(kToolBoxFrame);
            if (box->GetAnimState() != CToolBox::kStill) continue;
            if (box->GetShowRatio() > 0.5f)
                box->StartClosing();
            else
                box->StartOpening();
        }
    }
    state.counters["ratio"] = static_cast<double>(scene.boxes.front()->GetShowRatio());
    state.SetItemsProcessed(state.iterations() * kToolBoxes);
}
BENCHMARK(BM_ToolBoxSlideFrame500)->Unit(benchmark::kMicrosecond);

// The baseline: 500 points eased between two ends with the same curve and
// turned back at the end.
struct SLerpSlide {
    float elapsed = 0.0f;
    float duration = 1.5f;
    float y = 200.0f;
    bool opening = false;
};

void BM_ToolBoxLerpBaseline500(benchmark::State& state) {
    std::vector<SLerpSlide> slides(kToolBoxes);
    for (int i = 0; i < kToolBoxes; ++i) slides[static_cast<size_t>(i)].elapsed = kToolBoxFrame * (i % 7);
    for (auto _ : state) {
        for (SLerpSlide& slide : slides) {
            slide.elapsed += kToolBoxFrame;
            const float c = slide.elapsed / slide.duration;
            const float from = slide.opening ? 100.0f : 200.0f;
            const float to = slide.opening ? 200.0f : 100.0f;
            if (c < 1.0f) {
                slide.y = from + (to - from) * (0.5f * c + 1.5f * c * c - c * c * c);
                continue;
            }
            slide.y = to;
            slide.opening = !slide.opening;
            slide.elapsed = 0.0f;
            slide.duration = slide.opening ? 0.5f : 1.5f;
        }
        benchmark::DoNotOptimize(slides.data());
        benchmark::ClobberMemory();
    }
    state.counters["y"] = static_cast<double>(slides.front().y);
    state.SetItemsProcessed(state.iterations() * kToolBoxes);
}
BENCHMARK(BM_ToolBoxLerpBaseline500)->Unit(benchmark::kMicrosecond);

}  // namespace
