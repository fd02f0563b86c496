#include "Core/Source/Effects/ParticleSystem.h"

#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Effects/Emitter2D.h"
#include "Core/Source/Effects/Particle2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CParticleSystem, CHierarchyRoot, kClassHierarchyRoot)

namespace {

CFieldRef g_systemOffsetStartTime;
CFieldRef g_systemGenMap;
CFieldRef g_systemGenMapSize;

template <class T>
std::shared_ptr<T> ObjectAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* base = CHierarchyObject::From(object);
    return rtti_pointer_cast<T>(base ? base->GetSelf() : nullptr);
}

void RememberSystemField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CParticleSystem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParticleSystem;
    FieldTable<C> fields(type);
    RememberSystemField(fields.Field("Offset Start Time", &C::m_OffsetStartTime)
                            .Description("Delay start of the particle system by a specific time offset."),
                        g_systemOffsetStartTime);
    RememberSystemField(fields.Field("Particles GenMap", &C::m_GenMap)
                            .FileFilter("")
                            .Description("Hitmap(GenMap) that will be used to generate particle positions"),
                        g_systemGenMap);
    RememberSystemField(fields.Field("Particles GenMap size", &C::m_GenMapSize).Description("Size of GenMap"),
                        g_systemGenMapSize);
    fields.Field("Particle effect mode", &C::m_ParticleEffectMode);
    return true;
}

void CParticleSystem::CopyHeaderInto(CEffectInstance2D& description) const {
    description.SetOffsetStartTime(m_OffsetStartTime);
    description.SetGenerationHitMap(m_GenMap);
    description.SetGenerationSize(m_GenMapSize);
}

void CParticleSystem::Connect(const std::shared_ptr<CEffectInstance2D>& description) {
    if (!description) return;
    m_Description = description;
    // One descriptor per child, replacing what a former load of the same
    // effect left, so a reload never draws its emitters twice.
    description->ResetEmitters(GetChildCount());
    description->RaiseRevision();
    CopyHeaderInto(*description);
    for (uint32_t i = 0; i < GetChildCount(); ++i) {
        auto emitter = ObjectAs<CEmitter2D>(GetChild(i));
        if (!emitter) continue;
        emitter->StoreIntoDescriptor();
        for (uint32_t k = 0; k < emitter->GetChildCount(); ++k)
            if (auto particle = ObjectAs<CParticle2D>(emitter->GetChild(k))) particle->StoreIntoDescriptor();
    }
}

std::shared_ptr<CEffectInstance2D> CParticleSystem::FetchDescription() {
    std::shared_ptr<CEffectManager> manager = CEffectManager::GetInstance();
    std::shared_ptr<CEffectInstance2D> description = manager ? manager->GetEffectInstance2D(GetName(), false) : nullptr;
    if (!description)
        LogError(__FILE__, __LINE__, "zk::CParticleSystem::OnLoad", 0, "Failed to get effect instance: %s",
                 GetName().c_str());
    return description;
}

void CParticleSystem::OnLoad() {
    CHierarchyRoot::OnLoad();
    Connect(FetchDescription());
}

void CParticleSystem::RefreshFromDescription() {
    std::shared_ptr<CEffectInstance2D> description = m_Description.lock();
    if (!description) return;
    m_OffsetStartTime = description->GetOffsetStartTime();
    m_GenMap = description->GetGenerationHitMap();
    m_GenMapSize = description->GetGenerationSize();
}

void CParticleSystem::OnCreate(bool loading) {
    CHierarchyRoot::OnCreate(loading);
    // A system made anew in the editor edits the description of its name
    // from the start, so its first emitters already have descriptors.
    if (!loading && !m_Description.lock() && CEffectManager::GetInstance()) Connect(FetchDescription());
    RefreshFromDescription();
}

bool CParticleSystem::AddChild(const HierarchyObjectPtr& child) {
    const bool added = CHierarchyRoot::AddChild(child);
    if (std::shared_ptr<CEffectInstance2D> description = m_Description.lock(); description && added) {
        description->RaiseRevision();
        description->AppendEmitter();
    }
    return added;
}

void CParticleSystem::RemChild(uint32_t index) {
    CHierarchyRoot::RemChild(index);
    // Taking a loaded effect apart is no edit: the description keeps its
    // emitters for the objects that play it.
    if (CHierarchy* hierarchy = GetHierarchyRaw(); hierarchy && hierarchy->IsFinalizing()) return;
    std::shared_ptr<CEffectInstance2D> description = m_Description.lock();
    if (!description) {
        LogError(__FILE__, __LINE__, "zk::CParticleSystem::RemChild", 0, "Failed to get effect instance!");
        return;
    }
    description->RaiseRevision();
    description->EraseEmitter(index);
}

void CParticleSystem::MoveDescriptor(const HierarchyObjectPtr& child, int32_t from) {
    std::shared_ptr<CEffectInstance2D> description = m_Description.lock();
    if (!description) {
        LogError(__FILE__, __LINE__, "zk::CParticleSystem::MoveChild", 0, "Failed to get effect instance!");
        return;
    }
    const int32_t to = GetChildIndex(child);
    if (from < 0 || to < 0) return;
    description->MoveEmitter(static_cast<size_t>(from), static_cast<size_t>(to));
}

bool CParticleSystem::MoveChildUp(const HierarchyObjectPtr& child) {
    const int32_t from = GetChildIndex(child);
    const bool moved = CHierarchyRoot::MoveChildUp(child);
    if (moved) MoveDescriptor(child, from);
    return moved;
}

bool CParticleSystem::MoveChildDown(const HierarchyObjectPtr& child) {
    const int32_t from = GetChildIndex(child);
    const bool moved = CHierarchyRoot::MoveChildDown(child);
    if (moved) MoveDescriptor(child, from);
    return moved;
}

void CParticleSystem::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyRoot::OnPropertyChange(field);
    std::shared_ptr<CEffectInstance2D> description = m_Description.lock();
    if (!description) {
        LogError(__FILE__, __LINE__, "zk::CParticleSystem::OnPropertyChange", 0, "Failed to get emitter descritptor!");
        return;
    }
    if (g_systemOffsetStartTime.Is(field)) description->SetOffsetStartTime(m_OffsetStartTime);
    if (g_systemGenMap.Is(field)) description->SetGenerationHitMap(m_GenMap);
    if (g_systemGenMapSize.Is(field)) description->SetGenerationSize(m_GenMapSize);
    description->RaiseRevision();
}

}  // namespace zk
