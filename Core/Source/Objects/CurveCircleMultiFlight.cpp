// The circle multi-flight: the loops' control points and the effect
// choreography (trail swap, glow pulse, mid-point copies).

#include "Core/Source/Objects/CurveCircleMultiFlight.h"

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CCurveCircleMultiFlight, CCurveMultiFlight, 0)

namespace {

constexpr float kCirclePi = std::numbers::pi_v<float>;
constexpr float kCircleTwoPi = 2.0f * kCirclePi;
constexpr float kCircleHalfPi = 0.5f * kCirclePi;
// The smallest tangent half-angle: one degree.
constexpr float kCircleMinHalfAngle = 0.017453292f;
// The tangent length of a Hermite segment spanning a quarter circle, per
// unit of radius: 4 (√2 − 1).
constexpr float kCircleQuarterTangent = 1.6568542f;

float CircleWrap(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    while (angle < 0.0f) angle += kCircleTwoPi;
    return std::fmod(angle, kCircleTwoPi);
}

float CircleLength(const vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

vec2 CircleTurn(const vec2& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return vec2{v.x * c - v.y * s, v.y * c + v.x * s};
}

vec2 CircleScaled(const vec2& v, float factor) { return vec2{v.x * factor, v.y * factor}; }

using SCircle = CCurveCircleMultiFlight::SCircle;

vec2 CirclePoint(const SCircle& circle, float angle) {
    return vec2{circle.centre.x - circle.radius * std::sin(angle), circle.centre.y + circle.radius * std::cos(angle)};
}

vec2 CircleTangent(const SCircle& circle, float angle) {
    return vec2{-circle.direction * std::cos(angle), -circle.direction * std::sin(angle)};
}

SCurveControlPoint CircleControl(const vec2& position, const vec2& tangent, int32_t kind) {
    SCurveControlPoint point;
    point.position = position;
    point.tangent = tangent;
    point.kind = kind;
    return point;
}

}  // namespace

CCurveCircleMultiFlight::~CCurveCircleMultiFlight() = default;

bool CCurveCircleMultiFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCurveCircleMultiFlight;
    FieldTable<C> fields(type);
    fields.Field("Middle Circle Radius", &C::m_MiddleCircleRadius).Description("Radius of middle circles");
    fields.Field("Last Circle Radius", &C::m_LastCircleRadius).Description("Radius of last circles");
    fields.Field("Deviation Angle", &C::m_DeviationAngle).Description("Deviation angle of lines between circles");
    fields.Field("Tangent Multiplier", &C::m_TangentMultiplier).Description("Multiplier of tangents between circles");
    // The three times share one description in the editor.
    fields.Field("Glow Time", &C::m_GlowTime).Description("Time after OnStart to call OnStartTime event");
    fields.Field("Glow Delay", &C::m_GlowDelay).Description("Time after OnStart to call OnStartTime event");
    fields.Field("Mid Point FX Delay", &C::m_MidPointFxDelay)
        .Description("Time after OnStart to call OnStartTime event");
    fields.Field("Main FX", &C::m_MainFx).Description("Particle launched after OnStartTime");
    fields.Field("Marker FX", &C::m_MarkerFx).Description("Particle to exchange Main Particle after entering marker");
    fields.Field("Glow FX", &C::m_GlowFx).Description("Particle faded in after reaching reference point");
    fields.Field("Mid Point FX", &C::m_MidPointFx)
        .Description("Particle launched after reaching not last reference point");
    return true;
}

