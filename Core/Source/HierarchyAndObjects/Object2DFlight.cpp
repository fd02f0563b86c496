// The flights of 2D objects: starting, stepping and finishing (shared by
// every path), and the straight, sine, half-circle and arc paths with their
// durations. Positions are computed in single precision; the trigonometric
// functions run in double on single-precision arguments.

#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cmath>

namespace zk {

namespace {

constexpr float kFlightPi = 3.14159265358979f;
constexpr float kFlightTwoPi = 2.0f * kFlightPi;
constexpr float kFlightSqrt2 = 1.41421356237f;

float FlightLength(const vec2& d) { return std::sqrt(d.x * d.x + d.y * d.y); }

// The unit normal (d.y, -d.x) / |d| of a segment; none for a point.
vec2 FlightNormal(const vec2& d, float length) {
    if (length == 0.0f) return vec2{};
    return vec2{d.y / length, -d.x / length};
}

float FlightSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float FlightCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float FlightAtan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace

bool CObject2DFlight::Start(const std::shared_ptr<CHierarchyObject2D>& owner, const vec2& from, const vec2& to,
                            float value, bool absolute, int32_t type) {
    m_Owner = owner;
    m_From = from;
    m_To = to;
    m_Value = value;
    m_Absolute = absolute;
    m_Type = type;
    m_Duration = 0.0f;
    m_Elapsed = 0.0f;
    m_Running = false;
    if (!ComputeDuration(m_Duration)) return false;
    // A NaN duration counts as none: such a flight would never arrive.
    if (!(m_Duration > 0.0f)) {
        if (owner) PlaceOwner(*owner, m_To);
        return false;
    }
    m_Running = true;
    return true;
}

void CObject2DFlight::Update(float dt) {
    if (!m_Running) return;
    std::shared_ptr<CHierarchyObject2D> owner = m_Owner.lock();
    if (!owner) return;
    m_Elapsed += dt;
    const float t = m_Elapsed / m_Duration;
    if (t >= 1.0f) {
        Finish();
        return;
    }
    vec2 point{0.0f, 0.0f};
    GetPositionAt(t, point);
    PlaceOwner(*owner, point);
    owner->FireTrigger(CHierarchyObject2D::GetOnFlightUpdateTrigger());
}

void CObject2DFlight::Finish() {
    if (!m_Running) return;
    m_Running = false;
    std::shared_ptr<CHierarchyObject2D> owner = m_Owner.lock();
    if (!owner) return;
    PlaceOwner(*owner, m_To);
    owner->FireTrigger(CHierarchyObject2D::GetOnFlightFinishedTrigger());
    owner->OnFlightFinished();
}

void CObject2DFlight::PlaceOwner(CHierarchyObject2D& owner, const vec2& point) const {
    if (m_Absolute)
        owner.SetPositionAbsolute(point);
    else
        owner.SetPosition(point);
}

bool CObject2DFlight::GetPositionAt(float t, vec2& point) const {
    point = vec2{m_From.x + (m_To.x - m_From.x) * t, m_From.y + (m_To.y - m_From.y) * t};
    return true;
}

bool CObject2DFlight::ComputeDuration(float& seconds) const {
    if (m_Type == CHierarchyObject2D::kFlightByTime) {
        seconds = m_Value;
        return true;
    }
    if (m_Type != CHierarchyObject2D::kFlightBySpeed || !(m_Value > 0.0f)) return false;
    seconds = FlightLength(vec2{m_To.x - m_From.x, m_To.y - m_From.y}) / m_Value;
    return true;
}

bool CObject2DSinFlight::GetPositionAt(float t, vec2& point) const {
    const vec2 d{m_To.x - m_From.x, m_To.y - m_From.y};
    const vec2 n = FlightNormal(d, FlightLength(d));
    const float offset = m_Amplitude * FlightSin(kFlightPi * static_cast<float>(m_Repetitions) * t);
    point = vec2{m_From.x + d.x * t + n.x * offset, m_From.y + d.y * t + n.y * offset};
    return true;
}

bool CObject2DSinFlight::ComputeDuration(float& seconds) const {
    if (m_Type != CHierarchyObject2D::kFlightBySpeed) return CObject2DFlight::ComputeDuration(seconds);
    if (!(m_Value > 0.0f)) return false;
    const float length = FlightLength(vec2{m_To.x - m_From.x, m_To.y - m_From.y});
    seconds = (length + std::fabs(m_Amplitude) * static_cast<float>(m_Repetitions) * kFlightSqrt2) / m_Value;
    return true;
}

void CObject2DCurveFlight::GetArcAngles(float& start, float& sweep) const {
    start = FlightAtan2(m_From.y - m_Centre.y, m_From.x - m_Centre.x);
    const float end = FlightAtan2(m_To.y - m_Centre.y, m_To.x - m_Centre.x);
    sweep = end - start;
    // Exactly π either way is left alone: the raw difference picks the side.
    if (sweep > kFlightPi)
        sweep -= kFlightTwoPi;
    else if (sweep < -kFlightPi)
        sweep += kFlightTwoPi;
}

bool CObject2DCurveFlight::GetPositionAt(float t, vec2& point) const {
    if (m_UseCentre) {
        float start = 0.0f;
        float sweep = 0.0f;
        GetArcAngles(start, sweep);
        const float radius = FlightLength(vec2{m_From.x - m_Centre.x, m_From.y - m_Centre.y});
        const float angle = start + sweep * t;
        point = vec2{m_Centre.x + radius * FlightCos(angle), m_Centre.y + radius * FlightSin(angle)};
        return true;
    }
    const vec2 d{m_To.x - m_From.x, m_To.y - m_From.y};
    const vec2 half{d.x / 2.0f, d.y / 2.0f};
    const vec2 middle{m_From.x + half.x, m_From.y + half.y};
    const float radius = FlightLength(half);
    const vec2 n = FlightNormal(d, FlightLength(d));
    const float theta = kFlightPi * t - kFlightPi / 2.0f;
    const float along = FlightSin(theta);
    const float across = radius * FlightCos(theta);
    point = vec2{middle.x + half.x * along + n.x * across, middle.y + half.y * along + n.y * across};
    return true;
}

bool CObject2DCurveFlight::ComputeDuration(float& seconds) const {
    if (m_Type != CHierarchyObject2D::kFlightBySpeed) return CObject2DFlight::ComputeDuration(seconds);
    if (!(m_Value > 0.0f)) return false;
    if (m_UseCentre) {
        float start = 0.0f;
        float sweep = 0.0f;
        GetArcAngles(start, sweep);
        const float radius = FlightLength(vec2{m_From.x - m_Centre.x, m_From.y - m_Centre.y});
        seconds = std::fabs(sweep) * radius / m_Value;
        return true;
    }
    const float length = FlightLength(vec2{m_To.x - m_From.x, m_To.y - m_From.y});
    seconds = (kFlightPi * length / 2.0f) / m_Value;
    return true;
}

}  // namespace zk
