#pragma once
// The particle object under an emitter: how particles start out and how
// their colour, size, spin, gravity and damping follow curves over their
// life. Each curve parameter keeps its curves in slots (4 for "Color", 2 for
// the vectors, 1 for "Rotation Speed"); an empty slot is an empty pointer.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {

template <class T>
struct SParticleCurveParam {
    T value{};
    T min{};
    T max{};
    bool useCurve = false;
    bool useRandom = false;
    bool proportionalRandom = false;
};

class CParticle2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CParticle2D)
public:
    static constexpr int kCurveParamCount = 5;

    CParticle2D();

    virtual int GetCurveParamCount() const { return kCurveParamCount; }
    // "Color", "Size", "Rotation Speed", "Gravity", "Dump Force"; empty
    // beyond them.
    virtual std::string GetCurveParamName(int index) const;
    // The slots of the named parameter; empty for another name.
    virtual std::vector<std::shared_ptr<ICurve>> GetCurves(const std::string& name) const;
    // Stores the curves into the parameter's slots in order (surplus curves
    // are dropped, missing ones leave empty slots); another name does nothing.
    virtual void SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves);
    // Fills every empty slot with a new curve holding one knot (0, 1).
    virtual void CreateMissingCurves();

private:
    int IndexOf(const std::string& name) const;

    SParticleCurveParam<color> m_Color;
    SParticleCurveParam<vec2> m_Size;
    SParticleCurveParam<float> m_RotationSpeed;
    SParticleCurveParam<vec2> m_Gravity;
    SParticleCurveParam<vec2> m_DumpForce;
    bool m_PerAxis = true;
    float m_LifeTimeValue = 1.0f;
    float m_LifeTimeMin = 1.0f;
    float m_LifeTimeMax = 1.0f;
    bool m_LifeTimeUseRandom = false;
    bool m_LifeTimeProportionalRandom = false;
    std::array<std::vector<std::shared_ptr<ICurve>>, kCurveParamCount> m_Curves;
};

}  // namespace zk
