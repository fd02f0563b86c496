#include "Core/Source/GameObjects/CheatProfileFilter.h"

#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCheatProfileFilter, CVisibleObject, 0)

bool CCheatProfileFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCheatProfileFilter> fields(type);
    fields.Field("Only Cheat Profile", &CCheatProfileFilter::m_OnlyCheatProfile);
    return true;
}

CCheatProfileFilter::~CCheatProfileFilter() { UnregisterProfileMonitor(); }

void CCheatProfileFilter::ProfileMonitor::OnActiveProfileChanged(const std::shared_ptr<IProfile>&) {
    // Sent on every change of the current profile, whether or not cheat
    // mode changed with it.
    m_Filter->NotifyVisibilityChange();
}

bool CCheatProfileFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    if (!GetProject()) return true;
    return AreCheatsEnabled();
}

void CCheatProfileFilter::OnCreate(bool loading) {
    CVisibleObject::OnCreate(loading);
    if (!loading) RegisterProfileMonitor();
}

void CCheatProfileFilter::OnLoad() {
    CVisibleObject::OnLoad();
    RegisterProfileMonitor();
}

void CCheatProfileFilter::Uninitialize() {
    CVisibleObject::Uninitialize();
    UnregisterProfileMonitor();
}

void CCheatProfileFilter::RegisterProfileMonitor() {
    UnregisterProfileMonitor();
    m_ProfileMonitor = std::make_shared<ProfileMonitor>(this);
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->AddMonitor(m_ProfileMonitor);
}

void CCheatProfileFilter::UnregisterProfileMonitor() {
    if (!m_ProfileMonitor) return;
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->RemoveMonitor(m_ProfileMonitor);
    m_ProfileMonitor.reset();
}

}  // namespace zk
