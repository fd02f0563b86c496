#pragma once
// CPhysicsBodyPoint2D: a point mass with a velocity. Each step pulls it
// along its springs one after another, then applies the forces, with
// explicit Euler steps; it goes to sleep when it has almost stopped.

#include "Core/Source/Physics/PhysicsBody2D.h"

namespace zk {

class CPhysicsBodyPoint2D : public CPhysicsBody2D {
    ZK_RTTI_CLASS(CPhysicsBodyPoint2D)

public:
    // Below this speed squared a body falls asleep.
    static constexpr float kSleepSpeedSquared = 1e-6f;

    CPhysicsBodyPoint2D() noexcept = default;

    // Uses only the step length.
    void Step(float step, float rate, float time) override;
    // A "Mass" changed through its property sets the inverse mass; one that
    // is not a positive number keeps the previous inverse mass, with a
    // warning.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    const vec2& GetVelocity() const { return m_Velocity; }
    // Plain setter: no property change.
    void SetVelocity(const vec2& velocity) { m_Velocity = velocity; }
    float GetMass() const { return m_Mass; }
    float GetInverseMass() const { return m_InverseMass; }

private:
    // The springs' part of a step: moves the owner along each spring.
    void StepJoints(CHierarchyObject2D& owner, float step);

    vec2 m_Velocity;             // "Current velocity of the object.Velocity", units a second
    float m_Mass = 1.0f;         // "Mass"
    float m_InverseMass = 1.0f;  // set only by a change of "Mass" through its property
};

}  // namespace zk
