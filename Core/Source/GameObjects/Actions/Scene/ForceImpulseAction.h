#pragma once
// CForceImpulseAction: pushes a physics object with an impulse of a fixed
// or random size along a fixed or random direction.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPhysicsObject2D;

class CForceImpulseAction : public CActionLogic {
    ZK_RTTI_CLASS(CForceImpulseAction)

public:
    CForceImpulseAction() = default;

    // The impulse one firing gives: draws from the engine's random source
    // when a randomisation is on (the size first, then the direction).
    vec2 ComputeImpulse() const;

    reference_ptr<CPhysicsObject2D> m_Target;  // "Target"
    bool m_RandomizeValue = false;             // "Randomize value"
    float m_MinValue = 10000.0f;               // "Min value"
    float m_MaxValue = 100000.0f;              // "Max value"
    float m_Value = 100000.0f;                 // "Value"
    bool m_RandomizeDirection = false;         // "Randomize direction"
    vec2 m_Direction{0.0f, 0.0f};              // "Direction"

protected:
    // False when "Target" does not resolve. A zero direction gives a zero
    // impulse, which is still applied and logged.
    bool DoFireAction() override;
};

}  // namespace zk
