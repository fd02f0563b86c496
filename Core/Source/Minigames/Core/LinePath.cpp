#include "Core/Source/Minigames/Core/LinePath.h"

#include <cmath>

namespace zk {

CLinePath::CLinePath(float duration, const vec2& offset) : m_Length(std::hypot(offset.x, offset.y)) {
    // A duration that is not above 0 (or not finite) would give an infinite
    // or reversed velocity: such a line goes nowhere, as a zero offset does.
    if (m_Length == 0.0f || !(duration > 0.0f) || !std::isfinite(duration)) return;
    const float speed = m_Length / duration;
    m_VelocityX = offset.x / m_Length * speed;
    m_VelocityY = offset.y / m_Length * speed;
}

vec2 CLinePath::GetPoint(float t) const { return vec2{m_VelocityX * t, m_VelocityY * t}; }

float CLinePath::GetDuration() const {
    const float speed = std::hypot(m_VelocityX, m_VelocityY);
    return speed == 0.0f ? 0.0f : m_Length / speed;
}

}  // namespace zk
