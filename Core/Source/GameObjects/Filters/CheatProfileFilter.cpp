// CCheatProfileFilter: its registration, the cheat-mode rule and its profile
// monitor.

#include "Core/Source/GameObjects/Filters/CheatProfileFilter.h"

#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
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
    std::shared_ptr<CCheatProfileFilter> filter = m_Filter.lock();
    if (!filter) return;
    filter->OnVisibilityChange();
    filter->NotifyVisibilityChange();
}

bool CCheatProfileFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    if (!FindOwningProject(*this)) return true;
    return CProfileManager::AreCheatsEnabled();
}

void CCheatProfileFilter::OnCreate(bool loading) {
    CVisibleObject::OnCreate(loading);
    if (!loading) RegisterProfileMonitor();
}

// The visible object's load step is not run: the filter takes its own.
void CCheatProfileFilter::OnLoad() {
    OnVisibilityChange();
    RegisterProfileMonitor();
}

void CCheatProfileFilter::Uninitialize() {
    CVisibleObject::Uninitialize();
    UnregisterProfileMonitor();
}

void CCheatProfileFilter::RegisterProfileMonitor() {
    UnregisterProfileMonitor();
    m_ProfileMonitor = std::make_shared<ProfileMonitor>(rtti_pointer_cast<CCheatProfileFilter>(GetSelf()));
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->AddMonitor(m_ProfileMonitor);
}

void CCheatProfileFilter::UnregisterProfileMonitor() {
    if (!m_ProfileMonitor) return;
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->RemoveMonitor(m_ProfileMonitor);
    m_ProfileMonitor.reset();
}

}  // namespace zk
