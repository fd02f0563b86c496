#include "Core/Source/ProjectObjects/ProfileMonitor.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/Services/Services.h"

void ProfileMonitor::OnGameContentStarted(const std::shared_ptr<zk::IProfile>& profile, const std::string&) {
    std::shared_ptr<zk::IProfileManager> manager = zk::GetProfileManager();
    if (!owner || !manager || !profile || manager->GetActiveProfile() != profile) return;
    if (std::shared_ptr<zk::CAchievementContainer> container = owner->GetContainer())
        container->ResetUncompleted();
}

void ProfileMonitor::OnProfilesSaved() {
    if (owner) owner->SaveState();
}

void ProfileMonitor::OnProfileDeleted(const std::shared_ptr<zk::IProfile>& profile) {
    std::shared_ptr<zk::IProfileManager> manager = zk::GetProfileManager();
    if (!owner || !profile || !manager) return;
    const std::string id = profile->GetName();
    const std::string name = zk::CProject_Achievements::StateFileName(id);
    const std::string folder = manager->GetProfilesFolder();
    zk::ProfileFiles::Remove(folder + name);
    zk::ProfileFiles::Remove(folder + name + ".bak");
    if (id == owner->GetLoadedContextId()) owner->ForgetContext();
}

void ProfileMonitor::OnDifficultyChanged(const std::shared_ptr<zk::IProfile>&, int32_t) {
    if (!owner) return;
    float time = 0.0f;
    std::shared_ptr<zk::CProject> project = owner->GetScene();
    if (std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr)
        time = static_cast<float>(content->GetGameTime()) * 0.001f;
    std::shared_ptr<zk::CRttiClass> self = owner->GetSelf();
    zk::SAchievementEventInfo event(self, zk::EAchievementCategory::Difficulty, nullptr, zk::EAchievementEvent::Change);
    event.time = time;
    event.hasTime = true;
    owner->Notify(event);
}
