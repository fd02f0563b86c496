// Gamepad play: refreshing the controller stack (50 controllers of 10
// actions each) against a plain walk over the same actions collecting the
// used inputs; the snap cursor's choice in a direction over 500 candidates
// against a brute-force nearest search; refreshing the global actions list
// of 40 actions in its list container (rows reused, or every row copied
// from the template after a clear) against building the same 12 rows as
// widgets directly, and against sorting and keying 40 records by hand.
//
// Release build, this machine (shared with other builds), medians of 5: the
// stack refresh 290 us for 500 actions against 3.3-4.1 us for the plain walk
// (it ends with a refresh of the global list, 23 rows here); the refresh also
// sets every controller's and action's blocked state, re-collects each
// controller's action list from its children four times, refreshes every
// action's presentation twice and registers it with the input manager again
// (a look-up in its owner-ordered index), which the walk does not do.
// Choosing in a direction over 500 candidates 19 us against 3.5 us for the
// nearest search (two atan2 and a wrap per candidate). The global list of 40
// actions (12 rows): a refresh 14-17 us, a fill after a clear 150-180 us,
// against 70 us for making the 12 row widgets and their 36 cells directly;
// the fill copies the template (a row with three cells) through the binary
// stream and writes every mapped value through its reflected field.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/InputObjects/GamepadSnapCursor.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> Make(CHierarchy& h, const char* cls, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* o = CHierarchyObject::From(h.CreateObject(cls, name, parent));
    return o ? rtti_pointer_cast<T>(o->GetSelf()) : nullptr;
}

struct StackScene {
    explicit StackScene(int controllers, int actions) {
        hierarchy = root.CreateHierarchy(false, false);
        SetInput(input);
        gamepad = Make<CProject_GamepadInput>(*hierarchy, "CProject_GamepadInput", "Gamepad", hierarchy->GetRoot());
        gamepad->OnLoad();
        list = Make<CListContainer>(*hierarchy, "CListContainer", "List", hierarchy->GetRoot());
        auto row = Make<CWidget>(*hierarchy, "CWidget", "Row", list->GetObjectSelf());
        row->SetHeight(20.0f);
        for (const char* cell : {"Icon", "Text", "Glow"})
            Make<CPanel>(*hierarchy, "CPanel", cell, row->GetObjectSelf());
        list->SetTemplate(row);
        for (const char* mapping :
             {"icon=Icon->Texture Name", "text=Text->Texture Name", "highlight=Glow->Texture Name"})
            list->AddMapping(mapping);
        gamepad->SetGlobalActionsList(list);
        gamepad->SetPriorityList({0, 1, 2, 3});
        for (int c = 0; c < controllers; ++c) {
            auto controller =
                Make<CGamepadInput>(*hierarchy, "CGamepadInput", "C" + std::to_string(c), hierarchy->GetRoot());
            controller->SetInputType(c % 5);
            controller->SetBlockInputStack(c % 7 == 0);
            for (int a = 0; a < actions; ++a) {
                auto action =
                    Make<CGamepadInputAction>(*hierarchy, "CGamepadInputAction", "Gamepad Actions_" + std::to_string(a),
                                              controller->GetObjectSelf());
                action->SetInput(1 + (a + c) % 18, 0, 0);
                action->SetDescription("Action " + std::to_string((a * 7 + c) % 23));
            }
            m_Controllers.push_back(controller);
        }
        for (auto& controller : m_Controllers) controller->ActivateGamepadInput();
    }
    ~StackScene() {
        m_Controllers.clear();
        gamepad->Uninitialize();
        hierarchy->Finalize();
        SetInput(nullptr);
    }

    CMorl root;
    std::shared_ptr<CNewInput> input = CNewInput::Create();
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CProject_GamepadInput> gamepad;
    std::shared_ptr<CListContainer> list;
    std::vector<std::shared_ptr<CGamepadInput>> m_Controllers;
};

void BM_RefreshInputStack50x10(benchmark::State& state) {
    StackScene scene(50, 10);
    for (auto _ : state) scene.gamepad->RefreshInputStack();
    benchguard::BenchExpect(state, scene.list->GetItemCount() > 0, "the stack refresh listed no global action");
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_RefreshInputStack50x10)->Unit(benchmark::kMicrosecond);

