// One drag sample of a scroll area, against one direct SetPosition of the
// content it moves. A sample times the finger, logs its velocity, moves the
// content through the frame conversions and sets the linked scroll bar
// through its "Value" property, whose change event comes back to the area
// and whose images then wait for the next layout. The null renderer gives
// the bar its nine images.
//
// Release build, this machine (shared with other builds), medians of three:
// a drag sample 6.4 us of wall time (3.8 us of CPU) against 59 ns for the
// SetPosition. The sample's "VELOCITY" line at error level, which goes to
// the in-process console, takes most of it: with ZK_LOG_CONFIG="-console"
// the sample is 1.4 us (content move, conversions, the bar's property, its
// change event and the area's answer), about 23 SetPositions.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zk;

class CScrollAreaBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateScrollAreaBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeScrollAreaBenchObject(CHierarchy& hierarchy, const ClassTypeInfoPtr& type,
                                             const std::string& name, const vec2& position, float width, float height) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(type, name, hierarchy.GetRoot()));
    auto object = made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
    if (!object) return object;
    object->SetPosition(position);
    object->SetWidth(width);
    object->SetHeight(height);
    return object;
}

// An area of 300 x 100 over a content 5,000 high, linked to a bar of 20 x 100.
struct ScrollAreaBenchScene {
    ScrollAreaBenchScene() {
        SetRendererFactory(&CreateScrollAreaBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        content =
            MakeScrollAreaBenchObject<CPanel>(*hierarchy, CPanel::GetStaticTypeInfo(), "Content", {0, 0}, 300, 5000);
        area = MakeScrollAreaBenchObject<CScrollArea>(*hierarchy, CScrollArea::GetStaticTypeInfo(), "Area", {0, 0}, 300,
                                                      100);
        bar = MakeScrollAreaBenchObject<CScrollBar>(*hierarchy, CScrollBar::GetStaticTypeInfo(), "Bar", {310, 0}, 20,
                                                    100);
        if (!content || !area || !bar) return;
        FieldPtr anchor = area->GetClassTypeInfo()->FindField("Anchor to move");
        if (anchor) anchor->FromString(area.get(), MORL_GUID::ToString(*content->GetGuid()), 0);
        area->SetScrollBar(bar);
        touch.GestureType = EGestureType::SimpleTouch;
        touch.Position = vec2{150.0f, 90.0f};
        area->OnGestureStart(nullptr, &touch);
    }
    ~ScrollAreaBenchScene() {
        content.reset();
        area.reset();
        bar.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    bool Ready() const { return area && area->IsTouching() && area->GetScrollBar() == bar; }

    CScrollAreaBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CPanel> content;
    std::shared_ptr<CScrollArea> area;
    std::shared_ptr<CScrollBar> bar;
    SGestureEventInfo touch;
};

void BM_ScrollAreaDragSample(benchmark::State& state) {
    ScrollAreaBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("no scroll area over its content");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // The finger goes up and down over 60 units: every sample moves.
        scene.touch.Position.y = 90.0f - float(i++ % 60);
        scene.area->OnGestureUpdate(nullptr, &scene.touch);
    }
    state.counters["scroll"] = scene.area->GetScrollPosition();
    state.counters["barValue"] = scene.bar->GetValue();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollAreaDragSample);

// Baseline: the content moved by one SetPosition, each to a new place.
void BM_ScrollAreaBaselineSetPosition(benchmark::State& state) {
    ScrollAreaBenchScene scene;
    if (!scene.content) {
        state.SkipWithError("no content");
        return;
    }
    int i = 0;
    for (auto _ : state) scene.content->SetPosition(vec2{0.0f, -float(i++ % 60)});
    state.counters["y"] = scene.content->GetPosition().y;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollAreaBaselineSetPosition);

}  // namespace
