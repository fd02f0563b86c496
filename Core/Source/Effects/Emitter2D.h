#pragma once
// An emitter of a particle effect hierarchy: where and how fast particles are
// born and how they start out. It edits the descriptor at its index among the
// system's children. Emitters drive none of their values by curves: the
// curve operations answer nothing and take nothing.

#include "Core/Source/Effects/EffectParamFields.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class ICurve;
class CEffectInstance2D;
class CParticleSystem;
struct SEmitter2DDesc;

class CEmitter2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CEmitter2D)
public:
    CEmitter2D();

    virtual int GetCurveParamCount() const { return 0; }
    virtual std::string GetCurveParamName(int index) const;
    virtual std::vector<std::shared_ptr<ICurve>> GetCurves(const std::string& name) const;
    virtual void SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves);
    virtual void CreateMissingCurves() {}

    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    bool Rename(const std::string& name) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The descriptor at this emitter's index in its system's description;
    // null when the parent is no system or the description is gone.
    SEmitter2DDesc* GetDescriptor();
    // The description that holds the descriptor, for raising its revision.
    std::shared_ptr<CEffectInstance2D> GetEffectInstance();
    void RefreshFromDescriptor();
    // Copies the fields into the descriptor; false without one.
    bool StoreIntoDescriptor();
    const std::string& GetTexture() const { return m_Texture; }

private:
    void CopyInto(SEmitter2DDesc& desc) const;

    vec2 m_Position;
    float m_Rotation = 0.0f;
    int32_t m_MaxParticles = 100;
    float m_StartOffset = 0.0f;
    float m_ParticleFrequency = 10.0f;
    std::string m_Texture;
    float m_Duration = 1.0f;
    bool m_WorldSpace = false;
    uint32_t m_InitialDirectionType = 0;
    SEffectParamFields<float> m_InitialSpeed{1.0f, 1.0f, 1.0f};
    SEffectParamFields<float> m_InertiaPercent;
    SEffectParamFields<float> m_InitialDirection;
    uint32_t m_Shape = 0;
    vec2 m_FieldSize{20.0f, 20.0f};
    bool m_EmitOnEdge = true;
    bool m_ExplodeOnStart = false;
    uint32_t m_AlphaBlendMode = 1;
};

}  // namespace zk
