#pragma once
// CCurveCircleMultiFlight: the showy curve multi-flight. On its way through
// the reference points it loops once around every point after the first and
// leaves towards the next one along a tangent, while particle effects mark
// the trip: a main trail, a marker effect that replaces the trail while the
// flight circles a point, a glow that pops in and fades at each point, and
// a copy of a mid-point effect left behind at every intermediate point. The
// flight outlives its last particles.

#include "Core/Source/Objects/CurveMultiFlight.h"

#include <cstdint>
#include <vector>

namespace zk {

class CParticleEffect2D;

class CCurveCircleMultiFlight : public CCurveMultiFlight {
    ZK_RTTI_CLASS(CCurveCircleMultiFlight)

public:
    // One loop of the path: centred on a reference point, turning in its
    // direction (+1 or −1) from the entry to the exit angle.
    struct SCircle {
        vec2 centre;
        float direction = 1.0f;
        float radius = 0.0f;
        float entry = 0.0f;
        float exit = 0.0f;
    };

    CCurveCircleMultiFlight() = default;
    ~CCurveCircleMultiFlight() override;

    void BuildControlPoints(std::vector<SCurveControlPoint>& out) override;
    void FireOnStartTime() override;
    void OnReferencePointReached(uint32_t arrivalCount) override;
    void OnReferencePointLeft(uint32_t departureCount) override;
    void OnFlightEnded() override;
    bool CanBeRemoved() override;
    void Update(float timeStep) override;

    // The loops for the current reference points, deviation applied, and
    // the start direction of the first approach.
    std::vector<SCircle> BuildCircles(vec2& startDirection) const;
    // The glow's pop-in: overshoots above 1 around the middle, ends at 1.
    static float Pop(float e);
    // The glow alpha at e = 2 · (elapsed − delay) / "Glow Time".
    static float GlowAlpha(float e);

    bool IsGlowActive() const { return m_GlowActive; }
    const std::vector<reference_ptr<CParticleEffect2D>>& GetMidPointEffects() const { return m_MidPointEffects; }

protected:
    void UpdateGlow(float timeStep);
    void UpdateMidPointEffect(float timeStep);
    // Starts (or resumes) the effect with the flight's render layer.
    void StartWithLayer(CParticleEffect2D& effect, bool resume);
    void SetGlowAlpha(float alpha);

    float m_MiddleCircleRadius = 40.0f;             // "Middle Circle Radius"
    float m_LastCircleRadius = 60.0f;               // "Last Circle Radius"
    float m_DeviationAngle = 0.5f;                  // "Deviation Angle"
    float m_TangentMultiplier = 1.3f;               // "Tangent Multiplier"
    float m_GlowTime = 0.5f;                        // "Glow Time"
    float m_GlowDelay = 0.0f;                       // "Glow Delay"
    float m_MidPointFxDelay = 0.0f;                 // "Mid Point FX Delay"
    reference_ptr<CParticleEffect2D> m_MainFx;      // "Main FX"
    reference_ptr<CParticleEffect2D> m_MarkerFx;    // "Marker FX"
    reference_ptr<CParticleEffect2D> m_GlowFx;      // "Glow FX"
    reference_ptr<CParticleEffect2D> m_MidPointFx;  // "Mid Point FX"

    bool m_GlowActive = false;
    float m_GlowElapsed = 0.0f;
    float m_MidPointTimer = -1.0f;
    std::vector<reference_ptr<CParticleEffect2D>> m_MidPointEffects;
};

}  // namespace zk
