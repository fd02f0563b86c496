#pragma once
// CRotator: turns its target by an angle at constant speed, from the
// target's absolute rotation when the rotator was made to that rotation
// plus the angle, and stops exactly there.

#include "Core/Source/Minigames/Core/Forwarder.h"

namespace zk {

class CRotator : public CForwarder {
public:
    // Speed = angle / duration, the duration counting as 0.01 when it is 0.
    // Without a live target, or with an angle that is not a finite number,
    // the rotator keeps no target and is finished at once.
    CRotator(std::weak_ptr<CHierarchyObject2D> target, float angle, float duration);

    // Sets the target's absolute rotation to the end angle and drops the
    // target.
    void Finish() override;
    // The target is gone, or its absolute rotation has reached the end
    // angle in the direction of travel.
    bool IsFinished() override;
    // Turns by speed x step; the step that reaches the end angle, or one too
    // small to change the rotation, stops exactly on it and drops the target.
    void Update(float timeStep) override;

    float GetSpeed() const { return m_Speed; }
    float GetTargetAngle() const { return m_TargetAngle; }

private:
    float m_TargetAngle = 0.0f;
    float m_Speed = 0.0f;
};

}  // namespace zk
