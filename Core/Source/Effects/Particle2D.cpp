#include "Core/Source/Effects/Particle2D.h"

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Effects/Emitter2D.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CParticle2D, CHierarchyObject, 0)

namespace {

constexpr const char* kCurveParamNames[CParticle2D::kCurveParamCount] = {"Color", "Size", "Rotation Speed", "Gravity",
                                                                         "Dump Force"};
constexpr size_t kCurveSlots[CParticle2D::kCurveParamCount] = {4, 2, 1, 2, 2};
constexpr const char* kParticleNoDescriptor = "Failed to get emitter descritptor!";

std::shared_ptr<ICurve>* SlotsOf(SEmitter2DDesc& desc, int index) {
    switch (index) {
        case 0:
            return desc.color.curves;
        case 1:
            return desc.size.curves;
        case 2:
            return &desc.rotationSpeed.curve;
        case 3:
            return desc.gravity.curves;
        default:
            return desc.dumpForce.curves;
    }
}

CEmitter2D* EmitterOf(const HierarchyObjectPtr& parent) {
    CHierarchyObject* object = CHierarchyObject::From(parent);
    return object ? dynamic_cast<CEmitter2D*>(object) : nullptr;
}

}  // namespace

CParticle2D::CParticle2D() {
    m_Size.value = m_Size.min = m_Size.max = vec2{10.0f, 10.0f};
    for (int i = 0; i < kCurveParamCount; ++i) m_Curves[i].resize(kCurveSlots[i]);
}

bool CParticle2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParticle2D;
    CEffectParamFieldTable<C> fields(type);
    fields.Group("Color", &C::m_Color, true, false);
    fields.Group("Size", &C::m_Size, true, false);
    fields.Group("Rotation Speed", &C::m_RotationSpeed, true, false);
    fields.Group("Gravity", &C::m_Gravity, true, false);
    fields.Group("Dump Force", &C::m_DumpForce, true, false);
    fields.Field("Dump Force", "Per Axis", &C::m_PerAxis)
        .Description("Define damping force separately for every axis.");
    fields.Group("Life Time", &C::m_LifeTime, false, true);
    return true;
}

int CParticle2D::IndexOf(const std::string& name) {
    for (int i = 0; i < kCurveParamCount; ++i)
        if (name == kCurveParamNames[i]) return i;
    return -1;
}

std::string CParticle2D::GetCurveParamName(int index) const {
    if (index < 0 || index >= kCurveParamCount) return std::string();
    return kCurveParamNames[index];
}

SEmitter2DDesc* CParticle2D::GetDescriptor() const {
    CEmitter2D* emitter = EmitterOf(const_cast<CParticle2D*>(this)->GetParent());
    return emitter ? emitter->GetDescriptor() : nullptr;
}

void CParticle2D::RaiseRevision() const {
    CEmitter2D* emitter = EmitterOf(const_cast<CParticle2D*>(this)->GetParent());
    if (std::shared_ptr<CEffectInstance2D> description = emitter ? emitter->GetEffectInstance() : nullptr)
        description->RaiseRevision();
}

std::vector<std::shared_ptr<ICurve>> CParticle2D::GetCurves(const std::string& name) const {
    const int index = IndexOf(name);
    SEmitter2DDesc* desc = GetDescriptor();
    if (!desc) LogError(__FILE__, __LINE__, "zk::CParticle2D::GetCurves", 0, kParticleNoDescriptor);
    if (index < 0) return {};
    // Without a descriptor the object's own slots answer, so an effect
    // written while its description is away keeps its curves.
    if (!desc) return m_Curves[index];
    const std::shared_ptr<ICurve>* slots = SlotsOf(*desc, index);
    return std::vector<std::shared_ptr<ICurve>>(slots, slots + kCurveSlots[index]);
}

