#pragma once
// CObject2DFlight: moves a 2D object over time from a start point to an end
// point, in its parent's frame or on the scene. The straight path is the
// plain class; flights along other paths override PointAt. The owner steps
// the flight in its update; the flight places the owner, fires
// "OnFlightUpdate" on each step and "OnFlightFinished" on arrival.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchyObject2D;

class CObject2DFlight {
public:
    virtual ~CObject2DFlight() = default;

    // Stores the values and computes the duration: timeOrSpeed seconds in
    // mode 0, distance / timeOrSpeed in mode 1 (a speed of 0 or less fails),
    // any other mode fails. A duration of 0 or less places the owner at the
    // end at once and fails as well. True when the flight now runs.
    virtual bool Start(const std::shared_ptr<CHierarchyObject2D>& owner, const vec2& start, const vec2& end,
                       float timeOrSpeed, bool absolute, int32_t mode);
    // Advances by the step (seconds): places the owner on the path and fires
    // "OnFlightUpdate", or finishes once the duration is reached.
    virtual void Update(float timeStep);
    // A running flight stops, places the owner at the end, fires
    // "OnFlightFinished" and runs the owner's OnFlightFinished hook.
    virtual void Finish();
    virtual bool IsRunning() const { return m_Running; }
    // The point at progress t in 0..1 (straight: linear interpolation).
    virtual vec2 PointAt(float t) const;

    float GetDuration() const { return m_Duration; }
    float GetElapsed() const { return m_Elapsed; }
    float GetRemainingTime() const { return m_Duration > m_Elapsed ? m_Duration - m_Elapsed : 0.0f; }
    const vec2& GetStart() const { return m_Start; }
    const vec2& GetEnd() const { return m_End; }
    bool IsAbsolute() const { return m_Absolute; }
    int32_t GetMode() const { return m_Mode; }

protected:
    // The duration for the stored values; false when the mode or speed is
    // not valid.
    virtual bool ComputeDuration(float& duration) const;
    // Puts the owner on the given point, on the scene or in its parent.
    void PlaceOwner(CHierarchyObject2D& owner, const vec2& point) const;

    std::weak_ptr<CHierarchyObject2D> m_Owner;
    bool m_Running = false;
    vec2 m_Start;
    vec2 m_End;
    float m_TimeOrSpeed = 0.0f;
    bool m_Absolute = false;
    int32_t m_Mode = 0;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
};

}  // namespace zk
