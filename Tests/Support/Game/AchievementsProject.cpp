#include "Tests/Support/Game/AchievementsProject.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <gtest/gtest.h>

namespace projecttest {

AchievementsProject::AchievementsProject(ProjectWorld& world, const Layout& layout) {
    {
        FileBuilder state;
        auto container = state.Add<zk::CAchievementContainer>("Achievements");
        if (layout) layout(state, container ? container->GetObjectSelf() : nullptr);
        state.Save(world.Game(), "achievements.morlmap");
    }
    {
        ProjectBuilder file;
        file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
        file.Content();
        file.SaveProject(world.Game());
    }
    // The world's file system learns of the files written after its start.
    if (world.fileSystem) world.fileSystem->Rescan(nullptr);
    project = world.LoadProject();
    if (!project) {
        ADD_FAILURE() << "the achievements' project did not load";
        return;
    }
    project->LoadProject();
    project->FinishContentLoading(true);
    // Achievements are tracked only while a content that allows them plays.
    project->SetGameContent(project->FindGameContentByName("Content_SE"));
    EXPECT_TRUE(project->GetGameContent());
    node = project->GetAchievements();
    EXPECT_TRUE(node && node->GetContainer()) << "the container registers with the node";
    // The first delivery settles the player's context (the state is read
    // anew from the file).
    Deliver();
}

AchievementsProject::~AchievementsProject() {
    if (project) project->Close(true);
}

void AchievementsProject::Deliver() {
    if (node) node->ProcessQueue();
}

std::shared_ptr<zk::CHierarchy> AchievementsProject::State() const {
    return node ? node->GetStateHierarchy() : nullptr;
}

}  // namespace projecttest
