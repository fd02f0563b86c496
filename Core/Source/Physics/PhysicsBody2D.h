#pragma once
// CPhysicsBody2D: the base of the bodies of the spring physics. A body moves
// one 2D object, its owner (normally the physics object it is the
// "PhysicsBody" child of), under the springs tied to it and the forces other
// code adds. Awake bodies are stepped by their physics object's update;
// the base's step does nothing, so the base class is a body at rest.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

class CDropDownList;
class CHierarchyObject2D;
class CSpringJoint2D;

class CPhysicsBody2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CPhysicsBody2D)

public:
    CPhysicsBody2D() noexcept = default;
    ~CPhysicsBody2D() override;

    // --- Operations added by the class, in their order ---
    // Advances the body by one step of `step` seconds; rate (steps a
    // second) and time (the hierarchy's) are handed on for bodies that want
    // them.
    virtual void Step(float step, float rate, float time);
    // Ties the joint to the body (it does not wake it); joints stay listed
    // after they expire and are then passed over.
    virtual void AddJoint(const std::shared_ptr<CSpringJoint2D>& joint);
    virtual void WakeUp() { m_Awake = true; }
    // A force for the next step only; wakes the body.
    virtual void ApplyForce(const vec2& force);
    // A force for every step from now on; wakes the body.
    virtual void AddConstantForce(const vec2& force);

    // Finds the owner (the grandparent when it is a physics object, else the
    // parent), hands the body to a physics owner, and wakes the body unless
    // the hierarchy is a tool's.
    void OnLoad() override;

    // The choices of the "PhysicsBody" field: the body classes.
    static std::shared_ptr<CDropDownList> CreateClassDropDown();

    bool IsAwake() const { return m_Awake; }
    std::shared_ptr<CHierarchyObject2D> GetOwner() const { return m_Owner.lock(); }
    // For bodies made in code: the object the body moves.
    void SetOwner(const std::shared_ptr<CHierarchyObject2D>& owner) { m_Owner = owner; }
    const std::vector<std::weak_ptr<CSpringJoint2D>>& GetJoints() const { return m_Joints; }
    const std::vector<vec2>& GetOneStepForces() const { return m_OneStepForces; }
    const std::vector<vec2>& GetConstantForces() const { return m_ConstantForces; }

protected:
    std::weak_ptr<CHierarchyObject2D> m_Owner;
    std::vector<std::weak_ptr<CSpringJoint2D>> m_Joints;
    bool m_Awake = false;
    std::vector<vec2> m_OneStepForces;
    std::vector<vec2> m_ConstantForces;
};

}  // namespace zk
