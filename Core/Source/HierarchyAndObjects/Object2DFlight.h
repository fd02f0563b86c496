#pragma once
// Flights of 2D objects: CObject2DFlight moves one object from a start point
// to an end point over time along a straight line; CObject2DSinFlight along
// a sine wave around that line; CObject2DCurveFlight along a half circle over
// it or an arc around a centre. A flight is a plain object, never saved: the
// flying object owns it (CHierarchyObject2D::FlyTo) and steps it in its
// update. Each step places the object and fires "OnFlightUpdate"; the end
// places it exactly on the end point and fires "OnFlightFinished".

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchyObject2D;

class CObject2DFlight {
public:
    CObject2DFlight() = default;
    virtual ~CObject2DFlight() = default;
    CObject2DFlight(const CObject2DFlight&) = delete;
    CObject2DFlight& operator=(const CObject2DFlight&) = delete;

    // The point of the path at normalised time t (0 the start, 1 the end).
    virtual bool GetPositionAt(float t, vec2& point) const;
    // The flight's length in seconds; false refuses the flight (a type other
    // than 0 and 1, or a speed of 0 or less).
    virtual bool ComputeDuration(float& seconds) const;

    // Stores the values (the owner weakly) and computes the duration. A
    // duration of 0 or less places the owner on the end point at once and
    // reports failure, as a refusal does. True when the flight now runs.
    bool Start(const std::shared_ptr<CHierarchyObject2D>& owner, const vec2& from, const vec2& to, float value,
               bool absolute, int32_t type);
    // One step of dt seconds: the owner moves onto the path and hears
    // "OnFlightUpdate", or the flight finishes once its time is reached.
    void Update(float dt);
    // A running flight stops on its end point: the owner is placed there,
    // fires "OnFlightFinished" and runs its flight-end hook.
    void Finish();
    bool IsRunning() const { return m_Running; }

    const vec2& GetFrom() const { return m_From; }
    const vec2& GetTo() const { return m_To; }
    float GetValue() const { return m_Value; }
    bool IsAbsolute() const { return m_Absolute; }
    int32_t GetType() const { return m_Type; }
    float GetDuration() const { return m_Duration; }
    float GetElapsed() const { return m_Elapsed; }
    float GetRemainingTime() const { return m_Duration > m_Elapsed ? m_Duration - m_Elapsed : 0.0f; }

protected:
    // Puts the owner on the point: on the scene, or in its parent's frame.
    void PlaceOwner(CHierarchyObject2D& owner, const vec2& point) const;

    std::weak_ptr<CHierarchyObject2D> m_Owner;
    bool m_Running = false;
    vec2 m_From;
    vec2 m_To;
    float m_Value = 0.0f;  // seconds (type 0) or scene units per second (type 1)
    bool m_Absolute = false;
    int32_t m_Type = 0;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
};

// A wave around the straight line: "Repetitions" half waves of "Amplitude"
// scene units along the segment's normal. A flight to the right with a
// positive amplitude swings upwards first (y grows downwards).
class CObject2DSinFlight : public CObject2DFlight {
public:
    CObject2DSinFlight(float amplitude, int32_t repetitions) : m_Amplitude(amplitude), m_Repetitions(repetitions) {}

    bool GetPositionAt(float t, vec2& point) const override;
    // By speed: the line's length plus √2 times the amplitude per half wave.
    bool ComputeDuration(float& seconds) const override;

    float GetAmplitude() const { return m_Amplitude; }
    int32_t GetRepetitions() const { return m_Repetitions; }

protected:
    float m_Amplitude = 0.0f;
    int32_t m_Repetitions = 0;
};

// Without a centre, a half circle over the segment, bulging to the side a
// positive sine wave swings to; with one, an arc around the centre at the
// start point's radius, the shorter way round.
class CObject2DCurveFlight : public CObject2DFlight {
public:
    bool GetPositionAt(float t, vec2& point) const override;
    bool ComputeDuration(float& seconds) const override;

    // Set before the flight starts: the path becomes an arc around the point.
    void SetCentre(const vec2& centre) {
        m_UseCentre = true;
        m_Centre = centre;
    }
    void ClearCentre() {
        m_UseCentre = false;
        m_Centre = vec2{};
    }
    bool IsUsingCentre() const { return m_UseCentre; }
    const vec2& GetCentre() const { return m_Centre; }

protected:
    // The arc's start angle and its angle sweep, wrapped once into -π..π.
    void GetArcAngles(float& start, float& sweep) const;

    bool m_UseCentre = false;
    vec2 m_Centre;
};

}  // namespace zk