std::vector<SCircle> CCurveCircleMultiFlight::BuildCircles(vec2& startDirection) const {
    const std::vector<vec2>& p = m_ReferencePoints;
    std::vector<SCircle> circles;
    startDirection = vec2{0.0f, 0.0f};
    if (p.size() < 2) return circles;
    for (size_t i = 1; i < p.size(); ++i) {
        const bool middle = i + 1 < p.size();
        const float previousDirection = circles.empty() ? 1.0f : circles.back().direction;
        const vec2 d{p[i - 1].x - p[i].x, p[i - 1].y - p[i].y};
        const float distance = CircleLength(d);
        const float aPrev = std::atan2(d.y, d.x);
        float half = kCircleMinHalfAngle;
        if (distance > m_MiddleCircleRadius)
            half = std::max(std::asin(m_MiddleCircleRadius / distance), kCircleMinHalfAngle);
        float turn = previousDirection * -kCircleTwoPi;
        float aNext = 0.0f;
        if (middle) {
            const vec2 e{p[i + 1].x - p[i].x, p[i + 1].y - p[i].y};
            aNext = std::atan2(e.y, e.x);
            turn = std::fmod(aNext - aPrev + kCircleTwoPi, kCircleTwoPi);
        }
        SCircle circle;
        circle.centre = p[i];
        circle.radius = middle ? m_MiddleCircleRadius : m_LastCircleRadius;
        if (turn >= kCirclePi) {
            circle.direction = 1.0f;
            circle.entry = CircleWrap(aPrev - half);
            circle.exit = CircleWrap(aNext + kCirclePi);
        } else {
            circle.direction = -1.0f;
            circle.entry = CircleWrap(aPrev + half + kCirclePi);
            circle.exit = CircleWrap(aNext);
        }
        if (!middle) circle.exit = circle.entry;
        circles.push_back(circle);
    }
    for (size_t j = 0; j < circles.size(); ++j) {
        const float delta = circles[j].direction * m_DeviationAngle;
        if (j == 0) {
            const vec2 toEntry{CirclePoint(circles[0], circles[0].entry).x - p[0].x,
                               CirclePoint(circles[0], circles[0].entry).y - p[0].y};
            const float length = CircleLength(toEntry);
            const vec2 unit = length > 0.0f ? CircleScaled(toEntry, 1.0f / length) : vec2{0.0f, 0.0f};
            startDirection = CircleTurn(unit, delta);
            circles[0].entry -= delta;
        } else {
            circles[j].entry -= delta;
            circles[j - 1].exit += delta;
            if (j + 1 == circles.size()) circles[j].exit = circles[j].entry;
        }
    }
    return circles;
}

void CCurveCircleMultiFlight::BuildControlPoints(std::vector<SCurveControlPoint>& out) {
    vec2 startDirection;
    const std::vector<SCircle> circles = BuildCircles(startDirection);
    for (size_t j = 0; j < circles.size(); ++j) {
        const SCircle& c = circles[j];
        const float k = kCircleQuarterTangent * c.radius;
        const vec2 s = j == 0 ? m_ReferencePoints[0] : CirclePoint(circles[j - 1], circles[j - 1].exit);
        const vec2 ts = j == 0 ? startDirection : CircleTangent(circles[j - 1], circles[j - 1].exit);
        const vec2 e = CirclePoint(c, c.entry);
        const float l = CircleLength(vec2{e.x - s.x, e.y - s.y});
        const vec2 te = CircleTangent(c, c.entry);
        out.push_back(CircleControl(s, CircleScaled(ts, m_TangentMultiplier * l), SCurveControlPoint::kPlain));
        out.push_back(CircleControl(e, CircleScaled(te, m_TangentMultiplier * l), SCurveControlPoint::kPlain));
        out.push_back(CircleControl(e, CircleScaled(te, k), SCurveControlPoint::kArrival));
        for (float quarter : {1.0f, 2.0f, 3.0f}) {
            const float a = c.entry + c.direction * quarter * kCircleHalfPi;
            out.push_back(
                CircleControl(CirclePoint(c, a), CircleScaled(CircleTangent(c, a), k), SCurveControlPoint::kPlain));
        }
        out.push_back(CircleControl(e, CircleScaled(te, k), SCurveControlPoint::kPlain));
        const float sweep = CircleWrap((c.exit - c.entry) * c.direction);
        if (sweep > kCircleHalfPi) {
            const float m = c.entry + c.direction * sweep / 2.0f;
            out.push_back(CircleControl(CirclePoint(c, m),
                                        CircleScaled(CircleTangent(c, m), k * (sweep / 2.0f) / kCircleHalfPi),
                                        SCurveControlPoint::kPlain));
        }
        out.push_back(CircleControl(CirclePoint(c, c.exit), CircleScaled(CircleTangent(c, c.exit), k),
                                    SCurveControlPoint::kDeparture));
    }
}

float CCurveCircleMultiFlight::Pop(float e) {
    return (std::sin((2.5f * e * e * e + 0.2f) * kCirclePi * e) * std::pow(1.0f - e, 2.2f) + e) *
           (1.2f * (1.0f - e) + 1.0f);
}

float CCurveCircleMultiFlight::GlowAlpha(float e) {
    return e < 1.0f ? Pop(e) : 1.0f - std::cos((2.0f - e) * kCircleHalfPi);
}

void CCurveCircleMultiFlight::StartWithLayer(CParticleEffect2D& effect, bool resume) {
    if (resume)
        effect.StartEmitters();
    else
        effect.Play();
    effect.SetTreeRenderLayer(GetRenderLayer());
}

void CCurveCircleMultiFlight::SetGlowAlpha(float alpha) {
    if (const std::shared_ptr<CParticleEffect2D> glow = m_GlowFx.lock()) glow->SetAlpha(alpha);
}

