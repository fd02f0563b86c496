// The card-ring geometry the rotor and the carousel share.

#include "Core/Source/Widgets/RingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

constexpr float kRingHalfPi = std::numbers::pi_v<float> / 2.0f;

float RingLerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void BuildRingKeyframes(const SRingShape& shape, std::vector<SRingKeyframe>& keys) {
    const uint32_t rows = shape.rows;
    keys.assign(static_cast<size_t>(rows) + 2, SRingKeyframe{});
    for (uint32_t i = 1; i <= rows + 1; ++i) {
        const float d = static_cast<float>(i) / static_cast<float>(rows + 1);
        SRingKeyframe& key = keys[i];
        key.x = std::sin(d * kRingHalfPi) * shape.radius + shape.offsetFromCenter;
        key.y = 0.0f;
        key.opacity = i == rows + 1 ? 0.0f : 1.0f;
        key.angle = shape.deviationDegrees * std::numbers::pi_v<float> / 180.0f;
        key.scale = 1.0f + (shape.farSizePercentage * 0.01f - 1.0f) * d;
        // Without side rows the outermost stop is the first: no shadow
        // rather than 0/0.
        const float shadowShare = rows > 0 ? static_cast<float>(i - 1) / static_cast<float>(rows) : 0.0f;
        key.shadowOpacity = shadowShare * (shape.farShadowPercentage * 0.01f);
        key.overOpacity = 1.0f + (shape.farOverPercentage * 0.01f - 1.0f) * d;
        key.glowOpacity = 0.0f;
    }
}

SRingKeyframe RingStartKeyframe() {
    SRingKeyframe start;
    start.opacity = 1.0f;
    start.scale = 0.4f;
    start.shadowOpacity = 0.5f;
    start.glowOpacity = 0.0f;
    return start;
}

SRingKeyframe MixRingKeyframes(const SRingKeyframe& a, const SRingKeyframe& b, float t) {
    return SRingKeyframe{RingLerp(a.x, b.x, t),
                         RingLerp(a.y, b.y, t),
                         RingLerp(a.opacity, b.opacity, t),
                         RingLerp(a.angle, b.angle, t),
                         RingLerp(a.scale, b.scale, t),
                         RingLerp(a.shadowOpacity, b.shadowOpacity, t),
                         RingLerp(a.overOpacity, b.overOpacity, t),
                         RingLerp(a.glowOpacity, b.glowOpacity, t)};
}

SRingStop FindRingStop(float distance, size_t keyCount) {
    SRingStop stop;
    if (keyCount == 0) return stop;
    const size_t last = keyCount - 1;
    const float magnitude = std::fabs(distance);
    const size_t whole = static_cast<size_t>(std::floor(magnitude));
    stop.from = std::min(whole, last);
    stop.to = std::min(whole + 1, last);
    const float share = std::clamp(magnitude - static_cast<float>(stop.from), 0.0f, 1.0f);
    stop.factor = std::sin(share * kRingHalfPi);
    return stop;
}

float RingSide(float distance) { return distance > 0.0f ? 1.0f : (distance < 0.0f ? -1.0f : 0.0f); }

float RingDistance(size_t slot, float position, size_t count) {
    const float n = static_cast<float>(count);
    const float direct = static_cast<float>(slot) - position;
    float best = direct;
    if (std::fabs(direct - n) < std::fabs(best)) best = direct - n;
    if (std::fabs(direct + n) < std::fabs(best)) best = direct + n;
    return best;
}

int RingDrawOrder(float distance, int count) {
    return count - 2 * static_cast<int>(std::floor(std::fabs(distance) + 0.5f)) - (distance < 0.0f ? 1 : 0);
}

vec2 ProjectRingPoint(const matrix4& m, float u, float v) {
    const float x = u * m.m[0] + v * m.m[4] + m.m[12];
    const float y = u * m.m[1] + v * m.m[5] + m.m[13];
    const float w = u * m.m[3] + v * m.m[7] + m.m[15];
    if (w == 0.0f) return vec2{x, y};
    return vec2{x / w, y / w};
}

void CRingDragSpeed::Start(float x, uint32_t tick) {
    m_Velocity = 0.0f;
    m_LastX = x;
    m_LastTick = tick;
}

float CRingDragSpeed::Update(float x, uint32_t tick) {
    const uint32_t ticks = tick - m_LastTick;
    const float perTick = ticks != 0 ? 1.0f / static_cast<float>(ticks) : 0.001f;
    m_Velocity = (x - m_LastX) * 1000.0f * perTick;
    m_LastX = x;
    m_LastTick = tick;
    return m_Velocity;
}

void CRingDragSpeed::Clear() {
    m_Velocity = 0.0f;
    m_LastX = 0.0f;
    m_LastTick = 0;
}

}  // namespace zk
