#include "Core/Source/GameObjects/PointClick/Graph.h"

#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <limits>

namespace zk {

namespace {

uint64_t AddSaturated(uint64_t a, uint64_t b) {
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    return a > most - b ? most : a + b;
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CGraph, CHierarchyObject, 0)

CGraph::~CGraph() = default;

void CGraph::OnLoad() {
    CHierarchyObject::OnLoad();
    BuildGraph();
}

void CGraph::RebuildIfEditing() {
    // Play hierarchies build the graph once, when loaded.
    if (GetHierarchyRaw() && IsEditorMode()) BuildGraph();
}

bool CGraph::AddChild(const HierarchyObjectPtr& child) {
    const bool added = CHierarchyObject::AddChild(child);
    RebuildIfEditing();
    return added;
}

void CGraph::RemChild(uint32_t index) {
    CHierarchyObject::RemChild(index);
    RebuildIfEditing();
}

void CGraph::RemChild(const HierarchyObjectPtr& child) {
    CHierarchyObject::RemChild(child);
    RebuildIfEditing();
}

void CGraph::CollectConnections(CHierarchyObject* object, std::vector<std::weak_ptr<CGraphConnection>>& out) {
    if (!object) return;
    if (std::shared_ptr<CGraphConnection> connection = rtti_pointer_cast<CGraphConnection>(object->GetSelf()))
        out.push_back(connection);
    for (CHierarchyObject* child : object->GetChildren()) CollectConnections(child, out);
}

std::vector<SGraphEdge>& CGraph::EdgesOf(const std::shared_ptr<CGraphNode>& node) {
    return adjacency[NodeKey(node)];
}

void CGraph::BuildGraph() {
    connections.clear();
    adjacency.clear();
    CollectConnections(this, connections);
    for (size_t i = 0; i < connections.size(); ++i) {
        std::shared_ptr<CGraphConnection> connection = connections[i].lock();
        if (!connection) continue;
        std::shared_ptr<CGraphNode> start = connection->GetStartNode();
        std::shared_ptr<CGraphNode> end = connection->GetEndNode();
        const uint32_t distance = connection->GetDistance();
        const int32_t index = static_cast<int32_t>(i);
        std::vector<SGraphEdge>& startEdges = EdgesOf(start);
        EdgesOf(end);
        startEdges.push_back({end, distance, index});
        if (connection->IsBidirectional()) EdgesOf(end).push_back({start, distance, index});
    }
}

bool CGraph::IsConnectionActive(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= connections.size()) return false;
    std::shared_ptr<CGraphConnection> connection = connections[static_cast<size_t>(index)].lock();
    return connection && connection->IsActive();
}

void CGraph::InsertOpen(const std::shared_ptr<CGraphNode>& node, uint64_t length) {
    auto place = std::find_if(openList.begin(), openList.end(),
                              [length](const SGraphOpenEntry& entry) { return entry.length > length; });
    openList.insert(place, SGraphOpenEntry{node, length});
}

bool CGraph::FindPath(const std::shared_ptr<CGraphNode>& from, const std::shared_ptr<CGraphNode>& to,
                      std::vector<SGraphPathStep>& out) {
    if (!from || !to || from == to || !from->IsActive() || !to->IsActive()) return false;
    visited.clear();
    openList.clear();
    openList.push_back(SGraphOpenEntry{from, 0});
    visited[NodeKey(from)] = SGraphVisit{};
    while (!openList.empty()) {
        const SGraphOpenEntry current = openList.front();
        openList.pop_front();
        std::shared_ptr<CGraphNode> node = current.node.lock();
        if (node == to) {
            openList.clear();
            break;
        }
        auto edges = adjacency.find(current.node);
        if (!node || edges == adjacency.end()) continue;
        for (const SGraphEdge& edge : edges->second) {
            std::shared_ptr<CGraphNode> target = edge.to.lock();
            if (!target || !target->IsActive() || !IsConnectionActive(edge.connectionIndex)) continue;
            // An edge without a measurable length is never walked.
            if (edge.distance == CGraphConnection::kUnusableDistance) continue;
            const uint64_t length = AddSaturated(current.length, edge.distance);
            auto record = visited.find(NodeKey(target));
            if (record != visited.end()) {
                if (record->second.length <= length) continue;
                visited.erase(record);
                openList.remove_if([&target](const SGraphOpenEntry& entry) { return entry.node.lock() == target; });
            }
            visited[NodeKey(target)] = SGraphVisit{node, edge.connectionIndex, length};
            InsertOpen(target, length);
        }
    }
    if (visited.find(NodeKey(to)) == visited.end()) {
        visited.clear();
        openList.clear();
        return false;
    }
    const size_t first = out.size();
    std::shared_ptr<CGraphNode> current = to;
    while (current && current != from) {
        const SGraphVisit& record = visited[NodeKey(current)];
        std::shared_ptr<CGraphNode> previous = record.previous.lock();
        std::shared_ptr<CGraphConnection> connection =
            record.connectionIndex >= 0 && static_cast<size_t>(record.connectionIndex) < connections.size()
                ? connections[static_cast<size_t>(record.connectionIndex)].lock()
                : nullptr;
        if (!connection) break;
        SGraphPathStep step;
        step.from = previous;
        step.to = current;
        step.distance = connection->GetDistance();
        const bool forward = connection->GetEndNode() == current;
        const uint32_t forwardAnimation = connection->GetForwardAnimation();
        const uint32_t backwardAnimation = connection->GetBackwardAnimation();
        step.moveAnimation = forward ? forwardAnimation : backwardAnimation;
        step.reverseAnimation = forward ? backwardAnimation : forwardAnimation;
        step.moveCustomAnimation = forward ? connection->m_CustomAnimation : connection->reverseCustomAnimation;
        step.reverseCustomAnimation = forward ? connection->reverseCustomAnimation : connection->m_CustomAnimation;
        out.push_back(std::move(step));
        current = previous;
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    visited.clear();
    openList.clear();
    return true;
}

void CGraph::RefreshConnection(const std::shared_ptr<CGraphConnection>& connection) {
    if (!connection) return;
    int32_t index = -1;
    for (size_t i = 0; i < connections.size(); ++i)
        if (connections[i].lock() == connection) index = static_cast<int32_t>(i);
    if (index < 0) return;
    std::shared_ptr<CGraphNode> start = connection->GetStartNode();
    std::shared_ptr<CGraphNode> end = connection->GetEndNode();
    const uint32_t distance = connection->GetDistance();
    EdgesOf(start);
    EdgesOf(end);
    std::vector<SGraphEdge>& startEdges = EdgesOf(start);
    auto forward = std::find_if(startEdges.begin(), startEdges.end(),
                                [index](const SGraphEdge& edge) { return edge.connectionIndex == index; });
    if (forward != startEdges.end()) forward->distance = distance;
    std::vector<SGraphEdge>& endEdges = EdgesOf(end);
    auto backward = std::find_if(endEdges.begin(), endEdges.end(),
                                 [index](const SGraphEdge& edge) { return edge.connectionIndex == index; });
    if (!connection->IsBidirectional()) {
        if (backward != endEdges.end()) endEdges.erase(backward);
    } else if (backward != endEdges.end()) {
        backward->distance = distance;
    } else {
        endEdges.push_back({start, distance, index});
    }
}

}  // namespace zk
