#include "Core/Source/Effects/Emitter2D.h"

#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Effects/ParticleSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CEmitter2D, CHierarchyObject, 0)

namespace {

constexpr const char* kEmitterNoDescriptor = "Failed to get emitter descritptor!";

}  // namespace

CEmitter2D::CEmitter2D() = default;

bool CEmitter2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEmitter2D;
    CEffectParamFieldTable<C> fields(type);
    fields.Field("Position", &C::m_Position).Description("Pozycja");
    fields.Field("Rotation", &C::m_Rotation).Precision(2).Step(0.01f).Description("Rotacja");
    fields.Field("Max Particles", &C::m_MaxParticles).Description("Maksymalna ilosc czasteczek");
    fields.Field("Start Offset", &C::m_StartOffset).Description("Offset rozpoczecia");
    fields.Field("Particle Frequency", &C::m_ParticleFrequency).Description("Ilosc czasteczek na sekunde");
    fields.Field("Texture", &C::m_Texture).FileFilter(kImageFileFilter).Description("Tekstura");
    fields.Field("Duration", &C::m_Duration).Description("Czas trwania");
    fields.Field("World Space", &C::m_WorldSpace).Description("Czasteczki w koordynatach swiata");
    fields.Field("Initial Direction Type", &C::m_InitialDirectionType, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Kierunek poczatkowej predkosci");
    fields.Group("Initial Speed", &C::m_InitialSpeed, false, true);
    fields.Group("Inertia Percent", &C::m_InertiaPercent, false, true);
    fields.Group("Initial Direction", &C::m_InitialDirection, false, false, 2, 1.0f);
    fields.Field("Shape", &C::m_Shape, kFieldNamedValues).DropDown(nullptr).Description("Ksztalt emitera");
    fields.Field("Field Size", &C::m_FieldSize).Description("Rozmiar pola emitera");
    fields.Field("Emit On Edge", &C::m_EmitOnEdge).Description("Tworzenie czasteczek tylko na krawedzie obszaru");
    fields.Field("Explode On Start", &C::m_ExplodeOnStart)
        .Description("Emituje Max Particles na starcie po czym przestaje");
    fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Tryb blendingu");
    return true;
}

std::string CEmitter2D::GetCurveParamName(int index) const {
    const std::vector<std::string> none;
    return index >= 0 && static_cast<size_t>(index) < none.size() ? none[index] : std::string();
}

std::vector<std::shared_ptr<ICurve>> CEmitter2D::GetCurves(const std::string&) const { return {}; }

void CEmitter2D::SetCurves(const std::string&, const std::vector<std::shared_ptr<ICurve>>&) {}

std::shared_ptr<CEffectInstance2D> CEmitter2D::GetEffectInstance() {
    CHierarchyObject* parent = CHierarchyObject::From(GetParent());
    auto system = rtti_pointer_cast<CParticleSystem>(parent ? parent->GetSelf() : nullptr);
    return system ? system->GetEffectInstance() : nullptr;
}

SEmitter2DDesc* CEmitter2D::GetDescriptor() {
    std::shared_ptr<CEffectInstance2D> description = GetEffectInstance();
    HierarchyObjectPtr parent = GetParent();
    if (!description || !parent) return nullptr;
    return description->FindEmitter(parent->GetChildIndex(GetSelf()));
}

void CEmitter2D::CopyInto(SEmitter2DDesc& desc) const {
    desc.texture = m_Texture;
    desc.position = m_Position;
    desc.rotation = m_Rotation;
    desc.worldSpace = m_WorldSpace;
    desc.alphaBlendMode = m_AlphaBlendMode;
    desc.initialDirectionType = m_InitialDirectionType;
    desc.shape = m_Shape;
    // An edit asking for more is held to the cap the emission keeps anyway.
    desc.maxParticles = std::min(m_MaxParticles, kMaxParticlesCap);
    desc.particleFrequency = m_ParticleFrequency;
    desc.startOffset = m_StartOffset;
    desc.duration = m_Duration;
    desc.emitOnEdge = m_EmitOnEdge;
    desc.explodeOnStart = m_ExplodeOnStart;
    desc.fieldSize = m_FieldSize;
    CopyParamInto(m_InitialSpeed, desc.initialSpeed);
    CopyParamInto(m_InertiaPercent, desc.inertiaPercent);
    CopyParamInto(m_InitialDirection, desc.initialDirection);
}

void CEmitter2D::RefreshFromDescriptor() {
    SEmitter2DDesc* desc = GetDescriptor();
    if (!desc) return;
    m_Texture = desc->texture;
    m_Position = desc->position;
    m_Rotation = desc->rotation;
    m_WorldSpace = desc->worldSpace;
    m_AlphaBlendMode = desc->alphaBlendMode;
    m_InitialDirectionType = desc->initialDirectionType;
    m_Shape = desc->shape;
    m_MaxParticles = desc->maxParticles;
    m_ParticleFrequency = desc->particleFrequency;
    m_StartOffset = desc->startOffset;
    m_Duration = desc->duration;
    m_EmitOnEdge = desc->emitOnEdge;
    m_ExplodeOnStart = desc->explodeOnStart;
    m_FieldSize = desc->fieldSize;
    CopyParamFrom(desc->initialSpeed, m_InitialSpeed);
    CopyParamFrom(desc->inertiaPercent, m_InertiaPercent);
    CopyParamFrom(desc->initialDirection, m_InitialDirection);
}

bool CEmitter2D::StoreIntoDescriptor() {
    SEmitter2DDesc* desc = GetDescriptor();
    if (desc) CopyInto(*desc);
    return desc != nullptr;
}

void CEmitter2D::OnLoad() {
    CHierarchyObject::OnLoad();
    if (!StoreIntoDescriptor()) LogError(__FILE__, __LINE__, "zk::CEmitter2D::OnLoad", 0, kEmitterNoDescriptor);
}

void CEmitter2D::SetParent(const HierarchyObjectPtr& parent) {
    CHierarchyObject::SetParent(parent);
    RefreshFromDescriptor();
}

bool CEmitter2D::Rename(const std::string& name) {
    const std::string before = GetName();
    const bool renamed = CHierarchyObject::Rename(name);
    if (GetName() != before)
        for (uint32_t i = 0; i < GetChildCount(); ++i)
            if (HierarchyObjectPtr child = GetChild(i)) child->Rename(GetName());
    return renamed;
}

void CEmitter2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    SEmitter2DDesc* desc = GetDescriptor();
    if (!desc) {
        LogError(__FILE__, __LINE__, "zk::CEmitter2D::OnPropertyChange", 0, kEmitterNoDescriptor);
        return;
    }
    // Every emitter field lands in the descriptor; copying them all keeps
    // each group whole, as an edit of one sub-field must.
    CopyInto(*desc);
    if (std::shared_ptr<CEffectInstance2D> description = GetEffectInstance()) description->RaiseRevision();
}

}  // namespace zk
