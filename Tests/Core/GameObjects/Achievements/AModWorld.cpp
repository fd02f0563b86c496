#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Game/AchievementsProject.h"

#include <gtest/gtest.h>

namespace amodtest {

int CAModContainer::NotifyAchievements(const zk::SAchievementEventInfo& event) {
    offered.push_back(event);
    return CAchievementContainer::NotifyAchievements(event);
}

int32_t CAModCountingAchievement::Notify(const std::shared_ptr<zk::CAchievementContainer>&,
                                         const zk::SAchievementEventInfo& event) {
    if (event.event != zk::EAchievementEvent::Collect || event.category != zk::EAchievementCategory::Achievement ||
        event.sender != GetSelf())
        return zk::EAchievementState::Pending;
    zk::HierarchyObjectPtr context = zk::rtti_pointer_cast<zk::IHierarchyObject>(event.object);
    if (!IsNewSource(context)) return zk::EAchievementState::Pending;
    AddVisitedObject(context);
    SetProgress(GetProgress() + 0.5f, false);
    return IsCompleted() ? zk::EAchievementState::Completed : zk::EAchievementState::Possible;
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAModContainer, zk::CAchievementContainer, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAModCountingAchievement, zk::CAchievement, 0)

AModWorld::AModWorld(const Layout& layout, const NodeLayout& nodeLayout) {
    {
        projecttest::FileBuilder state;
        auto main = state.Add<CAModContainer>("Main");
        if (layout) layout(state, main);
        state.Save(world.Game(), "achievements.morlmap");
    }
    {
        projecttest::ProjectBuilder file;
        auto achievements = file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
        if (nodeLayout) nodeLayout(file, achievements);
        auto content = file.Add<zk::CProject_GameContent>("Hidden Garden");
        content->m_GameContentMigrated = true;
        file.SaveProject(world.Game());
    }
    if (!Open()) return;
    node = project->GetAchievements();
    manager = zk::CProfileManager::GetInstance();
    // The first delivery settles the player's context (and reloads the state).
    Deliver();
}

void AModWorld::PlayContent(uint32_t playTime) {
    std::shared_ptr<zk::CProject_GameContent> content = project->FindGameContentByName("Hidden Garden");
    ASSERT_TRUE(content);
    content->SetPlayTime(playTime);
    project->SetGameContent(content);
}

void AModWorld::Deliver() {
    if (node) node->ProcessQueue();
}

void AModWorld::Activate(const std::string& name) {
    projecttest::ActivateProfile(*manager, name);
    Deliver();
}

}  // namespace amodtest
