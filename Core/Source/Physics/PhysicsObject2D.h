#pragma once
// CPhysicsObject2D: a panel moved by the spring physics. It owns one body
// (its "PhysicsBody" child), advances it by one fixed step of 1/60 s in
// every update with a positive time step, and forwards joints and forces to
// it. Minigame pieces that move on springs derive from it.
//
// Files: PhysicsObject2D (this class), PhysicsBody2D and PhysicsBodyPoint2D
// (the bodies), SpringJoint2D (the springs).

#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CPhysicsBody2D;
class CSpringJoint2D;

class CPhysicsObject2D : public CPanel {
    ZK_RTTI_CLASS(CPhysicsObject2D)

public:
    // The step every update advances the body by, and the rate it implies.
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kStepRate = 60.0f;

    CPhysicsObject2D() noexcept = default;
    ~CPhysicsObject2D() override;

    // --- Operations added by the class, in their order ---
    virtual void SetPhysicsBody(const std::shared_ptr<CPhysicsBody2D>& body);
    // These three pass on to the body; nothing without one.
    virtual void AddJoint(const std::shared_ptr<CSpringJoint2D>& joint);
    virtual void ApplyForce(const vec2& force);
    virtual void AddConstantForce(const vec2& force);
    // An impulse reaches the body as a force for its next step (the push of
    // the impulse action); nothing without a body.
    virtual void ApplyImpulse(const vec2& impulse);

    std::shared_ptr<CPhysicsBody2D> GetPhysicsBody() const { return m_Body.lock(); }

    // One step of the body when dt > 0, then the panel's update.
    void Update(float timeStep) override;
    // The body from the "PhysicsBody" field's objects (the first of them).
    void OnLoad() override;
    // Wakes the body; the widget's own drop handling does not run, so the
    // object stays where the drag left it and the springs take over.
    void DragEnd(SDragGestureEventInfo* info) override;

private:
    std::weak_ptr<CPhysicsBody2D> m_Body;
};

// One explicit Euler step of one coordinate: x += v * dt with the old
// velocity, then v += a * dt. Pieces that move on their own use it.
void PhysicsIntegrate(float a, float dt, float& x, float& v);

}  // namespace zk
