// The minigame framework's per-frame and look-up costs, each against the
// plain C++ doing the same arithmetic or walk in the same run:
//
// - A minigame's Update driving 1,000 live animators (rotators, faders and
//   path walkers in turn, each on its own minigame piece, with durations of
//   a million seconds so none finishes), against a raw loop advancing the
//   same floats (angle, elapsed time and alpha, position along a line) held
//   in a std::vector of plain structs. The pieces lie on a board beside the
//   minigame, so the minigame's step walks no children of its own: what is
//   measured is the animator list and its animators' work on real 2D
//   objects. Reported as ns per animator and frame, with the heap
//   allocations per frame once warm.
// - 1,000 (and 8,000, to show the removal stays linear) animators all
//   finishing in the same frame and leaving the list, against the raw loop
//   advancing the same structs to their end and clearing the vector.
// - CBaseMinigame::CollectElements over a subtree of 5,000 pieces (5 x 10 x
//   10 nested panels holding 10 pieces each, 5,556 objects), against a plain
//   depth-first walk of the same subtree that tests each object's class and
//   collects bare pointers.
// - The input's active-widgets filter with layer 1 set as
//   RestrictInputToMinigame(true) sets it ("CWidget" blocked,
//   "CMinigameObject" and "CBaseMinigame" allowed), asked for each of 2,000
//   widgets of a minigame (pieces and plain panels in turn, the panels'
//   class chain walked to "CWidget") together with the pointer hit test,
//   against the same hit test of the same widgets unfiltered.
// - One frame of 500 pieces pulsing their highlight (Update, then the
//   hierarchy's pre-render walk with the null renderer; the pieces drawn in
//   tree order, or after their children), against 500 plain panels with the
//   same textures.
//
// Every benchmark checks that its work happened: the animators' targets
// moved by the frames run, the lists hold what they must, the filter let
// through exactly the pieces, the highlight's phase and colour follow the
// frames and every object took its draw-order number.
//
// Release build (GCC 12, -O3), this machine (shared, load about 6), pinned to
// one core, medians of five: 1,000 live animators 91 us a frame (91 ns per
// animator, no heap allocation per frame; most of it is the 2D objects'
// setters and their property-change step) against 0.9 us for the raw floats;
// 1,000 finishing 90 us and 8,000 finishing 791 us (90 and 99 ns per
// animator: the removal is linear), against 4.1 and 18.2 us for the raw
// clear; CollectElements 171 us (31 ns per object) against 40 us for the
// plain walk; the filtered hit test 66 us (33 ns per widget, the filter's
// class-chain walk about 24 ns of it) against 18.5 us unfiltered; 500 pulsing
// pieces 23 us a frame (55 us drawn after their children, where each piece's
// new draw-order number reaches the renderer through the engine's locked
// look-ups) against 14 us for 500 plain panels.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr float kMgBenchFrame = 1.0f / 60.0f;
constexpr int kMgBenchAnimators = 1000;
constexpr float kMgBenchLongDuration = 1.0e6f;
constexpr int kMgBenchWarmFrames = 100;

// The heap allocations of kMgBenchWarmFrames frames, counted after as many
// frames of warm-up.
template <class Played>
long long MgBenchWarmAllocations(Played& played) {
    for (int i = 0; i < kMgBenchWarmFrames; ++i) played.Frame();
    return CountHeapAllocationsDuring([&played] {
        for (int i = 0; i < kMgBenchWarmFrames; ++i) played.Frame();
    });
}

// A frame benchmark's counters: the allocations per frame, the time per
// object of the frame (counter "ns per <what>") and the objects processed.
void MgBenchFrameCounters(benchmark::State& state, long long allocations, const char* perWhat, int objects) {
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kMgBenchWarmFrames;
    state.counters[perWhat] = benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * objects);
}
constexpr int kMgBenchTreeTop = 5;
constexpr int kMgBenchTreeFan = 10;
constexpr int kMgBenchPiecesPerPanel = 10;
constexpr int kMgBenchTreePieces = kMgBenchTreeTop * kMgBenchTreeFan * kMgBenchTreeFan * kMgBenchPiecesPerPanel;
constexpr int kMgBenchColumns = 50;
constexpr int kMgBenchRows = 40;
constexpr int kMgBenchWidgets = kMgBenchColumns * kMgBenchRows;
constexpr int kMgBenchPoints = 256;
constexpr int kMgBenchPulsePieces = 500;

