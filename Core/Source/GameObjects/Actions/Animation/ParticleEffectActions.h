#pragma once
// Classes: CPlayFXAction, CStopFXAction, CCollapseFXAction
// The particle-effect actions: play an effect, stop it (or only its
// emitters, so the particles already out live their lives) and pull its live
// particles together at the pivot of a reference object.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHierarchyObject2D;
class CParticleEffect2D;

class CPlayFXAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayFXAction)

public:
    CPlayFXAction() = default;

    reference_ptr<CParticleEffect2D> m_Particle;  // "Particle"

protected:
    // Plays the effect; an effect that does not resolve is logged.
    bool DoFireAction() override;
};

class CStopFXAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopFXAction)

public:
    CStopFXAction() = default;

    reference_ptr<CParticleEffect2D> m_Particle;  // "Particle"
    bool m_StopOnlyEmitters = false;              // "Stop only emitters"

protected:
    bool DoFireAction() override;
};

class CCollapseFXAction : public CActionLogic {
    ZK_RTTI_CLASS(CCollapseFXAction)

public:
    CCollapseFXAction() = default;

    reference_ptr<CParticleEffect2D> m_Particle;               // "Particle"
    reference_ptr<CHierarchyObject2D> m_ReferencePointObject;  // "Reference Point Object"
    float m_CollapseEffectDuration = 1.0f;                     // "Collapse Effect Duration"
    float m_ParticleLifetimeToSet = 1.0f;                      // "Particle Lifetime To Set"

protected:
    // Every live particle gets the lifetime and a pull that brings it to the
    // reference object's pivot after the duration. A duration that is not
    // above zero is refused: the pull divides by its square.
    bool DoFireAction() override;
};

}  // namespace zk
