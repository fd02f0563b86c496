#pragma once
// Classes: CCurveMultiFlight, CCurveScenarioMultiFlight
//
// CCurveMultiFlight gives the multi-flight its motion: the reference points
// become a path of cubic Hermite segments (from control points that the
// subclasses build), sampled once per rebuild into a time table at a fixed
// speed and followed frame by frame, with a start delay, waits inside
// points, events at the start and the end of the movement and per-point
// hooks. Reference objects ahead of the flight that move rebuild the path;
// the flight keeps its time and follows the new path from there.
//
// CCurveScenarioMultiFlight flies from point to point, can ease each leg,
// waits inside each intermediate point and scrubs editor scenarios for
// every phase of the trip.

#include "Core/Source/Objects/MultiFlight.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace zk {

class CScenario;

// One control point of the path, in the order of travel.
struct SCurveControlPoint {
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kArrival = 1;    // arrival at a reference point
    static constexpr int32_t kDeparture = 2;  // departure from a reference point
    vec2 position;
    vec2 tangent;
    int32_t kind = kPlain;
};

// One entry of the sampled path: the point reached after `time` seconds of
// movement.
struct SCurvePathSample {
    float time = 0.0f;
    vec2 point;
};

class CCurveMultiFlight : public CMultiFlight {
    ZK_RTTI_CLASS(CCurveMultiFlight)

public:
    // A broken chord (huge or not finite) never asks for more samples per
    // segment than this.
    static constexpr uint32_t kMaxSamplesPerSegment = 10000;

    CCurveMultiFlight() = default;
    ~CCurveMultiFlight() override;

    // --- Operations added by the class ---
    // "OnStartTime" actions (the circle flight also starts its effects).
    virtual void FireOnStartTime();
    // "OnEndTime" actions.
    virtual void FireOnEndTime();
    // The arrival and departure counts just passed.
    virtual void OnReferencePointReached(uint32_t arrivalCount) { (void)arrivalCount; }
    virtual void OnReferencePointLeft(uint32_t departureCount) { (void)departureCount; }
    // Fills the empty vector; nothing here, so the plain class has no path.
    virtual void BuildControlPoints(std::vector<SCurveControlPoint>& out) { (void)out; }
    // Eases the times of one leg in place; false keeps them.
    virtual bool RetimeSamples(std::vector<float>& times) {
        (void)times;
        return false;
    }

    // --- Overrides of the multi-flight ---
    // Always scene coordinates, whatever "Use local coordinates" says.
    int32_t GetCoordinateMode() override { return 0; }
    bool UpdateFlight(float timeStep) override;
    void OnPlayStarted() override;
    // The path rebuild; only points not yet reached make one.
    void OnReferencePointsChanged(int32_t count) override;

    // The sampled path, ascending by time, equal times merged.
    std::vector<SCurvePathSample> GetPathSamples() const;
    size_t GetPathSampleCount() const { return m_Path.size(); }
    const std::vector<float>& GetArrivalTimes() const { return m_ArrivalTimes; }
    const std::vector<float>& GetDepartureTimes() const { return m_DepartureTimes; }
    float GetProgress() const { return m_Progress; }
    float GetStartTime() const { return m_StartTime; }
    float GetEndTime() const { return m_EndTime; }
    float GetMovementSpeed() const { return m_MovementSpeed; }
    // The last time of the path; 0 for an empty path.
    float GetPathDuration() const { return m_Path.empty() ? 0.0f : m_Path.rbegin()->first; }
    bool IsWaiting() const { return m_WaitDuration > m_WaitElapsed; }

protected:
    // The path entry for the time: an equal time replaces the entry.
    void InsertPathSample(float time, const vec2& point);
    // Samples one Hermite segment onto the path; length grows by the
    // distance travelled.
    void SamplePathSegment(const SCurveControlPoint& from, const SCurveControlPoint& to, double timeScale,
                           double& length, vec2& previous);
    // Hands each leg's samples to RetimeSamples.
    void RetimeLegs();
    // The first path entry whose time is not below the time (end when none).
    std::map<float, vec2>::const_iterator FindPathSample(float time) const { return m_Path.lower_bound(time); }

    float m_MovementSpeed = 650.0f;  // "Movement Speed"
    float m_StartTime = 0.0f;        // "Start Time"
    float m_EndTime = 0.0f;          // "End Time"

    float m_Progress = 0.0f;
    float m_WaitElapsed = 0.0f;
    float m_WaitDuration = 0.0f;
    float m_StartDelay = 0.0f;
    uint32_t m_ArrivalIndex = 0;
    uint32_t m_DepartureIndex = 0;
    bool m_MovementStarted = false;
    bool m_EndTimeFired = false;
    // Time to point. A sorted vector searched with std::lower_bound was
    // measured against it (MultiFlightBench): no clear gain for paths of a
    // few hundred samples, so the ordered map stays.
    std::map<float, vec2> m_Path;
    std::vector<float> m_ArrivalTimes;
    std::vector<float> m_DepartureTimes;
};

class CCurveScenarioMultiFlight : public CCurveMultiFlight {
    ZK_RTTI_CLASS(CCurveScenarioMultiFlight)

public:
    CCurveScenarioMultiFlight() = default;
    ~CCurveScenarioMultiFlight() override;

    void BuildControlPoints(std::vector<SCurveControlPoint>& out) override;
    void OnReferencePointReached(uint32_t arrivalCount) override;
    // "Smooth Move": the leg's times as a smoothstep of its duration.
    bool RetimeSamples(std::vector<float>& times) override;
    void Update(float timeStep) override;

    // The inverse of 3u² − 2u³ through its table of 21 values.
    static float InverseSmoothstep(float u);

protected:
    // At most one scenario phase per step.
    void DriveScenarios();
    // The scenario at the fraction of its duration, its tracks applied.
    static void ScrubScenario(const reference_ptr<CScenario>& scenario, float fraction);
    float LegFraction() const;

    bool m_SmoothMove = true;                               // "Smooth Move"
    float m_ExitDeviationAngle = 0.5f;                      // "Exit Deviation Angle"
    float m_EntryDeviationAngle = -0.5f;                    // "Entry Deviation Angle"
    float m_TangentMultiplier = 1.3f;                       // "Tangent Multiplier"
    float m_ReferencePointWaitDuration = 0.5f;              // "Reference Point Wait Duration"
    reference_ptr<CScenario> m_Starting;                    // "Starting"
    reference_ptr<CScenario> m_Ending;                      // "Ending"
    std::vector<reference_ptr<CScenario>> m_FlyingBetween;  // "Flying Between Points"
    std::vector<reference_ptr<CScenario>> m_InsidePoints;   // "Inside Points"
};

}  // namespace zk