// The pieces' frame: the three kinds of animator in turn.
enum EMgBenchKind : int { kMgBenchRotate = 0, kMgBenchFade = 1, kMgBenchWalk = 2 };

EMgBenchKind MgBenchKindOf(size_t index) { return static_cast<EMgBenchKind>(index % 3); }

// Within a hundredth of the expected value (floats summed frame by frame).
bool MgBenchNear(float value, float expected) {
    return std::fabs(value - expected) <= 0.01f * std::max(1.0f, std::fabs(expected));
}

// A 2D scene over the null renderer, torn down in order.
struct SMgBenchScene {
    SMgBenchScene() {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        scene = benchguard::MakeObject<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
        if (scene) minigame = benchguard::MakeObject<CBaseMinigame>(*hierarchy, "Puzzle", Scene());
    }
    ~SMgBenchScene() {
        minigame.reset();
        scene.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    SMgBenchScene(const SMgBenchScene&) = delete;
    SMgBenchScene& operator=(const SMgBenchScene&) = delete;

    HierarchyObjectPtr Scene() const { return scene ? scene->GetObjectSelf() : nullptr; }
    HierarchyObjectPtr Minigame() const { return minigame ? minigame->GetObjectSelf() : nullptr; }

    benchguard::CNullBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CNonWideScene2D> scene;
    std::shared_ptr<CBaseMinigame> minigame;
};

// --- Animators ---------------------------------------------------------------

// The minigame with a board of pieces beside it, one animator per piece.
struct SMgBenchAnimated : SMgBenchScene {
    explicit SMgBenchAnimated(int count) {
        board = benchguard::MakeObject<CPanel>(*hierarchy, "Board", Scene());
        if (!board || !minigame) return;
        for (int i = 0; i < count; ++i) {
            auto piece = benchguard::MakeObject<CMinigameObject>(*hierarchy, "Piece" + std::to_string(i),
                                                                 board->GetObjectSelf());
            if (!piece) return;
            piece->SetPosition(vec2{static_cast<float>(i % 40) * 25.0f, static_cast<float>(i / 40) * 25.0f});
            pieces.push_back(piece);
        }
    }

    bool Made(size_t count) const { return minigame && pieces.size() == count; }

    // Speed 1 rad/s, a fade in over the duration, 10 x 5 units a second.
    void AddAnimators(float duration) {
        rotators.clear();
        faders.clear();
        walkers.clear();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::shared_ptr<CMinigameObject>& piece = pieces[i];
            switch (MgBenchKindOf(i)) {
                case kMgBenchRotate:
                    rotators.push_back(minigame->RotateObject(piece, duration, duration, 0.0f));
                    break;
                case kMgBenchFade:
                    faders.push_back(minigame->FadeObject(piece, true, duration, 0.0f));
                    break;
                case kMgBenchWalk:
                    walkers.push_back(minigame->MoveObjectAlongPath(
                        piece, CLinePath(duration, vec2{duration * 10.0f, duration * 5.0f}), 0.0f));
                    break;
            }
        }
    }

    void Frame() {
        minigame->Update(kMgBenchFrame);
        ++frames;
    }

    // Every animator still running and each target advanced by the frames.
    bool AllAdvanced() const {
        const float time = static_cast<float>(frames) * kMgBenchFrame;
        for (const auto& rotator : rotators) {
            std::shared_ptr<CHierarchyObject2D> target = rotator->GetTarget();
            // The pieces start unrotated and turn at 1 rad/s.
            if (!target || !MgBenchNear(target->GetRotationAbsolute(), time)) return false;
        }
        for (const auto& fader : faders)
            if (!fader->HasTarget() || !MgBenchNear(fader->GetElapsed(), time)) return false;
        for (const auto& walker : walkers)
            if (!walker->HasTarget() || walker->GetPathCount() != 1 || !MgBenchNear(walker->GetWalked(), time))
                return false;
        return minigame->GetAnimators().GetCount() == pieces.size();
    }

    std::shared_ptr<CPanel> board;
    std::vector<std::shared_ptr<CMinigameObject>> pieces;
    std::vector<std::shared_ptr<CRotator>> rotators;
    std::vector<std::shared_ptr<CSimpleFader>> faders;
    std::vector<std::shared_ptr<CPathWalker>> walkers;
    int64_t frames = 0;
};

void BM_MinigameUpdate1000LiveAnimators(benchmark::State& state) {
    SMgBenchAnimated game(kMgBenchAnimators);
    if (!benchguard::BenchExpect(state, game.Made(kMgBenchAnimators),
                                 "the minigame and its 1,000 pieces were not made"))
        return;
    game.AddAnimators(kMgBenchLongDuration);
    const long long allocations = MgBenchWarmAllocations(game);
    for (auto _ : state) game.Frame();
    benchguard::BenchExpect(state, game.AllAdvanced(), "an animator finished or its target did not follow the frames");
    MgBenchFrameCounters(state, allocations, "ns per animator", kMgBenchAnimators);
}
BENCHMARK(BM_MinigameUpdate1000LiveAnimators)->Unit(benchmark::kMicrosecond);

// The baseline's animator: the same floats as plain data.
struct SMgBenchRawAnimator {
    EMgBenchKind kind = kMgBenchRotate;
    float value = 0.0f;  // rotation, or time elapsed or walked
    float speed = 0.0f;
    float end = 0.0f;  // target angle, or duration
    float alpha = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
};

std::vector<SMgBenchRawAnimator> MgBenchRawAnimators(int count, float duration) {
    std::vector<SMgBenchRawAnimator> animators(static_cast<size_t>(count));
    for (size_t i = 0; i < animators.size(); ++i) {
        SMgBenchRawAnimator& animator = animators[i];
        animator.kind = MgBenchKindOf(i);
        animator.speed = 1.0f;
        animator.end = duration;
        animator.x = static_cast<float>(i % 40) * 25.0f;
        animator.y = static_cast<float>(i / 40) * 25.0f;
        animator.vx = 10.0f;
        animator.vy = 5.0f;
    }
    return animators;
}

// One frame of each: true once the animator has reached its end.
bool MgBenchRawAdvance(SMgBenchRawAnimator& animator, float step) {
    switch (animator.kind) {
        case kMgBenchRotate:
            animator.value = std::min(animator.end, animator.value + animator.speed * step);
            break;
        case kMgBenchFade:
            animator.value += step;
            animator.alpha = std::min(1.0f, animator.value / animator.end);
            break;
        case kMgBenchWalk: {
            const float walked = std::min(step, animator.end - animator.value);
            animator.value += walked;
            animator.x += animator.vx * walked;
            animator.y += animator.vy * walked;
            break;
        }
    }
    return !(animator.value < animator.end);
}

void BM_MinigameRawAdvance1000Floats(benchmark::State& state) {
    std::vector<SMgBenchRawAnimator> animators = MgBenchRawAnimators(kMgBenchAnimators, kMgBenchLongDuration);
    int64_t finished = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(animators.data());
        for (SMgBenchRawAnimator& animator : animators) finished += MgBenchRawAdvance(animator, kMgBenchFrame) ? 1 : 0;
        benchmark::ClobberMemory();
    }
    const float time = static_cast<float>(state.iterations()) * kMgBenchFrame;
    const bool advanced = std::all_of(animators.begin(), animators.end(),
                                      [time](const SMgBenchRawAnimator& a) { return MgBenchNear(a.value, time); });
    benchguard::BenchExpect(state, finished == 0 && advanced, "a raw animator finished or did not follow the frames");
    state.counters["ns per animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMgBenchAnimators,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kMgBenchAnimators);
}
BENCHMARK(BM_MinigameRawAdvance1000Floats)->Unit(benchmark::kMicrosecond);

// Half a frame: every animator reaches its end within the frame.
constexpr float kMgBenchShortDuration = 0.5f * kMgBenchFrame;

void BM_MinigameUpdateFinishingAnimators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SMgBenchAnimated game(count);
    if (!benchguard::BenchExpect(state, game.Made(static_cast<size_t>(count)),
                                 "the minigame and its pieces were not made"))
        return;
    int64_t left = 0;
    int64_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.AddAnimators(kMgBenchShortDuration);
        made += static_cast<int64_t>(game.minigame->GetAnimators().GetCount());
        state.ResumeTiming();
        game.minigame->Update(kMgBenchFrame);
        left += static_cast<int64_t>(game.minigame->GetAnimators().GetCount());
    }
    benchguard::BenchExpect(state, made == state.iterations() * count && left == 0,
                            "the animators were not all made, or some did not leave the list in their frame");
    state.counters["ns per animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MinigameUpdateFinishingAnimators)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The baseline: the same structs advanced to their end, then the finished
// ones dropped, which clears the vector.
void BM_MinigameRawFinishAndClear(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<SMgBenchRawAnimator> fresh = MgBenchRawAnimators(count, kMgBenchShortDuration);
    std::vector<SMgBenchRawAnimator> animators;
    animators.reserve(fresh.size());
    int64_t left = 0;
    int64_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        animators.assign(fresh.begin(), fresh.end());
        made += static_cast<int64_t>(animators.size());
        state.ResumeTiming();
        benchmark::DoNotOptimize(animators.data());
        std::erase_if(animators, [](SMgBenchRawAnimator& a) { return MgBenchRawAdvance(a, kMgBenchFrame); });
        left += static_cast<int64_t>(animators.size());
    }
    benchguard::BenchExpect(state, made == state.iterations() * count && left == 0,
                            "a raw animator did not reach its end in the frame");
    state.counters["ns per animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MinigameRawFinishAndClear)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// --- Piece lists -------------------------------------------------------------

// The minigame holding 5 panels of 10 panels of 10 panels, each of the last
// holding 10 pieces.
struct SMgBenchTree : SMgBenchScene {
    SMgBenchTree() {
        if (!minigame) return;
        int panelNumber = 0;
        for (int a = 0; a < kMgBenchTreeTop; ++a) {
            const HierarchyObjectPtr top = MakePanel(Minigame(), panelNumber++);
            for (int b = 0; b < kMgBenchTreeFan && top; ++b) {
                const HierarchyObjectPtr middle = MakePanel(top, panelNumber++);
                for (int c = 0; c < kMgBenchTreeFan && middle; ++c) {
                    const HierarchyObjectPtr leaf = MakePanel(middle, panelNumber++);
                    for (int p = 0; p < kMgBenchPiecesPerPanel && leaf; ++p) {
                        auto piece = benchguard::MakeObject<CMinigameObject>(
                            *hierarchy, "Piece" + std::to_string(pieces.size()), leaf);
                        if (piece) pieces.push_back(piece);
                    }
                }
            }
        }
        objects = 1 + panelNumber + static_cast<int>(pieces.size());
    }

    HierarchyObjectPtr MakePanel(const HierarchyObjectPtr& parent, int number) {
        auto panel = benchguard::MakeObject<CPanel>(*hierarchy, "Panel" + std::to_string(number), parent);
        return panel ? panel->GetObjectSelf() : nullptr;
    }

    std::vector<std::shared_ptr<CMinigameObject>> pieces;
    int objects = 0;
};

void BM_MinigameCollectElements5000(benchmark::State& state) {
    SMgBenchTree tree;
    if (!benchguard::BenchExpect(state, tree.pieces.size() == kMgBenchTreePieces, "the 5,000 pieces were not made"))
        return;
    const std::shared_ptr<CHierarchyObject> parent = tree.minigame;
    std::vector<std::shared_ptr<CMinigameObject>> out;
    out.reserve(kMgBenchTreePieces);
    for (auto _ : state) {
        out.clear();
        CBaseMinigame::CollectElements(out, parent);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, out == tree.pieces, "the list is not the 5,000 pieces in tree order");
    state.counters["objects"] = static_cast<double>(tree.objects);
    state.counters["ns per object"] = benchmark::Counter(static_cast<double>(state.iterations()) * tree.objects,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kMgBenchTreePieces);
}
BENCHMARK(BM_MinigameCollectElements5000)->Unit(benchmark::kMicrosecond);

// The baseline: an explicit-stack walk, parents before children, testing each
// object's class and keeping bare pointers.
void BM_MinigamePlainDepthFirstWalk5000(benchmark::State& state) {
    SMgBenchTree tree;
    if (!benchguard::BenchExpect(state, tree.pieces.size() == kMgBenchTreePieces, "the 5,000 pieces were not made"))
        return;
    CHierarchyObject* const top = tree.minigame.get();
    std::vector<CHierarchyObject*> stack;
    std::vector<CMinigameObject*> out;
    out.reserve(kMgBenchTreePieces);
    for (auto _ : state) {
        out.clear();
        stack.assign(1, top);
        while (!stack.empty()) {
            CHierarchyObject* object = stack.back();
            stack.pop_back();
            if (rtti_is_kind_of<CMinigameObject>(object)) out.push_back(static_cast<CMinigameObject*>(object));
            const std::vector<CHierarchyObject*>& children = object->GetChildren();
            for (size_t i = children.size(); i-- > 0;) stack.push_back(children[i]);
        }
        benchmark::DoNotOptimize(out.data());
    }
    const bool same =
        out.size() == tree.pieces.size() &&
        std::equal(out.begin(), out.end(), tree.pieces.begin(),
                   [](CMinigameObject* a, const std::shared_ptr<CMinigameObject>& b) { return a == b.get(); });
    benchguard::BenchExpect(state, same, "the walk did not find the 5,000 pieces in tree order");
    state.counters["objects"] = static_cast<double>(tree.objects);
    state.counters["ns per object"] = benchmark::Counter(static_cast<double>(state.iterations()) * tree.objects,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kMgBenchTreePieces);
}
BENCHMARK(BM_MinigamePlainDepthFirstWalk5000)->Unit(benchmark::kMicrosecond);

// --- Input filter ------------------------------------------------------------

// A 50 x 40 grid of 20 x 19 widgets in the minigame: pieces on the even
// cells, plain panels on the odd ones. The points are cell centres, so each
// hits exactly one widget.
struct SMgBenchFilterScene : SMgBenchScene {
    SMgBenchFilterScene() {
        if (!minigame) return;
        for (int i = 0; i < kMgBenchWidgets; ++i) {
            std::shared_ptr<CWidget> widget;
            if (i % 2 == 0)
                widget = benchguard::MakeObject<CMinigameObject>(*hierarchy, "Piece" + std::to_string(i), Minigame());
            else
                widget = benchguard::MakeObject<CPanel>(*hierarchy, "Frame" + std::to_string(i), Minigame());
            if (!widget) return;
            const vec2 corner = Corner(i);
            widget->SetPosition(corner);
            widget->SetWidth(20.0f);
            widget->SetHeight(19.0f);
            widgets.push_back(widget);
        }
        for (int s = 0; s < kMgBenchPoints; ++s) {
            const int cell = (s * 397) % kMgBenchWidgets;
            const vec2 corner = Corner(cell);
            points.push_back(vec2{corner.x + 10.0f, corner.y + 9.5f});
            onPiece.push_back(cell % 2 == 0);
        }
    }

    static vec2 Corner(int cell) {
        return vec2{static_cast<float>(cell % kMgBenchColumns) * 20.5f,
                    static_cast<float>(cell / kMgBenchColumns) * 19.2f};
    }

    // Scans of the points in turn, as the loops below visit them.
    int64_t ScansOnPieces(int64_t scans) const {
        int64_t count = 0;
        for (int64_t s = 0; s < scans; ++s) count += onPiece[static_cast<size_t>(s) % onPiece.size()] ? 1 : 0;
        return count;
    }

    std::vector<std::shared_ptr<CWidget>> widgets;
    std::vector<vec2> points;
    std::vector<bool> onPiece;
};

// The input the minigame's restriction reaches, for the benchmark's span.
struct SMgBenchInputScope {
    SMgBenchInputScope() : input(CNewInput::Create()) { SetInput(input); }
    ~SMgBenchInputScope() { SetInput(nullptr); }
    SMgBenchInputScope(const SMgBenchInputScope&) = delete;
    SMgBenchInputScope& operator=(const SMgBenchInputScope&) = delete;

    IActiveWidgetsFilter* Filter() const {
        std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
        return manager ? manager->GetActiveWidgetsFilter() : nullptr;
    }

    std::shared_ptr<CNewInput> input;
};

void BM_MinigameFilteredHitTest2000(benchmark::State& state) {
    SMgBenchFilterScene scene;
    SMgBenchInputScope scope;
    IActiveWidgetsFilter* filter = scope.Filter();
    if (!benchguard::BenchExpect(state, filter && scene.widgets.size() == kMgBenchWidgets,
                                 "the input's filter or the 2,000 widgets were not made"))
        return;
    scene.minigame->RestrictInputToMinigame(true);
    const bool restricted = filter->GetActiveFilterName() == "MINIGAME";
    size_t next = 0;
    int64_t allowed = 0;
    int64_t allowedHits = 0;
    for (auto _ : state) {
        const vec2& point = scene.points[next];
        for (const std::shared_ptr<CWidget>& widget : scene.widgets) {
            const bool active = filter->IsWidgetActive(widget);
            const bool hit = widget->HitTest(point);
            allowed += active ? 1 : 0;
            allowedHits += active && hit ? 1 : 0;
        }
        next = (next + 1) % scene.points.size();
    }
    scene.minigame->RestrictInputToMinigame(false);
    benchguard::BenchExpect(state,
                            restricted && allowed == state.iterations() * (kMgBenchWidgets / 2) &&
                                allowedHits == scene.ScansOnPieces(state.iterations()) && allowedHits > 0,
                            "the filter did not let exactly the pieces through, or the pieces' hits were lost");
    state.counters["ns per widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMgBenchWidgets,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kMgBenchWidgets);
}
BENCHMARK(BM_MinigameFilteredHitTest2000)->Unit(benchmark::kMicrosecond);

// The baseline: the same hit test of the same widgets, no filter asked.
void BM_MinigameRawUnfilteredHitTest2000(benchmark::State& state) {
    SMgBenchFilterScene scene;
    if (!benchguard::BenchExpect(state, scene.widgets.size() == kMgBenchWidgets, "the 2,000 widgets were not made"))
        return;
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const vec2& point = scene.points[next];
        for (const std::shared_ptr<CWidget>& widget : scene.widgets) hits += widget->HitTest(point) ? 1 : 0;
        next = (next + 1) % scene.points.size();
    }
    benchguard::BenchExpect(state, hits == state.iterations(), "a point did not hit exactly its cell's widget");
    state.counters["ns per widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMgBenchWidgets,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kMgBenchWidgets);
}
BENCHMARK(BM_MinigameRawUnfilteredHitTest2000)->Unit(benchmark::kMicrosecond);

// --- Pulsing pieces ----------------------------------------------------------

// 500 textured objects in the scene: pieces with their highlight pulsing,
// drawn after their children or not, or plain panels.
struct SMgBenchPulse : SMgBenchScene {
    SMgBenchPulse(bool asPieces, bool afterChildren) {
        if (!scene) return;
        for (int i = 0; i < kMgBenchPulsePieces; ++i) {
            std::shared_ptr<CPanel> object;
            std::shared_ptr<CMinigameObject> piece;
            if (asPieces) {
                piece = benchguard::MakeObject<CMinigameObject>(*hierarchy, "Piece" + std::to_string(i), Scene());
                object = piece;
            } else {
                object = benchguard::MakeObject<CPanel>(*hierarchy, "Panel" + std::to_string(i), Scene());
            }
            if (!object) return;
            object->SetTextureName("piece" + std::to_string(i % 16) + ".png");
            object->SetPosition(vec2{static_cast<float>(i % 25) * 40.0f, static_cast<float>(i / 25) * 38.0f});
            object->SetWidth(38.0f);
            object->SetHeight(36.0f);
            if (piece) {
                piece->m_RenderAfterChildren = afterChildren;
                piece->SetPulseHighlight(true);
                pieces.push_back(piece);
            }
            objects.push_back(object);
        }
    }

    void Frame() {
        if (renderer) renderer->SetOrderNumber(1);
        for (const std::shared_ptr<CPanel>& object : objects) object->Update(kMgBenchFrame);
        hierarchy->PreRender();
        // The phase the pieces must be at, stepped as they step it.
        phase = phase + kMgBenchFrame;
        phase -= std::floor(phase);
    }

    // Every object numbered after the one before it, as the walk goes.
    bool Numbered() const {
        int32_t last = 0;
        for (const std::shared_ptr<CPanel>& object : objects) {
            const int32_t order = object->GetRenderOrder();
            if (order <= last) return false;
            last = order;
        }
        return objects.size() == kMgBenchPulsePieces;
    }

    // Every piece pulsing at the expected phase, its highlight coloured so.
    bool Pulsing() const {
        for (const std::shared_ptr<CMinigameObject>& piece : pieces) {
            const std::shared_ptr<IGfxImage2D>& image = piece->GetHighlightImage();
            if (!piece->IsHighlightOn() || !image || !MgBenchNear(piece->GetHighlightPhase(), phase)) return false;
            const float alpha = piece->GetColor().a * CMinigameObject::PulseFactor(piece->GetHighlightPhase(), 1.0f);
            const color* shown = image->GetColor();
            if (!shown || std::fabs(shown->a - alpha) > 1e-5f) return false;
        }
        return pieces.size() == kMgBenchPulsePieces;
    }

    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    std::vector<std::shared_ptr<CPanel>> objects;
    std::vector<std::shared_ptr<CMinigameObject>> pieces;
    float phase = 0.0f;
};

void RunMgBenchPulse(benchmark::State& state, bool afterChildren) {
    SMgBenchPulse scene(true, afterChildren);
    if (!benchguard::BenchExpect(state, scene.renderer && scene.pieces.size() == kMgBenchPulsePieces,
                                 "the renderer or the 500 pieces were not made"))
        return;
    const long long allocations = MgBenchWarmAllocations(scene);
    for (auto _ : state) scene.Frame();
    benchguard::BenchExpect(state, scene.Pulsing() && scene.Numbered(),
                            "a piece's highlight did not follow the frames or a piece was not numbered");
    MgBenchFrameCounters(state, allocations, "ns per object", kMgBenchPulsePieces);
}

// The pieces drawn after their children ("Render after children"): each
// piece and its highlight take a new draw-order number every frame.
void BM_MinigamePiecesPulseAfterChildrenFrame500(benchmark::State& state) { RunMgBenchPulse(state, true); }
BENCHMARK(BM_MinigamePiecesPulseAfterChildrenFrame500)->Unit(benchmark::kMicrosecond);

// The pieces drawn in tree order, as they are made.
void BM_MinigamePiecesPulseFrame500(benchmark::State& state) { RunMgBenchPulse(state, false); }
BENCHMARK(BM_MinigamePiecesPulseFrame500)->Unit(benchmark::kMicrosecond);

// The baseline: 500 plain panels with the same textures, the same frame.
void BM_MinigamePlainPanelsFrame500(benchmark::State& state) {
    SMgBenchPulse scene(false, false);
    if (!benchguard::BenchExpect(state, scene.renderer && scene.objects.size() == kMgBenchPulsePieces,
                                 "the renderer or the 500 panels were not made"))
        return;
    const long long allocations = MgBenchWarmAllocations(scene);
    for (auto _ : state) scene.Frame();
    benchguard::BenchExpect(state, scene.Numbered(), "a panel was not numbered by the pre-render walk");
    MgBenchFrameCounters(state, allocations, "ns per object", kMgBenchPulsePieces);
}
BENCHMARK(BM_MinigamePlainPanelsFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
