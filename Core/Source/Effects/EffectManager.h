#pragma once
// A cached 2D particle effect description (its header, its emitters and the
// simulation that plays it on a state each effect object keeps), and the
// registry that caches descriptions by effect name, case-insensitively, so
// every object playing an effect shares one. Main thread only.

#include "Core/Source/Effects/EffectTypes.h"
#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHitMap;
class IStreamReader;

class CEffectInstance2D {
public:
    // What a shape-5 emitter places its particles by during one sub-step.
    struct SGeneration {
        vec2 size;
        std::string name;
        std::shared_ptr<CHitMap> map;
        bool looked = false;
    };

    CEffectInstance2D() = default;

    // --- Loading ---
    // 0 when every emitter record loaded (or there are none), 1 when none
    // did, 2 when some did.
    int Load(const std::shared_ptr<IStreamReader>& reader);
    // The header; version is 0 for a file without the marker. False when the
    // header is cut short.
    bool LoadHeader(const std::shared_ptr<IStreamReader>& reader, uint32_t& version);

    // --- Header and emitters ---
    float GetOffsetStartTime() const { return m_OffsetStartTime; }
    void SetOffsetStartTime(float seconds) { m_OffsetStartTime = seconds; }
    const vec2& GetGenerationSize() const { return m_GenerationSize; }
    void SetGenerationSize(const vec2& size) { m_GenerationSize = size; }
    const std::string& GetGenerationHitMap() const { return m_GenerationHitMap; }
    void SetGenerationHitMap(const std::string& name) { m_GenerationHitMap = name; }
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int32_t GetRevision() const { return m_Revision; }
    void RaiseRevision() { ++m_Revision; }

    size_t GetEmitterCount() const { return m_Emitters.size(); }
    // The descriptor at the index; out of range an empty default descriptor
    // (logged).
    const SEmitter2DDesc& GetEmitter(size_t index) const;
    // The descriptor to edit; null out of range.
    SEmitter2DDesc* FindEmitter(int64_t index);
    void AppendEmitter() { m_Emitters.emplace_back(); }
    // Replaces the emitter list by count default descriptors.
    void ResetEmitters(size_t count) { m_Emitters.assign(count, SEmitter2DDesc()); }
    void EraseEmitter(size_t index);
    // Moves the descriptor at from to to, raising the revision.
    void MoveEmitter(size_t from, size_t to);

    // --- Playback on a state ---
    bool IsFinite() const;
    // Advances the state; true when it rebuilt the emitter states.
    bool Step(SEffectState2D& state, const matrix4& world, float dt) const;
    void StepEmitters(SEffectState2D& state, const vec2& movement, const matrix4& world, float subStep,
                      float frameTime) const;
    void EmitParticles(const SEmitter2DDesc& emitter, SEmitter2DState& state, int count, SGeneration& generation,
                       const vec2& movement, const matrix4& world, float frameTime) const;
    void UpdateParticles(const SEmitter2DDesc& emitter, SEmitter2DState& state, float step) const;
    void ResetState(SEffectState2D& state, const matrix4& world) const;
    // Stops emission and pulls every live particle toward the target over
    // time seconds, each living age seconds more; a time of 0 or less is
    // refused.
    void AttractParticles(SEffectState2D& state, const vec2& worldTarget, const vec2& localTarget, float time,
                          float age) const;

private:
    int CountToEmit(const SEmitter2DDesc& emitter, SEmitter2DState& state, float t0, float t1, float subStep,
                    SGeneration& generation) const;

    float m_OffsetStartTime = 0.0f;
    vec2 m_GenerationSize;
    std::string m_GenerationHitMap;
    std::vector<SEmitter2DDesc> m_Emitters;
    std::string m_Name;
    int32_t m_Revision = 1;
};

class IRootParticleEffects;

// The engine root owns its registry and publishes it in the service table.
class CEffectManager {
public:
    // root: where effect hierarchies are read when no compiled file exists.
    explicit CEffectManager(TRootLink<IRootParticleEffects> root) : m_Root(std::move(root)) {}
    // The registry the engine root published; empty without one.
    static std::shared_ptr<CEffectManager> GetInstance();
    // The cache key of an effect name: the name up to its extension.
    static std::string KeyOf(const std::string& name);

    // The cached description of the effect. On a miss a new one is cached,
    // and with load set it is read from "<key>.zarneleffect", else from the
    // effect hierarchy of the name; a failed load is cached as empty and
    // never retried, unless no file system was there to read from.
    std::shared_ptr<CEffectInstance2D> GetEffectInstance2D(const std::string& name, bool load);

private:
    struct SNoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    int LoadInto(const std::shared_ptr<CEffectInstance2D>& description, const std::string& name);

    TRootLink<IRootParticleEffects> m_Root;
    std::map<std::string, std::shared_ptr<CEffectInstance2D>, SNoCase> m_Effects;
};

}  // namespace zk