void CCurveCircleMultiFlight::FireOnStartTime() {
    CCurveMultiFlight::FireOnStartTime();
    if (const std::shared_ptr<CParticleEffect2D> main = m_MainFx.lock()) StartWithLayer(*main, false);
    if (const std::shared_ptr<CParticleEffect2D> glow = m_GlowFx.lock()) {
        glow->SetAlpha(0.0f);
        StartWithLayer(*glow, false);
    }
}

void CCurveCircleMultiFlight::OnReferencePointReached(uint32_t arrivalCount) {
    m_GlowActive = true;
    m_GlowElapsed = 0.0f;
    if (static_cast<size_t>(arrivalCount) + 1 < m_ReferencePoints.size()) m_MidPointTimer = m_MidPointFxDelay;
    const std::shared_ptr<CParticleEffect2D> marker = m_MarkerFx.lock();
    if (!marker) return;
    if (const std::shared_ptr<CParticleEffect2D> main = m_MainFx.lock()) main->StopEmitters();
    StartWithLayer(*marker, true);
}

void CCurveCircleMultiFlight::OnReferencePointLeft(uint32_t) {
    m_GlowActive = false;
    m_GlowElapsed = 0.0f;
    if (const std::shared_ptr<CParticleEffect2D> glow = m_GlowFx.lock()) {
        glow->SetAlpha(0.0f);
        glow->Stop();
        StartWithLayer(*glow, false);
        glow->SetAlpha(0.0f);
    }
    const std::shared_ptr<CParticleEffect2D> marker = m_MarkerFx.lock();
    if (!marker) return;
    if (const std::shared_ptr<CParticleEffect2D> main = m_MainFx.lock()) StartWithLayer(*main, true);
    marker->StopEmitters();
}

void CCurveCircleMultiFlight::OnFlightEnded() {
    CCurveMultiFlight::OnFlightEnded();
    for (const reference_ptr<CParticleEffect2D>* fx : {&m_MainFx, &m_MarkerFx, &m_GlowFx})
        if (const std::shared_ptr<CParticleEffect2D> effect = fx->lock()) effect->StopEmitters();
}

bool CCurveCircleMultiFlight::CanBeRemoved() {
    if (!CCurveMultiFlight::CanBeRemoved()) return false;
    for (const reference_ptr<CParticleEffect2D>* fx : {&m_MainFx, &m_MarkerFx})
        if (const std::shared_ptr<CParticleEffect2D> effect = fx->lock(); effect && effect->IsPlaying()) return false;
    for (const reference_ptr<CParticleEffect2D>& copy : m_MidPointEffects)
        if (const std::shared_ptr<CParticleEffect2D> effect = copy.lock(); effect && effect->IsPlaying()) return false;
    return true;
}

void CCurveCircleMultiFlight::UpdateGlow(float timeStep) {
    if (!m_GlowActive) return;
    m_GlowElapsed += timeStep;
    if (m_GlowElapsed < m_GlowDelay) return;
    if (m_GlowElapsed < m_GlowDelay + m_GlowTime) {
        SetGlowAlpha(GlowAlpha((m_GlowElapsed - m_GlowDelay) * 2.0f / m_GlowTime));
        return;
    }
    m_GlowActive = false;
    m_GlowElapsed = 0.0f;
    SetGlowAlpha(0.0f);
}

void CCurveCircleMultiFlight::UpdateMidPointEffect(float timeStep) {
    if (m_MidPointTimer < 0.0f) return;
    m_MidPointTimer -= timeStep;
    if (m_MidPointTimer >= 0.0f) return;
    m_MidPointTimer = -1.0f;
    const std::shared_ptr<CParticleEffect2D> source = m_MidPointFx.lock();
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!source || !hierarchy) return;
    CHierarchyObject* copied =
        CHierarchyObject::From(hierarchy->CloneObject(source->GetObjectSelf(), source->GetParent()));
    const std::shared_ptr<CParticleEffect2D> copy =
        copied ? rtti_pointer_cast<CParticleEffect2D>(copied->GetSelf()) : nullptr;
    if (!copy) return;
    StartWithLayer(*copy, false);
    PinObject(static_cast<int32_t>(m_ArrivalIndex), copy);
    // Placed at once, so the copy never shows where the template stands.
    if (m_ArrivalIndex < m_ReferencePoints.size()) PlaceObject(*copy, m_ReferencePoints[m_ArrivalIndex]);
    m_MidPointEffects.emplace_back(copy);
}

void CCurveCircleMultiFlight::Update(float timeStep) {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CCurveMultiFlight::Update(timeStep);
    UpdateGlow(timeStep);
    UpdateMidPointEffect(timeStep);
}

}  // namespace zk
