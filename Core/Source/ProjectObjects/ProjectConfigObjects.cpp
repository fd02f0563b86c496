// Classes: CProject_Settings, CProject_PortingSettings, CPlatformGroupBinding, CTutorialGroup, CRenderEffectsConfig

#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Settings, CHierarchyObject, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_PortingSettings, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPlatformGroupBinding, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTutorialGroup, CHierarchyObject, kClassFlag8)
ZK_RTTI_IMPLEMENT(CRenderEffectsConfig, CHierarchyObject, kClassProject)

bool CRenderEffectsConfig::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRenderEffectsConfig;
    FieldTable<C> fields(type);
    fields.Category("Creepy");
    fields.Field("All Channels", &C::m_AllChannels);
    static const char* const kChannelNames[] = {"Allow For Channel 0", "Allow For Channel 1", "Allow For Channel 2",
                                                "Allow For Channel 3", "Allow For Channel 4", "Allow For Channel 5",
                                                "Allow For Channel 6", "Allow For Channel 7"};
    for (uint32_t bit = 0; bit < 8; ++bit) fields.Bit(kChannelNames[bit], &C::m_AllChannels, 1u << bit);
    return true;
}

void CProject_Settings::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    SetTemplateFlag(true);
}

void CProject_Settings::OnLoad() {
    CHierarchyObject::OnLoad();
    SetTemplateFlag(true);
}

void CProject_PortingSettings::OnLoad() {
    CHierarchyObject::OnLoad();
    // Dropped children are destroyed through the hierarchy, not left behind
    // as parentless objects it still owns.
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    while (GetChildCount() > 0) {
        const uint32_t before = GetChildCount();
        if (hierarchy)
            hierarchy->DestroyObject(GetChild(0u));
        else
            RemChild(0u);
        // A child that refuses to go would keep the loop spinning.
        if (GetChildCount() >= before) break;
    }
}

namespace {
std::mutex& RenderEffectsLock() {
    static std::mutex lock;
    return lock;
}
std::weak_ptr<CRenderEffectsConfig>& RegisteredRenderEffects() {
    static std::weak_ptr<CRenderEffectsConfig> registered;
    return registered;
}
}  // namespace

void CRenderEffectsConfig::OnLoad() {
    CHierarchyObject::OnLoad();
    std::lock_guard<std::mutex> lock(RenderEffectsLock());
    if (RegisteredRenderEffects().lock()) return;
    RegisteredRenderEffects() = rtti_pointer_cast<CRenderEffectsConfig>(GetSelf());
}

std::shared_ptr<CRenderEffectsConfig> CRenderEffectsConfig::GetInstance() {
    std::lock_guard<std::mutex> lock(RenderEffectsLock());
    return RegisteredRenderEffects().lock();
}

void CRenderEffectsConfig::Apply() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->SetRenderChannelMask(1, m_AllChannels);
}

}  // namespace zk
