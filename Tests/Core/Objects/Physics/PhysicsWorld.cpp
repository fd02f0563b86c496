// The spring-physics tests' world: laying out, writing, loading, finding.

#include "Tests/Core/Objects/Physics/PhysicsWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"

#include <cstdio>

namespace physicstest {

namespace {

std::string PhysicsFloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    m_Project.Start();
    m_Builder = std::make_unique<projecttest::FileBuilder>();
}

PhysicsWorld::~PhysicsWorld() {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded.reset();
    m_Builder.reset();
}

bool PhysicsWorld::Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& group, const std::string& name,
                       const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(name, group) : nullptr;
    return property && property->SetString(text);
}

bool PhysicsWorld::Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name,
                        const std::shared_ptr<zk::CRttiClass>& target) {
    return target && Set(object, "", name, zk::MORL_GUID::ToString(*target->GetGuid()));
}

std::shared_ptr<zk::CPhysicsObject2D> PhysicsWorld::AddBall(const std::string& name, zk::vec2 position) {
    std::shared_ptr<zk::CPhysicsObject2D> ball = Add<zk::CPhysicsObject2D>(name);
    if (!ball) return ball;
    ball->SetPosition(position);
    Add<zk::CPhysicsBodyPoint2D>("PhysicsBody_Point", ball);
    return ball;
}

std::shared_ptr<zk::CHierarchyObject2D> PhysicsWorld::AddFixed(const std::string& name, zk::vec2 position) {
    std::shared_ptr<zk::CHierarchyObject2D> fixed = Add<zk::CHierarchyObject2D>(name);
    if (fixed) fixed->SetPosition(position);
    return fixed;
}

std::shared_ptr<zk::CSpringJoint2D> PhysicsWorld::AddSpring(const std::string& name,
                                                            const std::shared_ptr<zk::CRttiClass>& nodeA,
                                                            const std::shared_ptr<zk::CRttiClass>& nodeB, float k,
                                                            float b, float x0, bool initRest) {
    std::shared_ptr<zk::CSpringJoint2D> spring = Add<zk::CSpringJoint2D>(name);
    if (!spring) return spring;
    Set(spring, "", "k", PhysicsFloatText(k));
    Set(spring, "", "b", PhysicsFloatText(b));
    Set(spring, "", "x0", PhysicsFloatText(x0));
    Set(spring, "", "Init rest from position", initRest ? "1" : "0");
    if (nodeA) Link(spring, "Node A", nodeA);
    if (nodeB) Link(spring, "Node B", nodeB);
    return spring;
}

std::shared_ptr<zk::CHierarchy> PhysicsWorld::LoadFile(const std::string& path, bool editor) {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded = zk::CMorl::Morl()->CreateHierarchy(editor, false);
    if (!m_Loaded->Load(path, true)) {
        m_Loaded->Finalize();
        m_Loaded.reset();
    }
    return m_Loaded;
}

std::shared_ptr<zk::CHierarchy> PhysicsWorld::Load(bool twin, bool editor) {
    const std::string name = "physics" + std::to_string(++m_Files) + ".morlmap";
    m_Builder->Save(m_Project.Game(), name, twin);
    m_LastFile = m_Project.Game() + "/" + name;
    return LoadFile(m_LastFile, editor);
}

std::shared_ptr<zk::CHierarchy> PhysicsWorld::SaveLoadedAndReload() {
    if (!m_Loaded) return nullptr;
    const std::string name = "physics" + std::to_string(++m_Files) + ".morlmap";
    if (!m_Loaded->Save(name, m_Project.Game())) return nullptr;
    m_LastFile = m_Project.Game() + "/" + name;
    return LoadFile(m_LastFile, false);
}

std::shared_ptr<zk::CPhysicsBodyPoint2D> PhysicsWorld::BodyOf(const std::string& ball) const {
    std::shared_ptr<zk::CPhysicsObject2D> object = Find<zk::CPhysicsObject2D>(ball);
    return object ? zk::rtti_pointer_cast<zk::CPhysicsBodyPoint2D>(object->GetPhysicsBody()) : nullptr;
}

}  // namespace physicstest
