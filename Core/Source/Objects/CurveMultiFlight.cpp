// Classes: CCurveMultiFlight, CCurveScenarioMultiFlight
//
// The curve multi-flights: the path rebuild (Hermite sampling at a fixed
// speed, per-leg retiming), the per-frame step along the path, and the
// scenario variant's control points, easing, waits and scenario scrubbing.

#include "Core/Source/Objects/CurveMultiFlight.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace zk {

ZK_RTTI_IMPLEMENT(CCurveMultiFlight, CMultiFlight, 4)
ZK_RTTI_IMPLEMENT(CCurveScenarioMultiFlight, CCurveMultiFlight, 0)

namespace {

// One sample per 20 units of chord.
constexpr float kCurveSamplesPerUnit = 0.05f;

bool CurvePointIsFinite(const SCurveControlPoint& point) {
    return std::isfinite(point.position.x) && std::isfinite(point.position.y) && std::isfinite(point.tangent.x) &&
           std::isfinite(point.tangent.y);
}

// In double: coordinates far out (1e30, say) would overflow a float square
// and make the whole path last for ever.
double CurveLength(const vec2& a, const vec2& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

vec2 CurveTurn(const vec2& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return vec2{v.x * c - v.y * s, v.y * c + v.x * s};
}

float CurveClamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

}  // namespace

// ---------------------------------------------------------------------------
// CCurveMultiFlight

CCurveMultiFlight::~CCurveMultiFlight() = default;

bool CCurveMultiFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCurveMultiFlight;
    FieldTable<C> fields(type);
    fields.Field("Movement Speed", &C::m_MovementSpeed).Description("Movement speed in px/s");
    fields.Field("Start Time", &C::m_StartTime).Description("Time after OnStart to call OnStartTime event");
    fields.Field("End Time", &C::m_EndTime).Description("Time before OnEnd to call OnEndTime event");
    fields.Category("Events");
    for (const char* event : {"OnStartTime", "OnEndTime"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

void CCurveMultiFlight::FireOnStartTime() { FireActions("OnStartTime"); }

void CCurveMultiFlight::FireOnEndTime() { FireActions("OnEndTime"); }

void CCurveMultiFlight::OnPlayStarted() {
    CMultiFlight::OnPlayStarted();
    m_StartDelay = m_StartTime;
}

void CCurveMultiFlight::InsertPathSample(float time, const vec2& point) { m_Path[time] = point; }

std::vector<SCurvePathSample> CCurveMultiFlight::GetPathSamples() const {
    std::vector<SCurvePathSample> samples;
    samples.reserve(m_Path.size());
    for (const auto& [time, point] : m_Path) samples.push_back(SCurvePathSample{time, point});
    return samples;
}

void CCurveMultiFlight::SamplePathSegment(const SCurveControlPoint& from, const SCurveControlPoint& to,
                                          double timeScale, double& length, vec2& previous) {
    const vec2 p0 = from.position;
    const vec2 p1 = to.position;
    const vec2 t0 = from.tangent;
    const vec2 t1 = to.tangent;
    const double chord = CurveLength(p0, p1);
    const double wanted = std::floor(chord * kCurveSamplesPerUnit) + 1.0;
    const uint32_t samples = static_cast<uint32_t>(std::min<double>(wanted, kMaxSamplesPerSegment));
    for (uint32_t j = 1; j <= samples; ++j) {
        const float s = static_cast<float>(j) / static_cast<float>(samples);
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        const float h01 = 3.0f * s2 - 2.0f * s3;
        const float h10 = s3 - 2.0f * s2 + s;
        const float h11 = s3 - s2;
        const vec2 p{h00 * p0.x + h01 * p1.x + h10 * t0.x + h11 * t1.x,
                     h00 * p0.y + h01 * p1.y + h10 * t0.y + h11 * t1.y};
        length += CurveLength(p, previous);
        InsertPathSample(static_cast<float>(length * timeScale), p);
        previous = p;
    }
}

void CCurveMultiFlight::OnReferencePointsChanged(int32_t count) {
    if (count <= 0 || static_cast<uint32_t>(count) <= m_ArrivalIndex) return;
    std::vector<SCurveControlPoint> points;
    BuildControlPoints(points);
    // Broken positions (a reference object far off or not a number) would
    // ask for endless samples: such control points are left out.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const SCurveControlPoint& point) { return !CurvePointIsFinite(point); }),
                 points.end());
    if (points.empty()) return;
    m_Path.clear();
    m_ArrivalTimes.clear();
    m_DepartureTimes.clear();
    const double timeScale = m_MovementSpeed > 0.0f ? 1.0 / m_MovementSpeed : 1.0;
    double length = 0.0;
    vec2 previous = points.front().position;
    InsertPathSample(0.0f, previous);
    for (size_t i = 1; i < points.size(); ++i) {
        SamplePathSegment(points[i - 1], points[i], timeScale, length, previous);
        const float time = static_cast<float>(length * timeScale);
        if (points[i].kind == SCurveControlPoint::kArrival) m_ArrivalTimes.push_back(time);
        if (points[i].kind == SCurveControlPoint::kDeparture) m_DepartureTimes.push_back(time);
    }
    RetimeLegs();
}

void CCurveMultiFlight::RetimeLegs() {
    std::vector<float> times;
    std::vector<vec2> points;
    for (size_t i = 0; i < m_ArrivalTimes.size(); ++i) {
        const float end = m_ArrivalTimes[i];
        const float begin = (i > 0 && i <= m_DepartureTimes.size()) ? m_DepartureTimes[i - 1] : 0.0f;
        if (!(end - begin > 0.0f)) continue;
        const auto first = m_Path.lower_bound(begin);
        const auto last = m_Path.lower_bound(end);
        if (first == last) continue;
        times.clear();
        points.clear();
        for (auto at = first; at != last; ++at) {
            times.push_back(at->first);
            points.push_back(at->second);
        }
        if (!RetimeSamples(times)) continue;
        // Take the leg's entries out and put them back under their new times.
        m_Path.erase(first, last);
        for (size_t k = 0; k < points.size(); ++k) m_Path[times[k]] = points[k];
    }
}

bool CCurveMultiFlight::UpdateFlight(float timeStep) {
    float dt = timeStep;
    if (m_WaitDuration > m_WaitElapsed) {
        m_WaitElapsed += dt;
        if (m_WaitElapsed < m_WaitDuration) return true;
        dt = m_WaitElapsed - m_WaitDuration;
        m_WaitElapsed = 0.0f;
        m_WaitDuration = 0.0f;
    }
    if (m_StartDelay > 0.0f) {
        m_StartDelay -= dt;
        if (m_StartDelay > 0.0f) return true;
        dt = -m_StartDelay;
        m_StartDelay = 0.0f;
    }
    if (!m_MovementStarted) {
        m_MovementStarted = true;
        FireOnStartTime();
    }
    m_Progress += dt;
    while (m_ArrivalIndex < m_ArrivalTimes.size() && m_Progress >= m_ArrivalTimes[m_ArrivalIndex])
        OnReferencePointReached(++m_ArrivalIndex);
    while (m_DepartureIndex < m_DepartureTimes.size() && m_Progress >= m_DepartureTimes[m_DepartureIndex])
        OnReferencePointLeft(++m_DepartureIndex);
    if (!m_EndTimeFired && !m_Path.empty() && m_EndTime + m_Progress > m_Path.rbegin()->first) {
        m_EndTimeFired = true;
        FireOnEndTime();
    }
    const auto at = FindPathSample(m_Progress);
    if (at == m_Path.cend()) {
        if (!m_ReferencePoints.empty()) PlaceObject(*this, m_ReferencePoints.back());
        return false;
    }
    const auto before = at == m_Path.cbegin() ? at : std::prev(at);
    const float span = at->first - before->first;
    const float t = span != 0.0f ? (m_Progress - before->first) / span : 0.0f;
    const vec2 position{before->second.x + (at->second.x - before->second.x) * t,
                        before->second.y + (at->second.y - before->second.y) * t};
    PlaceObject(*this, position);
    return true;
}

// ---------------------------------------------------------------------------
// CCurveScenarioMultiFlight

CCurveScenarioMultiFlight::~CCurveScenarioMultiFlight() = default;

bool CCurveScenarioMultiFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCurveScenarioMultiFlight;
    FieldTable<C> fields(type);
    fields.Field("Smooth Move", &C::m_SmoothMove)
        .Description("If true some smoothness will be applied to move between points.");
    fields.Field("Exit Deviation Angle", &C::m_ExitDeviationAngle)
        .Description("Deviation angle of lines between points");
    fields.Field("Entry Deviation Angle", &C::m_EntryDeviationAngle)
        .Description("Deviation angle of lines between points");
    fields.Field("Tangent Multiplier", &C::m_TangentMultiplier).Description("Multiplier of tangents between points");
    fields.Field("Reference Point Wait Duration", &C::m_ReferencePointWaitDuration)
        .Description("Time of delay inside point. Also time of Inside Points scenarios");
    fields.Field("Starting", &C::m_Starting)
        .Category("Scenarios")
        .Description("ScenarioEx used between OnStart and OnStartTime events");
    fields.Field("Ending", &C::m_Ending)
        .Category("Scenarios")
        .Description("ScenarioEx used between OnEndTime and OnEnd events");
    fields.Field("Flying Between Points", &C::m_FlyingBetween)
        .Category("Scenarios")
        .Description(
            "ScenarioEx's used when flying from n-th reference point. If count is less than actual point - no "
            "scenario will be used");
    fields.Field("Inside Points", &C::m_InsidePoints)
        .Category("Scenarios")
        .Description(
            "ScenarioEx's used when inside of n-th reference point. If count is less than actual point - no scenario "
            "will be used");
    return true;
}

void CCurveScenarioMultiFlight::BuildControlPoints(std::vector<SCurveControlPoint>& out) {
    const std::vector<vec2>& points = m_ReferencePoints;
    for (size_t k = 1; k < points.size(); ++k) {
        // The leg's chord, lengthened by the multiplier, leaves turned by the
        // exit angle and arrives turned by the entry angle.
        const vec2 chord{points[k].x - points[k - 1].x, points[k].y - points[k - 1].y};
        const vec2 base{chord.x * m_TangentMultiplier, chord.y * m_TangentMultiplier};
        SCurveControlPoint leave;
        leave.position = points[k - 1];
        leave.tangent = CurveTurn(base, m_ExitDeviationAngle);
        leave.kind = k == 1 ? SCurveControlPoint::kPlain : SCurveControlPoint::kDeparture;
        SCurveControlPoint arrive;
        arrive.position = points[k];
        arrive.tangent = CurveTurn(base, m_EntryDeviationAngle);
        arrive.kind = SCurveControlPoint::kArrival;
        out.push_back(leave);
        out.push_back(arrive);
    }
}

void CCurveScenarioMultiFlight::OnReferencePointReached(uint32_t arrivalCount) {
    if (static_cast<size_t>(arrivalCount) + 1 >= m_ReferencePoints.size()) return;
    m_WaitDuration = (m_WaitDuration - m_WaitElapsed) + m_ReferencePointWaitDuration;
    m_WaitElapsed = 0.0f;
}

float CCurveScenarioMultiFlight::InverseSmoothstep(float u) {
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    static const std::array<float, 21> table = [] {
        std::array<float, 21> values{};
        for (size_t k = 0; k < values.size(); ++k) {
            const float x = 0.05f * static_cast<float>(k);
            values[k] = 3.0f * x * x - 2.0f * x * x * x;
        }
        return values;
    }();
    for (size_t k = 1; k < table.size(); ++k) {
        if (table[k] >= u) return 0.05f * ((u - table[k - 1]) / (table[k] - table[k - 1]) + static_cast<float>(k - 1));
    }
    return 1.0f;
}

bool CCurveScenarioMultiFlight::RetimeSamples(std::vector<float>& times) {
    if (!m_SmoothMove || times.size() < 2 || times.back() < times.front()) return false;
    if (times.size() == 2) return true;
    const float a = times.front();
    const float span = times.back() - a;
    for (size_t i = 1; i + 1 < times.size(); ++i) times[i] = a + span * InverseSmoothstep((times[i] - a) / span);
    return true;
}

void CCurveScenarioMultiFlight::ScrubScenario(const reference_ptr<CScenario>& reference, float fraction) {
    const std::shared_ptr<CScenario> scenario = reference.lock();
    if (!scenario) return;
    const float time = CurveClamp01(fraction) * scenario->ComputeDuration();
    scenario->SetTime(time);
    scenario->ApplyTimeToTracks(time);
}

float CCurveScenarioMultiFlight::LegFraction() const {
    const float end = m_ArrivalIndex < m_ArrivalTimes.size() ? m_ArrivalTimes[m_ArrivalIndex] : 0.0f;
    const float begin = (m_DepartureIndex == 0 || m_DepartureIndex > m_DepartureTimes.size())
                            ? 0.0f
                            : m_DepartureTimes[m_DepartureIndex - 1];
    if (!(end - begin > 0.0f)) return 1.0f;
    return CurveClamp01((m_Progress - begin) / (end - begin));
}

void CCurveScenarioMultiFlight::DriveScenarios() {
    if (m_StartTime > 0.0f && !m_MovementStarted) {
        ScrubScenario(m_Starting, (m_StartTime - m_StartDelay) / m_StartTime);
        return;
    }
    if (m_WaitDuration > m_WaitElapsed) {
        if (m_ArrivalIndex >= 1 && m_ArrivalIndex <= m_InsidePoints.size()) {
            ScrubScenario(m_InsidePoints[m_ArrivalIndex - 1],
                          m_WaitDuration > 0.0f ? m_WaitElapsed / m_WaitDuration : 1.0f);
            return;
        }
    } else if (m_DepartureIndex < m_FlyingBetween.size()) {
        ScrubScenario(m_FlyingBetween[m_DepartureIndex], LegFraction());
        return;
    }
    if (m_EndTime > 0.0f && m_EndTimeFired) {
        const float last = GetPathDuration();
        ScrubScenario(m_Ending, (m_Progress - (last - m_EndTime)) / m_EndTime);
    }
}

void CCurveScenarioMultiFlight::Update(float timeStep) {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CCurveMultiFlight::Update(timeStep);
    if (m_Playing && !m_Finished) DriveScenarios();
}

}  // namespace zk
