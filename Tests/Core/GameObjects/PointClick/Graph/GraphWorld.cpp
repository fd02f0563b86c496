#include "Tests/Core/GameObjects/PointClick/Graph/GraphWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace graphtest {

// Hears a character's "OnMoveEnded" with its flag.
class CMoveEndedEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CMoveEndedEar)
public:
    CMoveEndedEar() = default;
    void Heard(const zk::SEventCallInfo& info, bool interrupted) {
        zk::CHierarchyObject* sender = zk::CHierarchyObject::From(
            info.sender ? info.sender->GetObjectSelf() : zk::HierarchyObjectPtr());
        if (journal)
            journal->push_back((sender ? sender->GetName() : std::string("?")) + ".OnMoveEnded(" +
                               (interrupted ? "1" : "0") + ")");
    }
    std::shared_ptr<std::vector<std::string>> journal;
};

ZK_RTTI_IMPLEMENT(CMoveEndedEar, zk::CHierarchyObject, 0)

bool CMoveEndedEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CMoveEndedEar::Heard);
    return true;
}

namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

GraphWorld::GraphWorld() { m_Graph = m_World.Add("CGraph", "Graph"); }

GraphWorld::~GraphWorld() = default;

zk::HierarchyObjectPtr GraphWorld::Written(const std::string& name) const {
    for (const auto& entry : m_Written)
        if (entry.first == name) return entry.second;
    return name == "Graph" ? m_Graph : nullptr;
}

void GraphWorld::AddNodes(const std::vector<SNodeLayout>& nodes) {
    for (const SNodeLayout& layout : nodes) {
        zk::HierarchyObjectPtr node = m_World.Add("CGraphNode", layout.name);
        ASSERT_TRUE(node) << layout.name;
        EXPECT_TRUE(m_World.Set(node, "Transformation.Position", Text(layout.x) + ":" + Text(layout.y)));
        EXPECT_TRUE(m_World.Set(node, "Character Scale", Text(layout.scale)));
        m_Written.emplace_back(layout.name, node);
    }
}

void GraphWorld::AddConnections(const std::vector<SConnectionLayout>& connections) {
    for (const SConnectionLayout& layout : connections) {
        zk::HierarchyObjectPtr parent = Written(layout.parent.empty() ? "Graph" : layout.parent);
        if (!parent) {
            parent = m_World.Add("CHierarchyObject", layout.parent, m_Graph);
            m_Written.emplace_back(layout.parent, parent);
        }
        zk::HierarchyObjectPtr connection = m_World.Add("CGraphConnection", layout.name, parent);
        ASSERT_TRUE(connection) << layout.name;
        EXPECT_TRUE(m_World.Link(connection, "Start Node", Written(layout.from))) << layout.name;
        EXPECT_TRUE(m_World.Link(connection, "End Node", Written(layout.to))) << layout.name;
        EXPECT_TRUE(m_World.Set(connection, "Bidirectional", layout.bidirectional ? "1" : "0"));
        EXPECT_TRUE(m_World.Set(connection, "Custom Distance", std::to_string(layout.customDistance)));
        m_Written.emplace_back(layout.name, connection);
    }
}

zk::HierarchyObjectPtr GraphWorld::AddCharacter(const std::string& name, float speed) {
    zk::HierarchyObjectPtr character = m_World.Add("CGraphCharacter", name);
    EXPECT_TRUE(character);
    EXPECT_TRUE(m_World.Link(character, "Graph", m_Graph));
    EXPECT_TRUE(m_World.Set(character, "Movement Speed", Text(speed)));
    EXPECT_TRUE(m_World.Set(character, "Idle Animation", "idle.png"));
    EXPECT_TRUE(m_World.Set(character, "Left Animation", "walk_left.png"));
    EXPECT_TRUE(m_World.Set(character, "Right Animation", "walk_right.png"));
    EXPECT_TRUE(m_World.Set(character, "Forward Animation", "walk_up.png"));
    EXPECT_TRUE(m_World.Set(character, "Backward Animation", "walk_down.png"));
    m_Written.emplace_back(name, character);
    return character;
}

