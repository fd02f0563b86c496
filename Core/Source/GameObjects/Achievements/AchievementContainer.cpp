#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAchievementContainer, CHierarchyObject, 0)

void CAchievementContainer::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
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
