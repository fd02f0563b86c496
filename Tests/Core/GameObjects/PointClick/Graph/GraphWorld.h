#pragma once
// Walk graphs as a game meets them: nodes, connections, a graph and graph
// characters laid out by class name with fields set as text, written by the
// engine's writer and loaded back through the real loader (ActionWorld).
// Also the journal of node triggers and the characters' "OnMoveEnded".

#include "Core/Source/GameObjects/PointClick/Graph.h"
#include "Core/Source/GameObjects/PointClick/GraphCharacter.h"
#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace graphtest {

using Names = std::vector<std::string>;

struct SNodeLayout {
    SNodeLayout(std::string nodeName, float atX, float atY, float characterScale = 1.0f)
        : name(std::move(nodeName)), x(atX), y(atY), scale(characterScale) {}
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

struct SConnectionLayout {
    SConnectionLayout(std::string connectionName, std::string start, std::string end, bool both = true,
                    uint32_t custom = 0, std::string placedUnder = "")
        : name(std::move(connectionName)),
          from(std::move(start)),
          to(std::move(end)),
          bidirectional(both),
          customDistance(custom),
          parent(std::move(placedUnder)) {}
    std::string name;
    std::string from;
    std::string to;
    bool bidirectional = true;
    uint32_t customDistance = 0;
    // The object the connection is placed under: the graph when empty.
    std::string parent;
};

class GraphWorld {
public:
    GraphWorld();
    ~GraphWorld();
    GraphWorld(const GraphWorld&) = delete;
    GraphWorld& operator=(const GraphWorld&) = delete;

    actiontest::ActionWorld& World() { return m_World; }
    // The object "Graph" of class CGraph at the root.
    zk::HierarchyObjectPtr GraphObject() const { return m_Graph; }
    // Nodes at the root; a connection under its parent (made as a plain
    // hierarchy object below the graph when no object has that name yet).
    void AddNodes(const std::vector<SNodeLayout>& nodes);
    void AddConnections(const std::vector<SConnectionLayout>& connections);
    zk::HierarchyObjectPtr Written(const std::string& name) const;
    // A character using the graph, at the root.
    zk::HierarchyObjectPtr AddCharacter(const std::string& name, float speed);

    bool Load(const std::string& fileName = "graph.morlmap");
    // A small PNG written with stb_image_write into the game folder and
    // made known to the file system.
    void WriteImage(const std::string& name);

    std::shared_ptr<zk::CGraph> Graph() const;
    std::shared_ptr<zk::CGraphNode> Node(const std::string& name) const;
    std::shared_ptr<zk::CGraphConnection> Connection(const std::string& name) const;
    std::shared_ptr<zk::CGraphCharacter> Character(const std::string& name = "Hero") const;

    // The node names of the path's steps (the start, then each step's end);
    // empty when FindPath fails.
    std::vector<std::string> Path(const std::string& from, const std::string& to) const;

private:
    actiontest::ActionWorld m_World;
    zk::HierarchyObjectPtr m_Graph;
    std::vector<std::pair<std::string, zk::HierarchyObjectPtr>> m_Written;
};

// "<node>.OnEnter", "<node>.OnLeave" and "<character>.OnMoveEnded(<0|1>)"
// in the order they fire.
class WalkJournal {
public:
    WalkJournal();
    ~WalkJournal();
    WalkJournal(const WalkJournal&) = delete;
    WalkJournal& operator=(const WalkJournal&) = delete;

    bool ListenToNodes(const std::vector<std::shared_ptr<zk::CGraphNode>>& nodes);
    bool ListenToCharacter(const std::shared_ptr<zk::CGraphCharacter>& character);
    const std::vector<std::string>& Heard() const { return *m_Journal; }
    void Clear() { m_Journal->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> m_Journal;
    projecttest::TriggerLog m_Nodes;
    std::shared_ptr<zk::CHierarchy> m_Ears;
    std::vector<std::pair<std::weak_ptr<zk::CHierarchyObject>, std::shared_ptr<zk::CHierarchyObject>>> m_Connected;
};

// Frames of the given length until the total time has passed.
void RunFrames(const std::shared_ptr<zk::CGraphCharacter>& character, float seconds, float frame);

}  // namespace graphtest
