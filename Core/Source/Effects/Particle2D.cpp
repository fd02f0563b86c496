#include "Core/Source/Effects/Particle2D.h"

#include "Core/Source/Curves/CurveManager.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CParticle2D, CHierarchyObject, 0)

namespace {

constexpr const char* kCurveParamNames[CParticle2D::kCurveParamCount] = {"Color", "Size", "Rotation Speed", "Gravity",
                                                                         "Dump Force"};
constexpr size_t kCurveSlots[CParticle2D::kCurveParamCount] = {4, 2, 1, 2, 2};

// The parameter records sit inside the object, so their members are
// registered by the record's offset plus the member's own.
template <class C>
class ParamFieldTable : public FieldTable<C> {
public:
    using FieldTable<C>::FieldTable;

    template <class T, class B>
    void CurveParam(const char* group, SParticleCurveParam<T> B::*param, bool withCurve) {
        using P = SParticleCurveParam<T>;
        const uint16_t base = MemberOffsetIn<C>(param);
        At<T>(group, "Value", base + offsetof(P, value));
        At<T>(group, "Min", base + offsetof(P, min));
        At<T>(group, "Max", base + offsetof(P, max));
        if (withCurve) At<bool>(group, "Use Curve", base + offsetof(P, useCurve));
        At<bool>(group, "Use Random", base + offsetof(P, useRandom));
        At<bool>(group, "Proportional Random", base + offsetof(P, proportionalRandom));
    }

private:
    template <class T>
    void At(const char* group, const char* name, size_t offset) {
        this->Add(CreateField<T, 1>(group, name, static_cast<uint16_t>(offset), 0), 0);
    }
};

}  // namespace

CParticle2D::CParticle2D() {
    m_Size.value = m_Size.min = m_Size.max = vec2{10.0f, 10.0f};
    for (int i = 0; i < kCurveParamCount; ++i) m_Curves[i].resize(kCurveSlots[i]);
}

bool CParticle2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParticle2D;
    ParamFieldTable<C> fields(type);
    fields.CurveParam("Color", &C::m_Color, true);
    fields.CurveParam("Size", &C::m_Size, true);
    fields.CurveParam("Rotation Speed", &C::m_RotationSpeed, true);
    fields.CurveParam("Gravity", &C::m_Gravity, true);
    fields.CurveParam("Dump Force", &C::m_DumpForce, true);
    fields.Field("Dump Force", "Per Axis", &C::m_PerAxis);
    fields.Field("Life Time", "Value", &C::m_LifeTimeValue);
    fields.Field("Life Time", "Min", &C::m_LifeTimeMin);
    fields.Field("Life Time", "Max", &C::m_LifeTimeMax);
    fields.Field("Life Time", "Use Random", &C::m_LifeTimeUseRandom);
    fields.Field("Life Time", "Proportional Random", &C::m_LifeTimeProportionalRandom);
    return true;
}

int CParticle2D::IndexOf(const std::string& name) const {
    for (int i = 0; i < kCurveParamCount; ++i)
        if (name == kCurveParamNames[i]) return i;
    return -1;
}

std::string CParticle2D::GetCurveParamName(int index) const {
    if (index < 0 || index >= kCurveParamCount) return std::string();
    return kCurveParamNames[index];
}

std::vector<std::shared_ptr<ICurve>> CParticle2D::GetCurves(const std::string& name) const {
    const int index = IndexOf(name);
    if (index < 0) return {};
    return m_Curves[index];
}

void CParticle2D::SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves) {
    const int index = IndexOf(name);
    if (index < 0) return;
    std::vector<std::shared_ptr<ICurve>>& slots = m_Curves[index];
    for (size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot] = slot < curves.size() ? curves[slot] : std::shared_ptr<ICurve>();
}

void CParticle2D::CreateMissingCurves() {
    for (auto& slots : m_Curves)
        for (auto& slot : slots) {
            if (slot) continue;
            slot = CCurveManager::CreateCurveOfType(std::string(), std::string(), kCurveTypeCatmullRom);
            if (slot) slot->AddKnot(vec2{0.0f, 1.0f});
        }
}

}  // namespace zk
