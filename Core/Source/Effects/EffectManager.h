#pragma once
// The registry of 2D effect descriptions, cached by effect name. This form
// knows what resource listing needs: each description's emitters and their
// textures. Effects without a compiled effect file are read from their
// effect hierarchy (the root's LoadParticleEffect).

#include "Core/Source/Services/RootLink.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zk {

class CEffectInstance2D {
public:
    size_t GetEmitterCount() const { return m_EmitterTextures.size(); }
    // The emitter's texture; empty beyond the emitters.
    std::string GetEmitterTexture(size_t index) const;
    void AddEmitter(const std::string& texture) { m_EmitterTextures.push_back(texture); }

private:
    std::vector<std::string> m_EmitterTextures;
};

class IRootParticleEffects;

// The engine root owns its registry and publishes it in the service table.
class CEffectManager {
public:
    // root: where effect hierarchies are read (none: nothing is read).
    explicit CEffectManager(TRootLink<IRootParticleEffects> root) : m_Root(std::move(root)) {}
    // The registry the engine root published; empty without one.
    static std::shared_ptr<CEffectManager> GetInstance();

    // The cached description of the effect; with load set, read on a miss
    // (empty when it cannot be read), else a new empty one.
    std::shared_ptr<CEffectInstance2D> GetEffectInstance2D(const std::string& path, bool load);

private:
    TRootLink<IRootParticleEffects> m_Root;
    std::mutex m_Lock;
    std::map<std::string, std::shared_ptr<CEffectInstance2D>> m_Effects;
};

}  // namespace zk
