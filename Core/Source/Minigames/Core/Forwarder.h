#pragma once
// CForwarder: the base of the small time-driven animators (fade, path walk,
// rotation) that minigames and interactive objects keep in their animator
// list. An animator holds its target 2D object weakly: it never keeps it
// alive, and once the target is gone it acts on nothing.

#include <memory>
#include <utility>

namespace zk {

class CHierarchyObject2D;

class CForwarder {
public:
    explicit CForwarder(std::weak_ptr<CHierarchyObject2D> target) : m_Target(std::move(target)) {}
    virtual ~CForwarder();
    CForwarder(const CForwarder&) = delete;
    CForwarder& operator=(const CForwarder&) = delete;

    // Brings the animation to its end state at once.
    virtual void Finish() = 0;
    virtual bool IsFinished() = 0;
    // Drops the target: the animator then acts on nothing.
    virtual void ReleaseTarget();
    // Advances the animation by the step (seconds).
    virtual void Update(float timeStep) = 0;

    // One frame of the owner's walk: while the start delay is above 0 it is
    // lowered by the frame time; the frame time left once it has run out
    // goes to Update (all of it when there was no delay, or when the delay
    // ends exactly with the frame). True when the animator acted, false
    // while it still waits.
    bool Tick(float frameTime);

    float GetDelay() const { return m_Delay; }
    void SetDelay(float delay) { m_Delay = delay; }
    // The target while it lives; empty once it is gone or released.
    std::shared_ptr<CHierarchyObject2D> GetTarget() const { return m_Target.lock(); }
    bool HasTarget() const { return !m_Target.expired(); }

private:
    float m_Delay = 0.0f;
    std::weak_ptr<CHierarchyObject2D> m_Target;
};

}  // namespace zk
