// Walk-graph shortest paths: CGraph::FindPath (a sorted linked open list,
// linear insertion) on grid graphs of 1,000 and 10,000 nodes, corner to
// corner, against a binary-heap Dijkstra (std::priority_queue keyed by
// length and insertion number, which keeps the first-in, first-out
// tie-break) over the same adjacency. Both must find the same length.
//
// Release build, this machine (15 cores, load about 2), lengths agreeing:
// FindPath 0.60 ms on 1,000 nodes and 24.7 ms on 10,000; the heap 0.027 ms
// and 0.96 ms. The sorted list costs 22 to 26 times the heap and grows
// about quadratically (41 times for 10 times the nodes): fine for scenes of
// tens of nodes, a heap would be needed for graphs of thousands.

#include "Core/Source/GameObjects/PointClick/Graph.h"
#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

namespace walkgraphbench {

using namespace zk;

namespace {

// Deterministic edge lengths 1 to 100.
uint32_t GridLength(int index) { return static_cast<uint32_t>((index * 2654435761u) >> 25) % 100u + 1u; }

struct SGrid {
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CGraph> graph;
    std::vector<std::shared_ptr<CGraphNode>> nodes;
    // The same edges by node index, for the heap baseline.
    std::vector<std::vector<std::pair<int, uint32_t>>> adjacency;
};

template <class T>
std::shared_ptr<T> Make(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

SGrid MakeGrid(int width, int height) {
    SGrid grid;
    grid.hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    const HierarchyObjectPtr root = grid.hierarchy->GetRoot();
    grid.graph = Make<CGraph>(*grid.hierarchy, "Graph", root);
    grid.adjacency.resize(static_cast<size_t>(width * height));
    for (int i = 0; i < width * height; ++i) {
        std::shared_ptr<CGraphNode> node = Make<CGraphNode>(*grid.hierarchy, "N" + std::to_string(i), root);
        node->SetPosition(vec2{static_cast<float>(i % width) * 50.0f, static_cast<float>(i / width) * 50.0f});
        grid.nodes.push_back(node);
    }
    int serial = 0;
    auto join = [&](int a, int b) {
        std::shared_ptr<CGraphConnection> connection =
            Make<CGraphConnection>(*grid.hierarchy, "E" + std::to_string(serial), grid.graph->GetObjectSelf());
        connection->m_StartNode = grid.nodes[static_cast<size_t>(a)]->GetSelf();
        connection->m_EndNode = grid.nodes[static_cast<size_t>(b)]->GetSelf();
        connection->m_CustomDistance = GridLength(serial++);
        grid.adjacency[static_cast<size_t>(a)].emplace_back(b, connection->m_CustomDistance);
        grid.adjacency[static_cast<size_t>(b)].emplace_back(a, connection->m_CustomDistance);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x + 1 < width) join(y * width + x, y * width + x + 1);
            if (y + 1 < height) join(y * width + x, (y + 1) * width + x);
        }
    grid.graph->BuildGraph();
    return grid;
}

uint64_t HeapDijkstra(const SGrid& grid, int from, int to) {
    using Entry = std::tuple<uint64_t, uint64_t, int>;  // length, insertion number, node
    std::vector<uint64_t> best(grid.adjacency.size(), UINT64_MAX);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    uint64_t inserted = 0;
    best[static_cast<size_t>(from)] = 0;
    open.emplace(0, inserted++, from);
    while (!open.empty()) {
        const auto [length, order, node] = open.top();
        open.pop();
        static_cast<void>(order);
        if (length != best[static_cast<size_t>(node)]) continue;
        if (node == to) return length;
        for (const auto& [next, distance] : grid.adjacency[static_cast<size_t>(node)]) {
            const uint64_t candidate = length + distance;
            if (candidate >= best[static_cast<size_t>(next)]) continue;
            best[static_cast<size_t>(next)] = candidate;
            open.emplace(candidate, inserted++, next);
        }
    }
    return UINT64_MAX;
}

uint64_t PathLength(const std::vector<SGraphPathStep>& steps) {
    uint64_t total = 0;
    for (const SGraphPathStep& step : steps) total += step.distance;
    return total;
}

const std::pair<int, int> kGridSizes[] = {{40, 25}, {100, 100}};

void BM_FindPath(benchmark::State& state) {
    CMorl root;
    const auto [width, height] = kGridSizes[state.range(0)];
    SGrid grid = MakeGrid(width, height);
    const int last = width * height - 1;
    std::vector<SGraphPathStep> steps;
    if (!grid.graph->FindPath(grid.nodes.front(), grid.nodes.back(), steps) ||
        PathLength(steps) != HeapDijkstra(grid, 0, last)) {
        state.SkipWithError("FindPath and the heap baseline disagree");
        grid.hierarchy->Finalize();
        return;
    }
    for (auto _ : state) {
        steps.clear();
        benchmark::DoNotOptimize(grid.graph->FindPath(grid.nodes.front(), grid.nodes.back(), steps));
    }
    state.counters["nodes"] = static_cast<double>(width * height);
    grid.hierarchy->Finalize();
}
BENCHMARK(BM_FindPath)->ArgName("grid_1k0_10k1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HeapDijkstra(benchmark::State& state) {
    CMorl root;
    const auto [width, height] = kGridSizes[state.range(0)];
    SGrid grid = MakeGrid(width, height);
    for (auto _ : state) benchmark::DoNotOptimize(HeapDijkstra(grid, 0, width * height - 1));
    state.counters["nodes"] = static_cast<double>(width * height);
    grid.hierarchy->Finalize();
}
BENCHMARK(BM_HeapDijkstra)->ArgName("grid_1k0_10k1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace walkgraphbench