// Baseline: the same actions in plain vectors, walked top down collecting
// the used inputs and the unblocked actions.
void BM_PlainWalk50x10(benchmark::State& state) {
    StackScene scene(50, 10);
    std::vector<std::vector<std::shared_ptr<CGamepadInputAction>>> actions;
    for (auto& controller : scene.gamepad->GetStack()) actions.push_back(controller->GetActions());
    for (auto _ : state) {
        std::vector<int32_t> used;
        std::vector<CGamepadInputAction*> free;
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
            for (auto& action : *it) {
                const bool blocked = std::find(used.begin(), used.end(), action->GetButton()) != used.end();
                if (!blocked) free.push_back(action.get());
            }
            for (auto& action : *it) used.push_back(action->GetButton());
        }
        benchmark::DoNotOptimize(free.data());
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PlainWalk50x10)->Unit(benchmark::kMicrosecond);

void BM_UpdateGlobalActionsList40(benchmark::State& state) {
    StackScene scene(4, 10);
    for (auto& controller : scene.m_Controllers) controller->SetBlockInputStack(false);
    scene.gamepad->RefreshInputStack();
    for (auto _ : state) scene.gamepad->UpdateGlobalActionsList();
    benchguard::BenchExpect(state, scene.list->GetItemCount() == 12, "the list does not hold its 12 rows");
    state.counters["rows"] = static_cast<double>(scene.list->GetItemCount());
}
BENCHMARK(BM_UpdateGlobalActionsList40)->Unit(benchmark::kMicrosecond);

// The first fill: every row copied from the template (the list emptied
// before each refresh).
void BM_FillGlobalActionsList40(benchmark::State& state) {
    StackScene scene(4, 10);
    for (auto& controller : scene.m_Controllers) controller->SetBlockInputStack(false);
    scene.gamepad->RefreshInputStack();
    for (auto _ : state) {
        scene.list->Clear();
        scene.gamepad->UpdateGlobalActionsList();
    }
    benchguard::BenchExpect(state, scene.list->GetItemCount() == 12, "the list does not hold its 12 rows");
    state.counters["rows"] = static_cast<double>(scene.list->GetItemCount());
}
BENCHMARK(BM_FillGlobalActionsList40)->Unit(benchmark::kMicrosecond);

