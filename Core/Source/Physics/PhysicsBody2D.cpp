// CPhysicsBody2D: joints, forces, waking and finding the owner at load.

#include "Core/Source/Physics/PhysicsBody2D.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPhysicsBody2D, CHierarchyObject, 0)

namespace {

std::shared_ptr<CHierarchyObject2D> BodyOwnerCandidate(CHierarchyObject* object) {
    return object && object->GetObject2DLink() ? rtti_pointer_cast<CHierarchyObject2D>(object->GetSelf()) : nullptr;
}

}  // namespace

CPhysicsBody2D::~CPhysicsBody2D() = default;

std::shared_ptr<CDropDownList> CPhysicsBody2D::CreateClassDropDown() { return ClassDropDownOf<CPhysicsBody2D>(); }

void CPhysicsBody2D::Step(float, float, float) {}

void CPhysicsBody2D::AddJoint(const std::shared_ptr<CSpringJoint2D>& joint) { m_Joints.push_back(joint); }

void CPhysicsBody2D::ApplyForce(const vec2& force) {
    m_OneStepForces.push_back(force);
    WakeUp();
}

void CPhysicsBody2D::AddConstantForce(const vec2& force) {
    m_ConstantForces.push_back(force);
    WakeUp();
}

void CPhysicsBody2D::OnLoad() {
    CHierarchyObject::OnLoad();
    CHierarchyObject* parent = GetParentRaw();
    // The body may sit in a child group named after the field: the
    // grandparent is then the physics object.
    if (parent && parent->GetParentRaw()) m_Owner = BodyOwnerCandidate(parent->GetParentRaw());
    std::shared_ptr<CPhysicsObject2D> physics = rtti_pointer_cast<CPhysicsObject2D>(m_Owner.lock());
    if (!physics && parent) {
        m_Owner = BodyOwnerCandidate(parent);
        physics = rtti_pointer_cast<CPhysicsObject2D>(m_Owner.lock());
    }
    if (physics) physics->SetPhysicsBody(rtti_pointer_cast<CPhysicsBody2D>(GetSelf()));
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || !hierarchy->IsToolHierarchy()) WakeUp();
}

}  // namespace zk
