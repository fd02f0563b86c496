// CPhysicsObject2D: the class definition, the body's step and the
// forwarding to the body.

#include "Core/Source/Physics/PhysicsObject2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Physics/PhysicsBody2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPhysicsObject2D, CPanel, 0)

namespace {

const char kPhysicsObjectSource[] = "Core/Source/Physics/PhysicsObject2D";
CFieldRef g_physicsBodyField;

}  // namespace

bool CPhysicsObject2D::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPhysicsObject2D> fields(type);
    FieldDeclaration body = fields.Plain("", "PhysicsBody", kFieldDropDown);
    body.DropDown(&CPhysicsBody2D::CreateClassDropDown).Description("");
    if (CClassField* field = body.Get()) g_physicsBodyField.Assign(field->GetSelf());
    return true;
}

CPhysicsObject2D::~CPhysicsObject2D() = default;

void CPhysicsObject2D::SetPhysicsBody(const std::shared_ptr<CPhysicsBody2D>& body) { m_Body = body; }

void CPhysicsObject2D::AddJoint(const std::shared_ptr<CSpringJoint2D>& joint) {
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock()) body->AddJoint(joint);
}

void CPhysicsObject2D::ApplyForce(const vec2& force) {
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock()) body->ApplyForce(force);
}

void CPhysicsObject2D::AddConstantForce(const vec2& force) {
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock()) body->AddConstantForce(force);
}

void CPhysicsObject2D::ApplyImpulse(const vec2& impulse) {
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock()) body->ApplyForce(impulse);
}

void CPhysicsObject2D::Update(float timeStep) {
    // One fixed step per update whatever the frame's length: the minigames'
    // springs were tuned to it. A NaN step is not positive.
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock(); body && timeStep > 0.0f) {
        std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
        body->Step(kStep, kStepRate, hierarchy ? hierarchy->GetTime() : 0.0f);
    }
    CPanel::Update(timeStep);
}

void CPhysicsObject2D::OnLoad() {
    CPanel::OnLoad();
    std::shared_ptr<IHierarchyObjectCollection> bodies = CollectFieldObjects(GetObjectSelf(), g_physicsBodyField.Get());
    const int count = bodies ? bodies->GetCount() : 0;
    if (count > 1)
        LogWarning(kPhysicsObjectSource, __LINE__, "zk::CPhysicsObject2D::OnLoad", 0,
                   "Object %s has more than one physics body! Using first one!", GetPath().c_str());
    m_Body.reset();
    if (count < 1) return;
    CHierarchyObject* first = CHierarchyObject::From(bodies->GetObject(0));
    m_Body = first ? rtti_pointer_cast<CPhysicsBody2D>(first->GetSelf()) : nullptr;
}

void PhysicsIntegrate(float a, float dt, float& x, float& v) {
    x += v * dt;
    v += a * dt;
}

void CPhysicsObject2D::DragEnd(SDragGestureEventInfo*) {
    if (std::shared_ptr<CPhysicsBody2D> body = m_Body.lock()) body->WakeUp();
}

}  // namespace zk