// Baseline: 40 (key, text) records sorted stably by key and put in a map.
void BM_SortAndKey40(benchmark::State& state) {
    std::vector<std::pair<int32_t, std::string>> records;
    for (int i = 0; i < 40; ++i) records.emplace_back(1 + i % 18, "Action " + std::to_string((i * 7) % 23));
    for (auto _ : state) {
        auto copy = records;
        std::stable_sort(copy.begin(), copy.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::map<std::string, int32_t> keys;
        for (auto& r : copy) keys.emplace(r.second, r.first);
        benchmark::DoNotOptimize(keys.size());
    }
}
BENCHMARK(BM_SortAndKey40)->Unit(benchmark::kMicrosecond);

// Baseline: the same sort and keying, with each new text's row kept as a
// plain map of its three values instead of a widget copied from a template.
void BM_PlainRows40(benchmark::State& state) {
    std::vector<std::pair<int32_t, std::string>> records;
    for (int i = 0; i < 40; ++i) records.emplace_back(1 + i % 18, "Action " + std::to_string((i * 7) % 23));
    for (auto _ : state) {
        auto copy = records;
        std::stable_sort(copy.begin(), copy.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::map<std::string, int32_t> keys;
        std::vector<std::map<std::string, std::string>> rows;
        for (auto& r : copy)
            if (keys.emplace(r.second, r.first).second)
                rows.push_back(
                    {{"icon", "b" + std::to_string(r.first) + ".png"}, {"text", r.second}, {"highlight", "0"}});
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainRows40)->Unit(benchmark::kMicrosecond);

// Baseline: the rows of the same scene built as widgets directly where the
// list copies its template. The records are the global actions the engine
// lists (key, text, icon), sorted stably by key and keyed by text; each new
// text's row is a row widget and its three cells made in the same
// hierarchy, placed, shown and given their values through the setters. The
// rows of the last pass are destroyed first, as a fill without reuse does.
void BM_DirectRowWidgets40(benchmark::State& state) {
    StackScene scene(4, 10);
    for (auto& controller : scene.m_Controllers) controller->SetBlockInputStack(false);
    scene.gamepad->RefreshInputStack();
    const size_t listed = static_cast<size_t>(scene.list->GetItemCount());
    struct Record {
        int32_t key;
        std::string text, icon, highlight;
    };
    std::vector<Record> records;
    for (auto& action : scene.gamepad->GetGlobalActions())
        if (action->IsActivated() && !action->IsBlocked())
            records.push_back({action->GetButtonKey(), action->GetActionDescription(),
                               scene.gamepad->GetActionIcon(*action), action->IsHighlighted() ? "1" : "0"});
    scene.list->Clear();
    std::shared_ptr<CWidget> parent = Make<CWidget>(*scene.hierarchy, "CWidget", "Rows", scene.hierarchy->GetRoot());
    std::vector<std::shared_ptr<CWidget>> rows;
    for (auto _ : state) {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) scene.hierarchy->DestroyObject((*it)->GetObjectSelf());
        rows.clear();
        auto copy = records;
        std::stable_sort(copy.begin(), copy.end(), [](auto& a, auto& b) { return a.key < b.key; });
        std::map<std::string, int32_t> keys;
        vec2 cursor{0.0f, 0.0f};
        for (auto& r : copy) {
            if (!keys.emplace(r.text, r.key).second) continue;
            auto row = Make<CWidget>(*scene.hierarchy, "CWidget", "item_" + std::to_string(rows.size()),
                                     parent->GetObjectSelf());
            row->SetHeight(20.0f);
            const std::string* values[] = {&r.icon, &r.text, &r.highlight};
            int cell = 0;
            for (const char* name : {"Icon", "Text", "Glow"})
                Make<CPanel>(*scene.hierarchy, "CPanel", name, row->GetObjectSelf())->SetTextureName(*values[cell++]);
            row->SetVisible(true);
            row->SetPosition(cursor);
            cursor.y -= row->GetHeight();
            rows.push_back(row);
        }
        benchmark::DoNotOptimize(rows.data());
    }
    benchguard::BenchExpect(state, listed == 12 && rows.size() == listed && parent->GetChildCount() == listed,
                            "the rows the engine lists were not built as widgets");
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_DirectRowWidgets40)->Unit(benchmark::kMicrosecond);

struct CandidateScene {
    CandidateScene() {
        hierarchy = root.CreateHierarchy(false, false);
        snap = Make<CGamepadSnapCursor>(*hierarchy, "CGamepadSnapCursor", "Snap", hierarchy->GetRoot());
        for (int i = 0; i < 500; ++i) {
            auto w = Make<CWidget>(*hierarchy, "CWidget", "W", hierarchy->GetRoot());
            w->SetPosition(vec2{float((i * 397) % 1280), float((i * 211) % 720)});
            candidates.push_back(w);
        }
    }
    ~CandidateScene() { hierarchy->Finalize(); }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CGamepadSnapCursor> snap;
    std::vector<std::shared_ptr<CWidget>> candidates;
};

void BM_ChooseInDirection500(benchmark::State& state) {
    CandidateScene scene;
    const vec2 directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.7f, 0.7f}};
    size_t next = 0;
    for (auto _ : state) {
        auto chosen = scene.snap->ChooseInDirection(scene.candidates, {640, 360}, directions[next]);
        next = (next + 1) % 5;
        benchmark::DoNotOptimize(chosen);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ChooseInDirection500)->Unit(benchmark::kMicrosecond);

// Baseline: the nearest of the same 500 positions, no cone and no angle.
void BM_BruteForceNearest500(benchmark::State& state) {
    CandidateScene scene;
    for (auto _ : state) {
        const CWidget* best = nullptr;
        float bestDistance = FLT_MAX;
        for (auto& w : scene.candidates) {
            const vec2 p = w->GetPositionAbsolute();
            const float d = std::hypot(p.x - 640.0f, p.y - 360.0f);
            if (d < bestDistance) {
                bestDistance = d;
                best = w.get();
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_BruteForceNearest500)->Unit(benchmark::kMicrosecond);

}  // namespace
