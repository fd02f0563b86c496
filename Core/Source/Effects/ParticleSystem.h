#pragma once
// The root object of a particle effect edited as a hierarchy: emitters are
// its children, each emitter holds one particle object. Its "Particle effect
// mode" tells whether the effect file carries the curves of its objects (1)
// or only the hierarchy (any other value).

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <cstdint>

namespace zk {

class CParticleSystem : public CHierarchyRoot {
    ZK_RTTI_CLASS(CParticleSystem)
public:
    CParticleSystem() = default;

    int32_t GetParticleEffectMode() const { return m_ParticleEffectMode; }

private:
    int32_t m_ParticleEffectMode = 1;
};

}  // namespace zk
