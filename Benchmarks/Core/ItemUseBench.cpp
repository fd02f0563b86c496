// The item in hand dragged over 200 possible targets, per frame: the hit
// test that finds the element under the pointer, the hover step of the
// automatic use and the bar's frame update with the automatic-use clock;
// against the bare hit-test loop over the same 200 elements.
//
// Release build, this machine (shared with other builds), means of three in
// one run: the whole drag frame 1.58 us against 1.37 us for the bare
// hit-test loop; the hover step and the bar's frame add about 0.2 us.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr float kUseBenchFrameTime = 1.0f / 60.0f;
constexpr int kUseBenchTargets = 200;
constexpr int kUseBenchColumns = 20;
constexpr float kUseBenchCell = 40.0f;

class CUseBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateUseBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeUseBenchObject(CHierarchy& h, const char* className, const std::string& name,
                                      const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(h.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A grid of 20 × 10 elements of 40 × 40, every one a target of the static
// item in hand.
struct SUseBenchScene {
    SUseBenchScene() {
        SetRendererFactory(&CreateUseBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        bar = MakeUseBenchObject<CInventory>(*hierarchy, "CInventory", "Inventory", scene);
        item = MakeUseBenchObject<CItem>(*hierarchy, "CItem", "Statue", scene);
        item->m_Collectable = false;
        item->m_ItemObject = MakeUseBenchObject<CItemObject>(*hierarchy, "CItemObject", "StatueObject", scene);
        for (int k = 0; k < kUseBenchTargets; ++k) {
            auto element =
                MakeUseBenchObject<CActiveElement>(*hierarchy, "CActiveElement", "Target" + std::to_string(k), scene);
            element->SetWidth(kUseBenchCell);
            element->SetHeight(kUseBenchCell);
            element->SetPosition(vec2{kUseBenchCell * static_cast<float>(k % kUseBenchColumns),
                                      kUseBenchCell * static_cast<float>(k / kUseBenchColumns)});
            item->m_Targets.emplace_back(element);
            targets.push_back(element);
        }
        hierarchy->EnterLocation();
        bar->GrabItemToHand(item);
        bar->ArmAutoUse();
    }
    ~SUseBenchScene() {
        targets.clear();
        item.reset();
        bar.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    // The pointer of the frame: the middle of one element after the other.
    vec2 PointerAt(int frame) const {
        const int k = frame % kUseBenchTargets;
        return vec2{kUseBenchCell * (static_cast<float>(k % kUseBenchColumns) + 0.5f),
                    kUseBenchCell * (static_cast<float>(k / kUseBenchColumns) + 0.5f)};
    }
    std::shared_ptr<CActiveElement> HitAt(const vec2& pointer) const {
        for (const std::shared_ptr<CActiveElement>& element : targets)
            if (element->HitTest(pointer)) return element;
        return nullptr;
    }

    CUseBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CInventory> bar;
    std::shared_ptr<CItem> item;
    std::vector<std::shared_ptr<CActiveElement>> targets;
};

void BM_ItemUseDragFrameOver200Targets(benchmark::State& state) {
    SUseBenchScene scene;
    int frame = 0;
    int hits = 0;
    for (auto _ : state) {
        std::shared_ptr<CActiveElement> hovered = scene.HitAt(scene.PointerAt(frame++));
        hits += hovered != nullptr;
        scene.bar->SetHoverTarget(hovered);
        scene.bar->Update(kUseBenchFrameTime);
    }
    benchguard::BenchExpect(state,
                            scene.bar->IsAutoUseArmed() && scene.bar->GetItemInHand() == scene.item && hits == frame &&
                                scene.bar->GetHoverTime() < 0.1f,
                            "the item was not held and armed over its 200 targets");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemUseDragFrameOver200Targets)->Unit(benchmark::kMicrosecond);

// The baseline: the hit-test loop alone.
void BM_ItemUseRawHitTest200(benchmark::State& state) {
    SUseBenchScene scene;
    int frame = 0;
    int hits = 0;
    for (auto _ : state) {
        std::shared_ptr<CActiveElement> hovered = scene.HitAt(scene.PointerAt(frame++));
        hits += hovered != nullptr;
        benchmark::DoNotOptimize(hovered.get());
    }
    benchguard::BenchExpect(state, hits == frame, "the pointer missed the targets");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemUseRawHitTest200)->Unit(benchmark::kMicrosecond);

}  // namespace
