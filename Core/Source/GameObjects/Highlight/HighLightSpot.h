#pragma once
// CHighLightSpot: one lit square of an extended highlight. A plain child
// object of the highlight, never drawn itself: it names the widget it sits
// on, an offset from that widget's position and half the square's side.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CWidget;

class CHighLightSpot : public CHierarchyObject {
    ZK_RTTI_CLASS(CHighLightSpot)

public:
    // Where a spot without a target sits: the middle of the design screen.
    static constexpr float kDefaultCenterX = 512.0f;
    static constexpr float kDefaultCenterY = 384.0f;

    CHighLightSpot() noexcept = default;

    // The target's absolute position plus "Offset"; the middle of the design
    // screen while "Target" does not resolve.
    vec2 GetCenter() const;
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    reference_ptr<CWidget> m_Target;  // "Target"
    vec2 m_Offset{0.0f, 0.0f};        // "Offset"
    float m_Radius = 100.0f;          // "Radius": half the side, screen units
};

}  // namespace zk
