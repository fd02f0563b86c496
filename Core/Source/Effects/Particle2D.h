#pragma once
// The particle object under an emitter: how particles live and how their
// colour, size, spin, gravity and damping follow curves over their life. It
// edits its emitter's descriptor. Each curve parameter keeps its curves in
// slots (4 for "Color", 2 for the vectors, 1 for "Rotation Speed"), shared
// with the descriptor; an empty slot is an empty pointer.

#include "Core/Source/Effects/EffectParamFields.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class ICurve;
struct SEmitter2DDesc;

class CParticle2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CParticle2D)
public:
    static constexpr int kCurveParamCount = 5;

    CParticle2D();

    virtual int GetCurveParamCount() const { return kCurveParamCount; }
    // "Color", "Size", "Rotation Speed", "Gravity", "Dump Force"; empty
    // beyond them.
    virtual std::string GetCurveParamName(int index) const;
    // The descriptor's curves of the named parameter; empty for another name
    // and without a descriptor.
    virtual std::vector<std::shared_ptr<ICurve>> GetCurves(const std::string& name) const;
    // Stores the curves into the descriptor's and this object's parameter of
    // that name, in slot order (surplus curves dropped, missing ones empty).
    virtual void SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves);
    // Fills every empty slot with a new curve holding one knot (0, 1).
    virtual void CreateMissingCurves();

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The parent emitter's descriptor; null without one.
    SEmitter2DDesc* GetDescriptor() const;
    void RefreshFromDescriptor();
    // Copies the fields into the descriptor; false without one.
    bool StoreIntoDescriptor();

private:
    static int IndexOf(const std::string& name);
    void CopyInto(SEmitter2DDesc& desc) const;
    void RaiseRevision() const;

    SEffectParamFields<color> m_Color;
    SEffectParamFields<vec2> m_Size;
    SEffectParamFields<float> m_RotationSpeed;
    SEffectParamFields<vec2> m_Gravity;
    SEffectParamFields<vec2> m_DumpForce;
    bool m_PerAxis = true;
    SEffectParamFields<float> m_LifeTime{1.0f, 1.0f, 1.0f};
    std::array<std::vector<std::shared_ptr<ICurve>>, kCurveParamCount> m_Curves;
    bool m_TakeParentName = false;
};

}  // namespace zk
