// A button press through the input stack: a left button down and up queued
// as low-level records, the frame's processing (pointer sequence, tap
// recognition, hit test, the button's down, up and click handling with its
// state image) up to the "OnClick" trigger reaching a connected function;
// against that trigger fired directly on the same button, as the widget's
// click handling fires it.
//
// Release build, this machine (shared, load about 22), medians of three in
// one run: the press through the input stack 6.1 us (wall; 5.4 us CPU)
// against 0.18 us for the trigger fired directly: the queue, the pointer
// sequence with its tap and press recognisers, the hit test and the
// button's down, up and click handling cost about 34 firings.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Widgets/Button.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Core/PointerInputSource.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zk {

// Counts the clicks it hears.
class CButtonBenchEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CButtonBenchEar)

public:
    void HearClick(vec2) { ++clicks; }
    int64_t clicks = 0;
};

ZK_RTTI_IMPLEMENT(CButtonBenchEar, CHierarchyObject, 0)

bool CButtonBenchEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "HearClick", &CButtonBenchEar::HearClick);
    return true;
}

}  // namespace zk

namespace {

using namespace zk;

constexpr vec2 kPressPoint{60.0f, 20.0f};

// A hierarchy with one button (under the pointer) whose "OnClick" trigger
// reaches the ear.
struct ButtonScene {
    ButtonScene() {
        hierarchy = root.CreateHierarchy(false, false);
        button = rtti_pointer_cast<CButton>(std::static_pointer_cast<CRttiClass>(
            hierarchy->CreateObject(CButton::GetStaticTypeInfo(), "Play", hierarchy->GetRoot())));
        button->SetWidth(120.0f);
        button->SetHeight(40.0f);
        ear = rtti_pointer_cast<CButtonBenchEar>(std::static_pointer_cast<CRttiClass>(
            hierarchy->CreateObject(CButtonBenchEar::GetStaticTypeInfo(), "Ear", hierarchy->GetRoot())));
        button->ConnectTriggerTo("OnClick", ear, "HearClick");
        input = CNewInput::Create();
        SetInput(input);
        input->SetLowLevelInputSource(source);
        input->GetLowLevelInput()->MouseMove(kPressPoint, 0);
        input->ProcessQueuedEvents(hierarchy);
    }
    ~ButtonScene() {
        SetInput(nullptr);
        input.reset();
        hierarchy->Finalize();
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CButton> button;
    std::shared_ptr<CButtonBenchEar> ear;
    std::shared_ptr<ZarnelTest::PointerInputSource> source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1024, 768}, CapabilityMouse | CapabilityKeyboard);
    std::shared_ptr<CNewInput> input;
};

void BM_ButtonPressThroughInput(benchmark::State& state) {
    ButtonScene scene;
    CLowLevelInput& low = *scene.input->GetLowLevelInput();
    for (auto _ : state) {
        low.MouseDown(kPressPoint, 0, 0);
        low.MouseUp(kPressPoint, 0, 0);
        scene.input->ProcessQueuedEvents(scene.hierarchy);
    }
    // Every press must have reached the trigger, or the figure means nothing.
    if (scene.ear->clicks != state.iterations()) state.SkipWithError("a press did not reach OnClick");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ButtonPressThroughInput)->Unit(benchmark::kMicrosecond);

// Baseline: the "OnClick" trigger fired directly on the same button.
void BM_ButtonOnClickFiredDirectly(benchmark::State& state) {
    ButtonScene scene;
    using ClickTrigger = void (*)(vec2);
    for (auto _ : state) FireTriggerWith<ClickTrigger>(*scene.button, "OnClick", kPressPoint);
    if (scene.ear->clicks != state.iterations()) state.SkipWithError("a firing did not reach the ear");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ButtonOnClickFiredDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace
