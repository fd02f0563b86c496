// The grid snap cursor: choosing in a direction over a grid of 500 pieces
// (a quarter of a 50 x 40 grid filled, so many moves leave the line and
// search off it) against a brute-force nearest search over the same 500
// piece positions.
//
// Release build, this machine (shared with other builds): the grid choice
// 0.60 us against 3.5 us for the nearest search; the walk stops at the first
// piece along or beside the line, so it rarely visits more than a few cells.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/GamepadGridSnapCursor.h"
#include "Core/Source/InputObjects/GamepadObjectGrid.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

using namespace zk;

constexpr int kGridBenchColumns = 50, kGridBenchRows = 40, kGridBenchPieces = 500;

struct GridBenchScene {
    GridBenchScene() {
        hierarchy = root.CreateHierarchy(false, false);
        CHierarchyObject* c =
            CHierarchyObject::From(hierarchy->CreateObject("CGamepadGridSnapCursor", "Grid", hierarchy->GetRoot()));
        cursor = rtti_pointer_cast<CGamepadGridSnapCursor>(c->GetSelf());
        grid.Reset(kGridBenchColumns, kGridBenchRows);
        // Spread over the grid by a fixed stride, so that runs compare.
        for (int i = 0; i < kGridBenchPieces; ++i) {
            const int cell = (i * 1237) % (kGridBenchColumns * kGridBenchRows);
            const int column = cell % kGridBenchColumns, row = cell / kGridBenchColumns;
            CWidget* w = CWidget::From(hierarchy->CreateObject("CWidget", "P", hierarchy->GetRoot()).get());
            w->SetPosition(vec2{40.0f * column, 40.0f * row});
            std::shared_ptr<CWidget> piece = CWidget::Cast(w->GetObjectSelf());
            grid.SetCell(column, row, piece);
            pieces.push_back(piece);
            cells.push_back({column, row});
        }
    }
    ~GridBenchScene() { hierarchy->Finalize(); }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CGamepadGridSnapCursor> cursor;
    SObjectGrid grid;
    std::vector<std::shared_ptr<CWidget>> pieces;
    std::vector<std::pair<int, int>> cells;
};

const float kGridBenchAngles[] = {0.0f, 1.5707964f, 3.1415927f, -1.5707964f, 0.3f};

void BM_GridChooseInDirection500(benchmark::State& state) {
    GridBenchScene scene;
    size_t next = 0;
    size_t chosenCount = 0;
    for (auto _ : state) {
        const auto& [column, row] = scene.cells[next % scene.cells.size()];
        const float angle = kGridBenchAngles[next % 5];
        scene.cursor->SetCell(column, row);
        auto chosen =
            scene.cursor->ChooseInGrid(scene.grid, column, row, angle, scene.cursor->DirectionFromAngle(angle));
        benchmark::DoNotOptimize(chosen);
        if (chosen && chosen != scene.pieces[next % scene.pieces.size()]) ++chosenCount;
        ++next;
    }
    benchguard::BenchExpect(state, scene.cursor && scene.pieces.size() == kGridBenchPieces && chosenCount > 0,
                            "no move in the grid chose another piece");
    state.SetItemsProcessed(state.iterations() * kGridBenchPieces);
}
BENCHMARK(BM_GridChooseInDirection500)->Unit(benchmark::kMicrosecond);

// Baseline: the nearest of the same 500 positions, no direction at all.
void BM_GridBruteForceNearest500(benchmark::State& state) {
    GridBenchScene scene;
    size_t next = 0;
    const CWidget* lastBest = nullptr;
    float lastDistance = FLT_MAX;
    for (auto _ : state) {
        const vec2 from = scene.pieces[next % scene.pieces.size()]->GetPositionAbsolute();
        const CWidget* best = nullptr;
        float bestDistance = FLT_MAX;
        for (auto& w : scene.pieces) {
            const vec2 p = w->GetPositionAbsolute();
            const float d = std::hypot(p.x - from.x, p.y - from.y);
            if (d > 0.0f && d < bestDistance) {
                bestDistance = d;
                best = w.get();
            }
        }
        benchmark::DoNotOptimize(best);
        lastBest = best;
        lastDistance = bestDistance;
        ++next;
    }
    // The pieces sit on distinct cells 40 units apart.
    benchguard::BenchExpect(state, lastBest != nullptr && lastDistance >= 39.9f,
                            "the search found no nearest other piece");
    state.SetItemsProcessed(state.iterations() * kGridBenchPieces);
}
BENCHMARK(BM_GridBruteForceNearest500)->Unit(benchmark::kMicrosecond);

}  // namespace
