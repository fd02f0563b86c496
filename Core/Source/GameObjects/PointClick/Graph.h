#pragma once
// CGraph: the walk graph over every connection placed anywhere below it. It
// keeps adjacency lists built from those connections and answers shortest
// paths between active nodes over active connections. Nothing of it is
// saved: the lists are built after loading (and, in the editor, after every
// child added or removed). Main thread only; one search at a time.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/GameObjects/PointClick/GraphAnimation.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGraphConnection;
class CGraphNode;

struct SGraphEdge {
    std::weak_ptr<CGraphNode> to;
    uint32_t distance = 0;  // the connection's length when the edge was made
    int32_t connectionIndex = 0;
};

// Path lengths add in 64 bits and saturate, so that huge custom distances
// neither wrap nor turn negative.
struct SGraphOpenEntry {
    std::weak_ptr<CGraphNode> node;
    uint64_t length = 0;
};

struct SGraphVisit {
    std::weak_ptr<CGraphNode> previous;  // empty for the start
    int32_t connectionIndex = -1;        // -1 for the start
    uint64_t length = 0;
};

struct SGraphPathStep {
    std::shared_ptr<CGraphNode> from;
    std::shared_ptr<CGraphNode> to;
    uint32_t distance = 0;
    uint32_t moveAnimation = EGraphCharacterAnimation::kAuto;
    uint32_t reverseAnimation = EGraphCharacterAnimation::kAuto;
    std::string moveCustomAnimation;
    std::string reverseCustomAnimation;
};

class CGraph : public CHierarchyObject {
    ZK_RTTI_CLASS(CGraph)

public:
    CGraph() noexcept = default;
    ~CGraph() override;

    void OnLoad() override;
    bool AddChild(const HierarchyObjectPtr& child) override;
    void RemChild(uint32_t index) override;
    void RemChild(const HierarchyObjectPtr& child) override;

    // Rebuilds the connection list and the adjacency lists from scratch.
    void BuildGraph();
    // Every connection in the object's subtree, the object first, depth
    // first in child order.
    static void CollectConnections(CHierarchyObject* object, std::vector<std::weak_ptr<CGraphConnection>>& out);
    // The shortest path; on success its steps from `from` to `to` are
    // appended to out. False (out untouched) for missing, identical or
    // inactive end nodes and when no active route exists.
    bool FindPath(const std::shared_ptr<CGraphNode>& from, const std::shared_ptr<CGraphNode>& to,
                  std::vector<SGraphPathStep>& out);
    // Brings one listed connection's edges up to date.
    void RefreshConnection(const std::shared_ptr<CGraphConnection>& connection);

    size_t GetConnectionCount() const { return connections.size(); }

private:
    using NodeKey = std::weak_ptr<CGraphNode>;
    using NodeOrder = std::owner_less<NodeKey>;

    std::vector<SGraphEdge>& EdgesOf(const std::shared_ptr<CGraphNode>& node);
    bool IsConnectionActive(int32_t index) const;
    void InsertOpen(const std::shared_ptr<CGraphNode>& node, uint64_t length);
    void RebuildIfEditing();

    std::vector<std::weak_ptr<CGraphConnection>> connections;
    std::map<NodeKey, std::vector<SGraphEdge>, NodeOrder> adjacency;
    std::list<SGraphOpenEntry> openList;
    std::map<NodeKey, SGraphVisit, NodeOrder> visited;
};

}  // namespace zk
