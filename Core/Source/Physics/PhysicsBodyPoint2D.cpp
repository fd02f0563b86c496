// CPhysicsBodyPoint2D: the class definition, the step and the inverse mass.

#include "Core/Source/Physics/PhysicsBodyPoint2D.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CPhysicsBodyPoint2D, CPhysicsBody2D, 0)

namespace {

const char kPointBodySource[] = "Core/Source/Physics/PhysicsBodyPoint2D";
const char kPointBodyMassField[] = "Mass";

}  // namespace

bool CPhysicsBodyPoint2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPhysicsBodyPoint2D;
    FieldTable<C> fields(type);
    fields.Field(kPointBodyMassField, &C::m_Mass).Description("Mass of the object");
    fields.Field("Current velocity of the object", "Velocity", &C::m_Velocity, kFieldFlag1);
    return true;
}

void CPhysicsBodyPoint2D::StepJoints(CHierarchyObject2D& owner, float step) {
    // The count is read again for every joint: a joint's move may add one.
    for (size_t i = 0; i < m_Joints.size(); ++i) {
        std::shared_ptr<CSpringJoint2D> joint = m_Joints[i].lock();
        if (!joint) continue;
        const vec2 d = joint->GetEndVector();
        const float lengthSquared = d.x * d.x + d.y * d.y;
        const float length = static_cast<float>(std::sqrt(static_cast<double>(lengthSquared)));
        // Two ends in one place give no direction: the joint does nothing.
        const vec2 u = lengthSquared != 0.0f ? vec2{d.x / length, d.y / length} : d;
        const float speed = m_Velocity.x * u.x + m_Velocity.y * u.y;
        const float acceleration =
            -(length - joint->GetRestLength()) * (joint->GetK() * m_InverseMass) - joint->GetB() * speed;
        std::shared_ptr<CHierarchyObject2D> nodeB = joint->GetNodeB();
        const bool atNodeB = nodeB && *nodeB->GetGuid() == *owner.GetGuid();
        const vec2 w = atNodeB ? vec2{-u.x, -u.y} : u;
        const vec2& position = owner.GetPositionAbsolute();
        owner.SetPositionAbsolute(vec2{position.x + w.x * (speed * step), position.y + w.y * (speed * step)});
        m_Velocity.x += w.x * (acceleration * step);
        m_Velocity.y += w.y * (acceleration * step);
    }
}

void CPhysicsBodyPoint2D::Step(float step, float, float) {
    std::shared_ptr<CHierarchyObject2D> owner = m_Owner.lock();
    if (!m_Awake || !owner) return;
    StepJoints(*owner, step);
    if (!m_OneStepForces.empty() || !m_ConstantForces.empty()) {
        vec2 force{0.0f, 0.0f};
        for (const vec2& f : m_OneStepForces) force = vec2{force.x + f.x, force.y + f.y};
        for (const vec2& f : m_ConstantForces) force = vec2{force.x + f.x, force.y + f.y};
        vec2 position = owner->GetPositionAbsolute();
        position.x += m_Velocity.x * step;
        position.y += m_Velocity.y * step;
        m_Velocity.x += force.x * m_InverseMass * step;
        m_Velocity.y += force.y * m_InverseMass * step;
        owner->SetPositionAbsolute(position);
    }
    m_OneStepForces.clear();
    if (m_Velocity.x * m_Velocity.x + m_Velocity.y * m_Velocity.y < kSleepSpeedSquared) m_Awake = false;
}

void CPhysicsBodyPoint2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPhysicsBody2D::OnPropertyChange(field);
    if (!field || field->GetName() != kPointBodyMassField) return;
    // An inverse mass of infinity or NaN would carry NaN into the owner's
    // position and everything that tests against it.
    if (!(m_Mass > 0.0f)) {
        LogWarning(kPointBodySource, __LINE__, "zk::CPhysicsBodyPoint2D::OnPropertyChange", 0,
                   "Physics body %s: \"Mass\" %g is not a positive number; the inverse mass stays %g.",
                   GetPath().c_str(), static_cast<double>(m_Mass), static_cast<double>(m_InverseMass));
        return;
    }
    m_InverseMass = 1.0f / m_Mass;
}

}  // namespace zk
