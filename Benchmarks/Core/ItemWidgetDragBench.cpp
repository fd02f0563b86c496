// The item widget's drag update per frame: an item widget of the second item
// system, showing its definition's look, dragged across a scene (placed at
// the pointer plus the drag offset, kept inside the scene's view, and its
// look's highlight decided over the object under the pointer), against the
// bare widget drag rule in the same run (a plain widget placed at the pointer
// plus the offset).
//
// Three figures: the item widget without items settings, the item widget
// with the settings' "Dragged item highlight over AE" on while the pointer
// crosses an active element for a quarter of its walk, and the bare widget.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ItemsSettings.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

// The pointer walks a loop of this many positions inside the view; the
// first quarter lies over the active element.
constexpr int kItemDragPath = 64;
constexpr float kItemDragSize = 80.0f;

class CItemDragBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateItemDragNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeItemDragObject(CHierarchy& h, const ClassTypeInfoPtr& type, const std::string& name,
                                      const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(h.CreateObject(type, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A scene of 1024 x 768 with a definition, its instance shown by an item
// widget of 80 x 80, a plain widget of the same size, an active element of
// 200 x 200 at (100, 100) and, when asked, the items settings.
struct SItemDragScene {
    explicit SItemDragScene(bool withSettings) {
        SetRendererFactory(&CreateItemDragNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        const HierarchyObjectPtr top = hierarchy->GetRoot();
        scene = hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", top);
        if (withSettings)
            settings = MakeItemDragObject<CItemsSettings>(*hierarchy, CItemsSettings::GetStaticTypeInfo(),
                                                          "ItemsSettings", top);
        element = MakeItemDragObject<CActiveElement>(*hierarchy, CActiveElement::GetStaticTypeInfo(), "Shelf", scene);
        element->SetPosition(vec2{100.0f, 100.0f});
        element->SetWidth(200.0f);
        element->SetHeight(200.0f);
        definition = MakeItemDragObject<CItemV2Def>(*hierarchy, CItemV2Def::GetStaticTypeInfo(), "KeyDef", top);
        instance = definition ? definition->CreateInstance() : nullptr;
        item = MakeItemDragObject<CItemV2Widget>(*hierarchy, CItemV2Widget::GetStaticTypeInfo(), "Key", scene);
        item->SetWidth(kItemDragSize);
        item->SetHeight(kItemDragSize);
        item->SetInstance(instance);
        plain = MakeItemDragObject<CWidget>(*hierarchy, CWidget::GetStaticTypeInfo(), "Plain", scene);
        plain->SetWidth(kItemDragSize);
        plain->SetHeight(kItemDragSize);
        hierarchy->EnterLocation();
        for (int i = 0; i < kItemDragPath; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kItemDragPath);
            path.push_back(vec2{120.0f + 700.0f * t, 150.0f + 400.0f * t});
        }
    }
    ~SItemDragScene() {
        item.reset();
        plain.reset();
        element.reset();
        instance.reset();
        definition.reset();
        settings.reset();
        scene.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    // The object under the pointer at a step of the walk.
    std::shared_ptr<CWidget> Under(size_t at) const { return at < path.size() / 4 ? element : nullptr; }
    // Puts the record on the walk's next point, over what lies there.
    void Advance(SDragGestureEventInfo& record) {
        record.Position = path[step];
        record.HoverWidget = Under(step);
        last = record.Position;
        step = (step + 1) % path.size();
    }

    CItemDragBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr scene;
    std::shared_ptr<CItemsSettings> settings;
    std::shared_ptr<CActiveElement> element;
    std::shared_ptr<CItemV2Def> definition;
    std::shared_ptr<CItemV2Instance> instance;
    std::shared_ptr<CItemV2Widget> item;
    std::shared_ptr<CWidget> plain;
    std::vector<vec2> path;
    // The walk's next step, and the point the record was put on last.
    size_t step = 0;
    vec2 last{};
};

// A mouse drag of the item widget, started as the input system starts it.
void RunItemWidgetDrag(benchmark::State& state, bool withSettings) {
    SItemDragScene scene(withSettings);
    CItemV2Widget& item = *scene.item;
    SDragGestureEventInfo record;
    record.InputDevice = 1;
    record.State = EGestureState::Started;
    record.Position = scene.path[0];
    item.DragStart(&record);
    record.State = EGestureState::Updated;
    for (auto _ : state) {
        scene.Advance(record);
        item.DragUpdate(&record);
    }
    const vec2 at = item.GetPositionAbsolute();
    const vec2 wanted{scene.last.x + record.Offset.x, scene.last.y + record.Offset.y};
    benchguard::BenchExpect(state, item.GetAppearance() != nullptr, "the item widget shows no look");
    benchguard::BenchExpect(state, item.IsDragged(), "the item widget is not dragged");
    benchguard::BenchExpect(state, at == wanted, "the item widget did not follow the pointer");
    state.SetItemsProcessed(state.iterations());
}

void BM_ItemWidgetDragUpdateWithLook(benchmark::State& state) { RunItemWidgetDrag(state, false); }
BENCHMARK(BM_ItemWidgetDragUpdateWithLook)->Unit(benchmark::kNanosecond);

void BM_ItemWidgetDragUpdateHighlightOverElement(benchmark::State& state) { RunItemWidgetDrag(state, true); }
BENCHMARK(BM_ItemWidgetDragUpdateHighlightOverElement)->Unit(benchmark::kNanosecond);

// The baseline: the widget base's drag rule on a plain widget of the same
// scene over the same walk.
void BM_ItemWidgetDragRawWidgetRule(benchmark::State& state) {
    SItemDragScene scene(false);
    CWidget& plain = *scene.plain;
    SDragGestureEventInfo record;
    record.InputDevice = 1;
    record.State = EGestureState::Updated;
    record.Offset = vec2{-40.0f, -40.0f};
    for (auto _ : state) {
        scene.Advance(record);
        plain.CWidget::DragUpdate(&record);
    }
    const vec2 at = plain.GetPositionAbsolute();
    benchguard::BenchExpect(state, at == (vec2{scene.last.x - 40.0f, scene.last.y - 40.0f}),
                            "the widget did not follow the pointer");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemWidgetDragRawWidgetRule)->Unit(benchmark::kNanosecond);

}  // namespace
