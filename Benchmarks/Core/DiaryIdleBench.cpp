// An idle diary per frame: a hierarchy update of a diary with ten tabs and
// its two buttons, nothing to animate (the buttons check their states every
// 0.05 s and find nothing to do); against a hierarchy update of ten plain
// widgets in the same run.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr float kDiaryBenchFrame = 1.0f / 60.0f;
constexpr int kDiaryBenchTabs = 10;

template <class T>
std::shared_ptr<T> MakeDiaryBenchObject(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot())));
}

struct DiaryBenchScene {
    explicit DiaryBenchScene(bool diary) {
        hierarchy = root.CreateHierarchy(false, false);
        if (!diary) {
            for (int i = 0; i < kDiaryBenchTabs; ++i)
                MakeDiaryBenchObject<CWidget>(*hierarchy, "Widget" + std::to_string(i), nullptr);
            return;
        }
        panel = MakeDiaryBenchObject<CDiary>(*hierarchy, "Diary", nullptr);
        for (int i = 0; i < kDiaryBenchTabs; ++i)
            MakeDiaryBenchObject<CDiaryTab>(*hierarchy, "Tab" + std::to_string(i), panel->GetObjectSelf());
        for (const char* name : {"Button", "Secondary"}) {
            auto button = MakeDiaryBenchObject<CDiaryButton>(*hierarchy, name, nullptr);
            button->SetDiary(reference_ptr<CDiary>(panel->GetSelf()));
            (panel->m_DiaryButton.IsEmpty() ? panel->m_DiaryButton : panel->m_DiarySecondaryButton) = button;
        }
    }
    ~DiaryBenchScene() { hierarchy->Finalize(); }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CDiary> panel;
};

void BM_DiaryIdleFrame(benchmark::State& state) {
    DiaryBenchScene scene(true);
    for (auto _ : state) scene.hierarchy->Update(kDiaryBenchFrame);
    // An idle diary stays closed and its buttons untouched.
    std::shared_ptr<CDiaryButton> button = scene.panel->GetDiaryButton();
    if (!button || button->m_TargetDiaryOpen || button->m_CurrentDiaryOpen || scene.panel->HasUnreadContent())
        state.SkipWithError("the idle diary changed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiaryIdleFrame)->Unit(benchmark::kMicrosecond);

// Baseline: ten plain widgets.
void BM_DiaryIdleBaselineWidgets(benchmark::State& state) {
    DiaryBenchScene scene(false);
    for (auto _ : state) scene.hierarchy->Update(kDiaryBenchFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiaryIdleBaselineWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