void GraphWorld::WriteImage(const std::string& name) {
    const uint8_t pixels[4 * 4 * 4] = {255};
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(stbi_write_png_to_func(&ZarnelTest::AppendEncodedBytes, &bytes, 4, 4, 4, pixels, 16));
    std::ofstream out(m_World.Game() + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    m_World.Project().fileSystem->Rescan(nullptr);
    ASSERT_TRUE(m_World.Project().fileSystem->HasFile(name));
}

bool GraphWorld::Load(const std::string& fileName) { return m_World.SaveAndLoad(fileName) != nullptr; }

std::shared_ptr<zk::CGraph> GraphWorld::Graph() const { return m_World.FindAs<zk::CGraph>("Graph"); }

std::shared_ptr<zk::CGraphNode> GraphWorld::Node(const std::string& name) const {
    return m_World.FindAs<zk::CGraphNode>(name);
}

std::shared_ptr<zk::CGraphConnection> GraphWorld::Connection(const std::string& name) const {
    return m_World.FindAs<zk::CGraphConnection>(name);
}

std::shared_ptr<zk::CGraphCharacter> GraphWorld::Character(const std::string& name) const {
    return m_World.FindAs<zk::CGraphCharacter>(name);
}

std::vector<std::string> GraphWorld::Path(const std::string& from, const std::string& to) const {
    std::vector<zk::SGraphPathStep> steps;
    std::shared_ptr<zk::CGraph> graph = Graph();
    if (!graph || !graph->FindPath(Node(from), Node(to), steps)) return {};
    std::vector<std::string> names;
    for (const zk::SGraphPathStep& step : steps) {
        if (names.empty()) names.push_back(step.from ? step.from->GetName() : "?");
        names.push_back(step.to ? step.to->GetName() : "?");
    }
    return names;
}

WalkJournal::WalkJournal()
    : m_Journal(std::make_shared<std::vector<std::string>>()),
      m_Nodes(m_Journal),
      m_Ears(zk::CMorl::Morl()->CreateHierarchy(false, false)) {}

WalkJournal::~WalkJournal() {
    for (const auto& connection : m_Connected)
        if (std::shared_ptr<zk::CHierarchyObject> source = connection.first.lock())
            source->DisconnectTrigger("OnMoveEnded", connection.second->GetSelf(), "Heard");
    m_Connected.clear();
    m_Ears->Finalize();
}

bool WalkJournal::ListenToNodes(const std::vector<std::shared_ptr<zk::CGraphNode>>& nodes) {
    bool all = true;
    for (const std::shared_ptr<zk::CGraphNode>& node : nodes) all = m_Nodes.Listen(node, {"OnEnter", "OnLeave"}) && all;
    return all;
}

bool WalkJournal::ListenToCharacter(const std::shared_ptr<zk::CGraphCharacter>& character) {
    if (!character) return false;
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(
        m_Ears->CreateObject(CMoveEndedEar::GetStaticTypeInfo(), character->GetName() + "Ear", nullptr));
    std::shared_ptr<CMoveEndedEar> ear = made ? zk::rtti_pointer_cast<CMoveEndedEar>(made->GetSelf()) : nullptr;
    if (!ear) return false;
    ear->journal = m_Journal;
    if (!character->ConnectTriggerTo("OnMoveEnded", ear->GetSelf(), "Heard")) return false;
    m_Connected.emplace_back(character, ear);
    return true;
}

void RunFrames(const std::shared_ptr<zk::CGraphCharacter>& character, float seconds, float frame) {
    for (float done = 0.0f; done + frame * 0.5f < seconds; done += frame) character->Update(frame);
}

}  // namespace graphtest
