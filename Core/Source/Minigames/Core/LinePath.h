#pragma once
// CLinePath: a straight line walked at constant speed: a velocity (units per
// second, in the target's parent frame) and the line's length.

#include "Core/Source/Minigames/Core/Path.h"

namespace zk {

class CLinePath : public CPath {
public:
    // The line over the offset, walked in the duration (seconds): the
    // velocity points along the offset with magnitude |offset| / duration;
    // a zero offset, or a duration that is not a positive finite number,
    // gives the zero velocity (a path that goes nowhere).
    CLinePath(float duration, const vec2& offset);

    // Velocity times t.
    vec2 GetPoint(float t) const override;
    // Length / speed; 0 when the velocity is zero.
    float GetDuration() const override;

    float GetVelocityX() const { return m_VelocityX; }
    float GetVelocityY() const { return m_VelocityY; }
    float GetLength() const { return m_Length; }

private:
    float m_VelocityX = 0.0f;
    float m_VelocityY = 0.0f;
    float m_Length = 0.0f;
};

}  // namespace zk
