#pragma once
// CItemV2CurveFlight: the flight item widgets use: a Catmull-Rom curve from
// the start to the destination, bowing sideways (towards positive y of the
// parent's frame) and flattened until it stays inside the screen, walked
// with an arctangent ease while scale, rotation and size blend with a
// cosine ease.

#include "Core/Source/GameObjects/Items/ItemV2Flight.h"

#include <memory>

namespace zk {

class CItemV2CurveFlight : public CItemV2Flight {
    ZK_RTTI_CLASS(CItemV2CurveFlight)

public:
    CItemV2CurveFlight() = default;

    void Animate(float progress) override;
    // Follows the target's absolute position from then on.
    bool StartFlightToTarget(const std::shared_ptr<CItemV2Widget>& widget, float rotation, const vec2& scale,
                             const vec2& size, const std::shared_ptr<CHierarchyObject2D>& target) override;
    bool StartFlight(const std::shared_ptr<CItemV2Widget>& widget, float rotation, const vec2& scale, const vec2& size,
                     const vec2& position) override;
    float GetDistance() override { return m_Distance; }

    // The curve point at u (P1 at 0, P2 at 1).
    vec2 CurvePoint(float u) const;
    const vec2& GetStartPosition() const { return m_StartPos; }
    const vec2& GetDestPosition() const { return m_DestPos; }
    // P0..P3; an index outside 0..3 wraps into them.
    const vec2& GetControlPoint(int index) const { return m_Points[index & 3]; }
    const vec2& GetStartSize() const { return m_StartSize; }
    const vec2& GetDestSize() const { return m_DestSize; }

private:
    // Places P0 and P3 so that the curve bows towards positive y, flattening
    // the bulge while a sample leaves the screen box (the bottom and the
    // sides); the sampled length becomes "Distance" when it is not 0.
    void LayCurve(const vec2& nearCorner, const vec2& farCorner);

    vec2 m_StartScale{0.0f, 0.0f};                   // "Start Scale"
    vec2 m_DestScale{0.0f, 0.0f};                    // "Dest Scale"
    float m_StartRot = 0.0f;                         // "Start Rot"
    float m_DestRot = 0.0f;                          // "Dest Rot"
    float m_Distance = 0.0f;                         // "Distance"
    float m_SinusMultiplier = 1.0f;                  // "Sinus Multipler" (kept as stored; nothing reads it)
    vec2 m_StartPos{0.0f, 0.0f};                     // "Start Pos"
    vec2 m_DestPos{0.0f, 0.0f};                      // "Dest Pos"
    reference_ptr<CHierarchyObject2D> m_DestTarget;  // "Dest Target"

    vec2 m_Points[4]{};  // P0..P3
    vec2 m_StartSize{0.0f, 0.0f};
    vec2 m_DestSize{0.0f, 0.0f};
};

}  // namespace zk
