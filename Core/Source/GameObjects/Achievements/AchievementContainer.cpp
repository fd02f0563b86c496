#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAchievementContainer, CHierarchyObject, 0)

bool CAchievementContainer::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CAchievementContainer::RegisterWithProject() {
    std::shared_ptr<CProject> project = GetCurrentProject();
    std::shared_ptr<CProject_Achievements> achievements = project ? project->GetAchievements() : nullptr;
    if (!achievements) return;
    achievements->SetContainer(rtti_pointer_cast<CAchievementContainer>(GetSelf()));
    m_Registered = true;
}

void CAchievementContainer::Uninitialize() {
    if (m_Registered) {
        std::shared_ptr<CProject> project = GetCurrentProject();
        std::shared_ptr<CProject_Achievements> achievements = project ? project->GetAchievements() : nullptr;
        if (achievements && achievements->GetContainer().get() == this) achievements->SetContainer(nullptr);
        m_Registered = false;
    }
    CHierarchyObject::Uninitialize();
}

int CAchievementContainer::NotifyAchievements(const SAchievementEventInfo&) { return kHandled; }

}  // namespace zk

namespace zk {

void CAchievementContainer::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RegisterWithProject();
}
void CAchievementContainer::OnLoad() {
    CHierarchyObject::OnLoad();
    RegisterWithProject();
}
void CAchievementContainer::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
}
void CAchievementContainer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
}
void CAchievementContainer::SyncAll() {}
void CAchievementContainer::LoadAllPlatformProgress() {}
void CAchievementContainer::ResetUncompleted() {}
void CAchievementContainer::RestoreGlobalCompletion() {}
void CAchievementContainer::ClearAllDeferredPresentations() {}
void CAchievementContainer::PresentNextAchievement() {}
void CAchievementContainer::PresentNextAchievementEnd() {}
int32_t CAchievementContainer::GetStoredState(const std::shared_ptr<CAchievement>& /*achievement*/) const {
    return EAchievementState::Pending;
}
std::shared_ptr<CWidget> CAchievementContainer::ResolvePresentationTarget() { return nullptr; }
bool CAchievementContainer::IsOnCurrentMap(const std::shared_ptr<CWidget>& /*target*/) { return false; }

}  // namespace zk
