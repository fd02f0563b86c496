// The widget container against plain C++: one relayout (EqualDistribution)
// of a container listing 200 panel members (each with an image under the
// null renderer), the container's width alternating between two values so
// that every member really moves; against a loop placing 200 rectangles
// with the same gap arithmetic.
//
// Release build, this machine (shared with other builds), three runs in one
// sitting: 37 to 42 us a relayout (about 200 ns a member: the parent-space
// conversion, the absolute position set and the transformation it
// invalidates, with the change report), against 0.61 to 0.67 us for the 200
// rectangles.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/WidgetContainer.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kContainerMembers = 200;
constexpr float kMemberWidth = 50.0f;
constexpr float kNarrowRow = 12000.0f;
constexpr float kWideRow = 12400.0f;

class CContainerBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateContainerBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> ContainerBenchMade(const HierarchyObjectPtr& object) {
    CHierarchyObject* made = CHierarchyObject::From(object);
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A row of 200 panels listed by a container along its width.
struct ContainerRowScene {
    ContainerRowScene() {
        SetRendererFactory(&CreateContainerBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        container = ContainerBenchMade<CWidgetContainer>(
            hierarchy->CreateObject(CWidgetContainer::GetStaticTypeInfo(), "Row", scene));
        if (!container) return;
        container->SetWidth(kNarrowRow);
        container->SetHeight(100.0f);
        if (auto align = container->FindProperty("Distribution Align", std::string())) align->SetInt32(0);
        std::shared_ptr<IProperty> widgets = container->FindProperty("Widgets:", std::string());
        if (!widgets || !widgets->Resize(kContainerMembers)) return;
        for (int i = 0; i < kContainerMembers; ++i) {
            auto panel = ContainerBenchMade<CPanel>(hierarchy->CreateObject(
                CPanel::GetStaticTypeInfo(), "Member" + std::to_string(i), container->GetObjectSelf()));
            if (!panel) return;
            panel->SetWidth(kMemberWidth);
            panel->SetHeight(40.0f);
            if (auto texture = panel->FindProperty("Texture Name", std::string())) texture->SetString("member.png");
            widgets->SetItemGuid(static_cast<size_t>(i), *panel->GetGuid());
            members.push_back(panel);
        }
    }
    ~ContainerRowScene() {
        members.clear();
        container.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CContainerBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CWidgetContainer> container;
    std::vector<std::shared_ptr<CPanel>> members;
};

void BM_WidgetContainerRelayout200(benchmark::State& state) {
    ContainerRowScene scene;
    if (scene.members.size() != kContainerMembers) {
        state.SkipWithError("the row was not built");
        return;
    }
    bool wide = false;
    for (auto _ : state) {
        state.PauseTiming();
        wide = !wide;
        scene.container->SetWidth(wide ? kWideRow : kNarrowRow);
        state.ResumeTiming();
        scene.container->EqualDistribution();
    }
    state.counters["last x"] = static_cast<double>(scene.members.back()->GetPosition().x);
    state.SetItemsProcessed(state.iterations() * kContainerMembers);
}
BENCHMARK(BM_WidgetContainerRelayout200)->Unit(benchmark::kMicrosecond);

// The baseline: the same gaps and left edges for 200 plain rectangles.
void BM_PlaceRectangles200(benchmark::State& state) {
    struct SRect {
        float x, y, width, height;
    };
    std::array<SRect, kContainerMembers> rects{};
    for (SRect& rect : rects) rect = {0.0f, 10.0f, kMemberWidth, 40.0f};
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        const float room = wide ? kWideRow : kNarrowRow;
        float occupied = 0.0f;
        for (const SRect& rect : rects) occupied += rect.width;
        const float gap = std::max(0.0f, (room - occupied) / static_cast<float>(rects.size() + 1));
        float cursor = 0.0f;
        for (SRect& rect : rects) {
            rect.x = cursor + gap;
            cursor = rect.x + rect.width;
        }
        benchmark::DoNotOptimize(rects.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kContainerMembers);
}
BENCHMARK(BM_PlaceRectangles200)->Unit(benchmark::kMicrosecond);

}  // namespace
