#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cmath>

namespace zk {

bool CObject2DFlight::Start(const std::shared_ptr<CHierarchyObject2D>& owner, const vec2& start, const vec2& end,
                            float timeOrSpeed, bool absolute, int32_t mode) {
    m_Owner = owner;
    m_Start = start;
    m_End = end;
    m_TimeOrSpeed = timeOrSpeed;
    m_Absolute = absolute;
    m_Mode = mode;
    m_Elapsed = 0.0f;
    m_Running = false;
    float duration = 0.0f;
    if (!ComputeDuration(duration)) return false;
    m_Duration = duration;
    // NaN fails here too: a flight that could never arrive is no flight.
    if (!(duration > 0.0f)) {
        if (owner) PlaceOwner(*owner, m_End);
        return false;
    }
    m_Running = true;
    return true;
}

bool CObject2DFlight::ComputeDuration(float& duration) const {
    if (m_Mode == CHierarchyObject2D::kFlightByTime) {
        duration = m_TimeOrSpeed;
        return true;
    }
    if (m_Mode == CHierarchyObject2D::kFlightBySpeed) {
        if (!(m_TimeOrSpeed > 0.0f)) return false;
        const float dx = m_End.x - m_Start.x;
        const float dy = m_End.y - m_Start.y;
        duration = std::sqrt(dx * dx + dy * dy) / m_TimeOrSpeed;
        return true;
    }
    return false;
}

vec2 CObject2DFlight::PointAt(float t) const {
    return vec2{m_Start.x + (m_End.x - m_Start.x) * t, m_Start.y + (m_End.y - m_Start.y) * t};
}

void CObject2DFlight::PlaceOwner(CHierarchyObject2D& owner, const vec2& point) const {
    if (m_Absolute)
        owner.SetPositionAbsolute(point);
    else
        owner.SetPosition(point);
}

void CObject2DFlight::Update(float timeStep) {
    if (!m_Running) return;
    std::shared_ptr<CHierarchyObject2D> owner = m_Owner.lock();
    if (!owner) return;
    m_Elapsed += timeStep;
    const float t = m_Elapsed / m_Duration;
    if (t >= 1.0f) {
        Finish();
        return;
    }
    PlaceOwner(*owner, PointAt(t));
    owner->FireTrigger(CHierarchyObject2D::GetOnFlightUpdateTrigger());
}

void CObject2DFlight::Finish() {
    if (!m_Running) return;
    m_Running = false;
    std::shared_ptr<CHierarchyObject2D> owner = m_Owner.lock();
    if (!owner) return;
    PlaceOwner(*owner, m_End);
    owner->FireTrigger(CHierarchyObject2D::GetOnFlightFinishedTrigger());
    owner->OnFlightFinished();
}

}  // namespace zk
