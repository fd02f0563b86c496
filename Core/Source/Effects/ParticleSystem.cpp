#include "Core/Source/Effects/ParticleSystem.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CParticleSystem, CHierarchyRoot, kClassHierarchyRoot)

bool CParticleSystem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParticleSystem;
    FieldTable<C> fields(type);
    fields.Field("Particle effect mode", &C::m_ParticleEffectMode);
    return true;
}

}  // namespace zk
