// Classes: CPlayFXAction, CStopFXAction, CCollapseFXAction
// The particle-effect actions' fields and firing.

#include "Core/Source/GameObjects/Actions/Animation/ParticleEffectActions.h"

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayFXAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CStopFXAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CCollapseFXAction, CActionLogic, 0)

bool CPlayFXAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlayFXAction> fields(type);
    fields.Field("Particle", &CPlayFXAction::m_Particle)
        .Description("Target ParticleEffect to be played by this action.");
    return true;
}

bool CPlayFXAction::DoFireAction() {
    std::shared_ptr<CParticleEffect2D> effect = m_Particle.lock();
    if (!effect) {
        ZK_LOG_ERROR(1, "Particle not set!");
        return false;
    }
    effect->Play();
    return true;
}

bool CStopFXAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStopFXAction> fields(type);
    fields.Field("Particle", &CStopFXAction::m_Particle)
        .Description("Select a ParticleEffect to be stopped by this action.");
    fields.Field("Stop only emitters", &CStopFXAction::m_StopOnlyEmitters)
        .Description(
            "When selected, only particle emitters will be stopped. Already generated particles will remain in the "
            "game until they expire.");
    return true;
}

bool CStopFXAction::DoFireAction() {
    std::shared_ptr<CParticleEffect2D> effect = m_Particle.lock();
    if (!effect) return false;
    if (m_StopOnlyEmitters)
        effect->StopEmitters();
    else
        effect->Stop();
    return true;
}

bool CCollapseFXAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCollapseFXAction;
    FieldTable<C> fields(type);
    fields.Field("Particle", &C::m_Particle).Description("Target ParticleEffect to collapse by this action.");
    fields.Field("Reference Point Object", &C::m_ReferencePointObject)
        .Description("Collapse effect center point (pivot position will be used)");
    fields.Field("Collapse Effect Duration", &C::m_CollapseEffectDuration).Description("Duration of effect (seconds)");
    fields.Field("Particle Lifetime To Set", &C::m_ParticleLifetimeToSet)
        .Description("Lifetime of particles to set (seconds)");
    return true;
}

bool CCollapseFXAction::DoFireAction() {
    std::shared_ptr<CParticleEffect2D> effect = m_Particle.lock();
    if (!effect) {
        ZK_LOG_ERROR(1, "Particle not set in action %s!", GetPath().c_str());
        return false;
    }
    std::shared_ptr<CHierarchyObject2D> reference = m_ReferencePointObject.lock();
    if (!reference) {
        ZK_LOG_ERROR(1, "Reference Point Object not set in action %s!", GetPath().c_str());
        return false;
    }
    if (!(m_CollapseEffectDuration > 0.0f) || !std::isfinite(m_CollapseEffectDuration)) {
        ZK_LOG_ERROR(1, "Collapse Effect Duration %f refused in action %s!",
                     static_cast<double>(m_CollapseEffectDuration), GetPath().c_str());
        return false;
    }
    effect->AttractTo(reference->GetPositionAbsolute(), m_CollapseEffectDuration, m_ParticleLifetimeToSet);
    return true;
}

}  // namespace zk
