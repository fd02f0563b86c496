// The achievement tests' project: files written by the engine's writers,
// read by the real project.

#include "Tests/Support/Game/AchievementsProject.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace projecttest {

namespace {

// The project file: the achievements node, the two contents and the
// catalogue with its three levels.
std::map<std::string, std::shared_ptr<zk::CHierarchyObject>> WriteAchievementsProjectFile(const std::string& folder) {
    std::map<std::string, std::shared_ptr<zk::CHierarchyObject>> made;
    ProjectBuilder file;
    file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
    int32_t kind = 0;
    for (const char* name : {"Content_SE", "Content_CE"}) {
        auto content = file.Add<zk::CProject_GameContent>(name);
        content->m_GameContentMigrated = true;
        content->m_MainContent = kind == 0;
        content->m_GameContentType = kind++;
        made[name] = content;
    }
    auto settings = file.Add<zk::CProject_DifficultySettings>("Difficulty");
    auto levels = file.Add<zk::CGroup>("Predefined Difficulty Settings", settings->GetObjectSelf());
    for (const char* name : {"Easy", "Medium", "Hard"})
        made[name] = file.Add<zk::CPredefinedGameDifficulty>(name, levels->GetObjectSelf());
    file.SaveProject(folder);
    return made;
}

}  // namespace

AchievementsProject::AchievementsProject(ProjectWorld& world, const Layout& layout,
                                         const std::function<void(std::string&)>& edit,
                                         const std::function<void()>& written) {
    std::map<std::string, std::shared_ptr<zk::CHierarchyObject>> made = WriteAchievementsProjectFile(world.Game());
    {
        FileBuilder map;
        auto container = map.Add<zk::CAchievementContainer>("Achievements");
        AchievementsLayout parts{map, container, made};
        if (layout) layout(parts);
        map.Save(world.Game(), "achievements.morlmap");
    }
    if (edit) {
        const std::string path = world.Game() + "/achievements.morlmap";
        std::string text = ZarnelTest::ReadFileBytes(path);
        edit(text);
        EXPECT_TRUE(ZarnelTest::WriteFileBytes(path, text));
    }
    if (written) written();
    // A world started before the files were written learns of them.
    if (world.fileSystem) world.fileSystem->Rescan(nullptr);
    project = world.LoadProject();
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    node = project->GetAchievements();
    manager = zk::CProfileManager::GetInstance();
}

AchievementsProject::~AchievementsProject() { Close(); }

void AchievementsProject::Close() {
    if (project) project->Close(true);
    project.reset();
    node.reset();
}

bool AchievementsProject::Ready() const { return node && node->GetContainer(); }

void AchievementsProject::Play(const std::string& content) {
    project->SetGameContent(project->FindGameContentByName(content));
    Deliver();
}

void AchievementsProject::Deliver() {
    for (int pass = 0; pass < 8 && (pass == 0 || node->GetQueuedCount() > 0); ++pass) node->ProcessQueue();
}

std::shared_ptr<zk::IProfile> ActivateProfile(zk::IProfileManager& manager, const std::string& name) {
    std::shared_ptr<zk::IProfile> profile = manager.FindProfile(name);
    if (!profile) profile = manager.CreateNewProfile(name, false);
    EXPECT_TRUE(profile) << name;
    manager.SetActiveProfile(profile);
    return profile;
}

std::shared_ptr<zk::IProfile> AchievementsProject::Activate(const std::string& name) {
    std::shared_ptr<zk::IProfile> profile = ActivateProfile(*manager, name);
    Deliver();
    return profile;
}

std::shared_ptr<zk::CHierarchy> AchievementsProject::StateHierarchy() const {
    return node ? node->GetStateHierarchy() : nullptr;
}

std::shared_ptr<zk::CAchievementContainer> AchievementsProject::Container() const {
    return node ? node->GetContainer() : nullptr;
}

std::shared_ptr<zk::CPredefinedGameDifficulty> AchievementsProject::Level(const std::string& name) const {
    std::shared_ptr<zk::CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return nullptr;
    for (const auto& level : settings->GetPredefinedDifficulties())
        if (level->GetName() == name) return level;
    return nullptr;
}

void AchievementsProject::ChooseLevel(const std::shared_ptr<zk::IProfile>& profile, const std::string& level) const {
    std::shared_ptr<zk::CPredefinedGameDifficulty> chosen = Level(level);
    ASSERT_TRUE(chosen) << level;
    profile->GetDifficultyParameters() = chosen->GetParameters();
}

void AchievementsProject::SendGameFinished() {
    zk::SAchievementEventInfo info(project, zk::EAchievementCategory::Game, nullptr, zk::EAchievementEvent::Finish);
    project->SendGameEvent(info);
}

}  // namespace projecttest
