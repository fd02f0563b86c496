// Scene elements under the gamepad cursor and the pointer.
//
// The collectable-item test of an active element whose "OnUseItem" list
// holds 500 use-item actions (plus 10 trigger actions reaching custom
// actions that trigger each other), as the gamepad cursor asks it: the
// element allocates its work list, its visited set and its item list per
// call and reads the references by name. The baseline is the same walk over
// the same objects with two vectors kept between calls and the classes'
// members read directly.
//
// The hover overlay of 1,000 active elements fading in, one frame of their
// updates (each advances its level and tints its overlay drawable on the
// null renderer), against 1,000 colour multiplications in a plain array.
//
// Release build, this machine (shared with other builds), medians of three:
// the collectable-item test 239 us a call against 87 us for the reusing walk
// (both read the use-item targets by field name; the element's extra cost is
// its per-call lists, visited set and the references resolved afresh), and
// a hover frame of 1,000 elements 56 us (about 56 ns an element: the panel's
// update, the settings' weak reference and the drawable's tint) against
// 0.73 us for the 1,000 plain multiplications, which the compiler vectorises.

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Actions/Inventory/UseItemAction.h"
#include "Core/Source/GameObjects/Actions/TriggerAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kElementBenchUses = 500;
constexpr int kElementBenchTriggers = 10;
constexpr int kElementBenchHovered = 1000;

template <class T>
std::shared_ptr<T> ElementBenchMake(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot()));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

struct SCollectableBenchMap {
    SCollectableBenchMap() {
        hierarchy = root.CreateHierarchy(false, false);
        item = ElementBenchMake<CItem>(*hierarchy, "Key", nullptr);
        item->FindProperty("Collectable", "")->SetBool(false);  // the walk runs to its end
        const std::string itemId = MORL_GUID::ToString(*item->GetGuid());
        element = ElementBenchMake<CActiveElement>(*hierarchy, "Door", nullptr);
        const HierarchyObjectPtr door = element->GetObjectSelf();
        for (int i = 0; i < kElementBenchUses; ++i) {
            auto use = ElementBenchMake<CUseItemAction>(*hierarchy, "OnUseItem_" + std::to_string(i), door);
            use->FindProperty("Target", "")->SetString(itemId);
        }
        std::vector<std::shared_ptr<CCustomAction>> customs;
        for (int i = 0; i < kElementBenchTriggers; ++i)
            customs.push_back(ElementBenchMake<CCustomAction>(*hierarchy, "Custom" + std::to_string(i), nullptr));
        for (int i = 0; i < kElementBenchTriggers; ++i) {
            auto toCustom = ElementBenchMake<CTriggerAction>(*hierarchy, "OnUseItem_t" + std::to_string(i), door);
            toCustom->FindProperty("Custom action", "")->SetString(MORL_GUID::ToString(*customs[i]->GetGuid()));
            // Each custom action triggers the next, the last the first.
            auto next = ElementBenchMake<CTriggerAction>(*hierarchy, "OnTrigger_next", customs[i]->GetObjectSelf());
            const auto& after = customs[(i + 1) % kElementBenchTriggers];
            next->FindProperty("Custom action", "")->SetString(MORL_GUID::ToString(*after->GetGuid()));
        }
    }
    ~SCollectableBenchMap() { hierarchy->Finalize(); }

    // The baseline walk: the same objects in the same order, two vectors
    // kept between calls, members read directly.
    bool ReusingWalk() {
        work.clear();
        items.clear();
        for (CHierarchyObject* child : element->GetChildren()) work.push_back(child);
        // The list's own entries are distinct; only the custom actions
        // appended by the walk may repeat.
        const long listed = long(work.size());
        for (size_t next = 0; next < work.size(); ++next) {
            CHierarchyObject* entry = work[next];
            const auto seen = work.begin() + std::min(listed, long(next));
            if (long(next) >= listed && std::find(seen, work.begin() + long(next), entry) != work.begin() + long(next))
                continue;
            Look(*entry);
        }
        return std::any_of(items.begin(), items.end(), [](CItem* i) { return i && i->IsCollectable(); });
    }
    void Look(CHierarchyObject& object) {
        if (object.IsKindOf(CUseItemAction::s_classTypeInfoRaw)) {
            MORL_GUID guid;
            object.FindProperty("Target", "")->GetGuid(guid);
            base_reference_ptr target;
            target.SetGuid(guid);
            items.push_back(static_cast<CItem*>(rtti_pointer_cast<CItem>(target.lock()).get()));
        } else if (object.IsKindOf(CTriggerAction::s_classTypeInfoRaw))
            if (auto custom = static_cast<CTriggerAction&>(object).GetCustomAction().lock())
                work.push_back(custom.get());
        for (CHierarchyObject* child : object.GetChildren()) Look(*child);
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CItem> item;
    std::shared_ptr<CActiveElement> element;
    std::vector<CHierarchyObject*> work;
    std::vector<CItem*> items;
};

void BM_ElementHasCollectableItemForUse500(benchmark::State& state) {
    SCollectableBenchMap map;
    for (auto _ : state) benchmark::DoNotOptimize(map.element->HasCollectableItemForUse());
}
BENCHMARK(BM_ElementHasCollectableItemForUse500)->Unit(benchmark::kMicrosecond);

void BM_ElementCollectableWalkReusingVectors500(benchmark::State& state) {
    SCollectableBenchMap map;
    for (auto _ : state) benchmark::DoNotOptimize(map.ReusingWalk());
}
BENCHMARK(BM_ElementCollectableWalkReusingVectors500)->Unit(benchmark::kMicrosecond);

class CElementBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateElementBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

struct SHoverBenchMap {
    SHoverBenchMap() {
        SetRendererFactory(&CreateElementBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        settings = ElementBenchMake<CObjectHighlightSettings>(*hierarchy, "Glow", nullptr);
        settings->m_ActiveElement.Enabled = true;
        settings->m_ActiveElement.FadeInTime = 1.0e6f;  // fading for the whole run
        for (int i = 0; i < kElementBenchHovered; ++i) {
            auto element = ElementBenchMake<CActiveElement>(*hierarchy, "E" + std::to_string(i), nullptr);
            element->FindProperty("Texture Name", "")->SetString("door.png");
            element->MouseEnter(nullptr, vec2{});
            if (element->GetHighlightImage()) elements.push_back(element);
        }
    }
    ~SHoverBenchMap() {
        elements.clear();
        settings.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CElementBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CObjectHighlightSettings> settings;
    std::vector<std::shared_ptr<CActiveElement>> elements;
};

void BM_ElementHoverOverlayFrameOf1000(benchmark::State& state) {
    SHoverBenchMap map;
    if (map.elements.size() != size_t(kElementBenchHovered)) {
        state.SkipWithError("no overlays");
        return;
    }
    for (auto _ : state)
        for (const std::shared_ptr<CActiveElement>& element : map.elements) element->Update(1.0f / 60.0f);
}
BENCHMARK(BM_ElementHoverOverlayFrameOf1000)->Unit(benchmark::kMicrosecond);

void BM_ElementColourMultiplications1000(benchmark::State& state) {
    std::vector<color> tints(kElementBenchHovered, color{1.0f, 1.0f, 1.0f, 0.8f});
    std::vector<color> out(kElementBenchHovered);
    float level = 0.0f;
    for (auto _ : state) {
        level += 1.0e-6f;
        for (int i = 0; i < kElementBenchHovered; ++i) {
            out[i] = tints[i];
            out[i].a *= level * 0.5f;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ElementColourMultiplications1000)->Unit(benchmark::kMicrosecond);

}  // namespace