void CParticle2D::SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves) {
    const int index = IndexOf(name);
    SEmitter2DDesc* desc = GetDescriptor();
    if (index >= 0) {
        std::vector<std::shared_ptr<ICurve>>& own = m_Curves[index];
        for (size_t slot = 0; slot < own.size(); ++slot)
            own[slot] = slot < curves.size() ? curves[slot] : std::shared_ptr<ICurve>();
    }
    if (!desc) {
        LogError(__FILE__, __LINE__, "zk::CParticle2D::SetCurves", 0, kParticleNoDescriptor);
        return;
    }
    if (index < 0) return;
    std::shared_ptr<ICurve>* slots = SlotsOf(*desc, index);
    for (size_t slot = 0; slot < kCurveSlots[index]; ++slot) slots[slot] = m_Curves[index][slot];
    RefreshFromDescriptor();
}

void CParticle2D::CreateMissingCurves() {
    std::shared_ptr<CCurveManager> manager = CCurveManager::GetInstance();
    for (int i = 0; i < kCurveParamCount; ++i) {
        std::vector<std::shared_ptr<ICurve>> slots = m_Curves[i];
        for (auto& slot : slots) {
            if (slot) continue;
            slot = manager ? manager->CreateCurve(std::string(), std::string(), kCurveTypeCatmullRom) : nullptr;
            if (slot) slot->AddKnot(vec2{0.0f, 1.0f});
        }
        SetCurves(kCurveParamNames[i], slots);
    }
}

void CParticle2D::CopyInto(SEmitter2DDesc& desc) const {
    desc.perAxis = m_PerAxis;
    CopyParamInto(m_LifeTime, desc.lifeTime);
    CopyParamInto(m_Size, desc.size);
    CopyParamInto(m_Gravity, desc.gravity);
    CopyParamInto(m_RotationSpeed, desc.rotationSpeed);
    CopyParamInto(m_Color, desc.color);
    CopyParamInto(m_DumpForce, desc.dumpForce);
    for (int i = 0; i < kCurveParamCount; ++i) {
        std::shared_ptr<ICurve>* slots = SlotsOf(desc, i);
        for (size_t slot = 0; slot < kCurveSlots[i]; ++slot) slots[slot] = m_Curves[i][slot];
    }
}

void CParticle2D::RefreshFromDescriptor() {
    SEmitter2DDesc* desc = GetDescriptor();
    if (!desc) return;
    m_PerAxis = desc->perAxis;
    CopyParamFrom(desc->lifeTime, m_LifeTime);
    CopyParamFrom(desc->size, m_Size);
    CopyParamFrom(desc->gravity, m_Gravity);
    CopyParamFrom(desc->rotationSpeed, m_RotationSpeed);
    CopyParamFrom(desc->color, m_Color);
    CopyParamFrom(desc->dumpForce, m_DumpForce);
    for (int i = 0; i < kCurveParamCount; ++i) {
        std::shared_ptr<ICurve>* slots = SlotsOf(*desc, i);
        for (size_t slot = 0; slot < kCurveSlots[i]; ++slot) m_Curves[i][slot] = slots[slot];
    }
}

void CParticle2D::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    // A new object meets its emitter only when it is added below it.
    m_TakeParentName = !loading;
    if (HierarchyObjectPtr parent = GetParent(); parent && EmitterOf(parent)) {
        SetName(parent->GetName());
        m_TakeParentName = false;
    }
}

bool CParticle2D::StoreIntoDescriptor() {
    SEmitter2DDesc* desc = GetDescriptor();
    if (desc) CopyInto(*desc);
    return desc != nullptr;
}

void CParticle2D::OnLoad() {
    CHierarchyObject::OnLoad();
    if (!StoreIntoDescriptor()) LogError(__FILE__, __LINE__, "zk::CParticle2D::OnLoad", 0, kParticleNoDescriptor);
}

void CParticle2D::SetParent(const HierarchyObjectPtr& parent) {
    CHierarchyObject::SetParent(parent);
    if (m_TakeParentName && parent && EmitterOf(parent)) {
        m_TakeParentName = false;
        SetName(parent->GetName());
    }
    RefreshFromDescriptor();
}

void CParticle2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    SEmitter2DDesc* desc = GetDescriptor();
    if (!desc) {
        LogError(__FILE__, __LINE__, "zk::CParticle2D::OnPropertyChange", 0, kParticleNoDescriptor);
        return;
    }
    CopyInto(*desc);
    RaiseRevision();
}

}  // namespace zk
