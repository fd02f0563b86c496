#pragma once
// A scene object that plays a 2D particle effect: it takes the shared
// description of its "Effect File" from the effect registry, keeps its own
// playback state, steps it every frame and hands each emitter's particles to
// one renderer particle emitter. It fires "OnPlay", "OnStop" and "OnLoop".

#include "Core/Source/Effects/EffectTypes.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CEffectInstance2D;
class IGfxParticleEmitter2D;

class CParticleEffect2D : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CParticleEffect2D)
public:
    // Bits of the flag word.
    static constexpr uint32_t kLoopedBit = 0x100;
    static constexpr uint32_t kAutostartBit = 0x200;
    static constexpr uint32_t kAutostartOnceBit = 0x400;
    static constexpr uint32_t kOffsetStartBit = 0x800;
    static constexpr uint32_t kOnTopBit = 0x1000;
    static constexpr uint32_t kAutoDeleteBit = 0x2000;
    static constexpr uint32_t kPlayingBit = 0x4000;

    CParticleEffect2D();

    virtual void Play();
    virtual void Stop();
    virtual void StopEmitters();
    virtual void StartEmitters();
    // Pulls the live particles to the scene point over time seconds, each
    // living age seconds more; emission stops.
    virtual void AttractTo(const vec2& point, float time, float age);
    virtual void SetAutoDelete(bool on);
    virtual void SetLooped(bool on);
    virtual bool IsEmitting() const;
    virtual bool HasLiveParticles() const { return m_State.alive; }

    bool IsFinite() const;
    void SetEffectFile(const std::string& name);
    std::string GetEffectFile() const { return m_EffectFile; }
    void SetGenerationHitMap(const std::string& name) { m_State.generationHitMap = name; }
    std::string GetGenerationHitMap() const { return m_State.generationHitMap; }
    void SetGenerationHitMapSize(vec2 size) { m_State.generationSize = size; }
    vec2 GetGenerationHitMapSize() const { return m_State.generationSize; }

    bool IsPlaying() const { return (m_BoolFields & kPlayingBit) != 0; }
    bool IsLooped() const { return (m_BoolFields & kLoopedBit) != 0; }
    const std::shared_ptr<CEffectInstance2D>& GetEffectInstance() const { return m_Description; }
    const SEffectState2D& GetState() const { return m_State; }
    const std::vector<std::shared_ptr<IGfxParticleEmitter2D>>& GetEmitterGfx() const { return m_EmitterGfx; }
    const matrix4& GetWorldMatrix();

    void Update(float timeStep) override;
    void EnterLocation() override;
    void OnLoad() override;
    void OnCreate(bool loading) override;
    void Uninitialize() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    bool Validate(const HierarchyObjectPtr& object) override;
    bool HitTestBounds(const vec2& point) override;
    void UpdateGfxGeometry() override;

private:
    static void DeclareBindings(const ClassTypeInfoPtr& type);
    void LoadEffect();
    void Restart();
    void SyncEmitterGfx(bool rebuild);
    bool CreateMissingGfx();
    bool WaitsToFinish() const;
    void FireEvent(const char* name);

    float m_TimeMultiplier = 1.0f;
    std::string m_EffectFile;
    std::shared_ptr<CEffectInstance2D> m_Description;
    SEffectState2D m_State;
    std::vector<std::shared_ptr<IGfxParticleEmitter2D>> m_EmitterGfx;
    matrix4 m_WorldMatrix;
};

}  // namespace zk
