// The cut-scene working thread: a content's game is loaded and saved on a
// real task thread while the main thread runs frames and shows the progress.
// Also run under ThreadSanitizer.

#include "Tests/Support/Game/GameContentWorld.h"

#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/BaseProgressBar.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace projecttest {
namespace {

struct JobRun {
    int framesWhileRunning = 0;
    float highestProgress = 0.0f;
};

// Frames until nothing is connected to "UpdateWorkingThread" any more.
JobRun RunFrames(GameContentWorld& game, zk::CProject_CutSceneWorkingThread& node) {
    JobRun run;
    for (int frame = 0; frame < 200000 && game.project->IsWorkingThreadBusy(); ++frame) {
        game.project->UpdateProject(0.016);
        node.Update(0.016f);
        game.project->RenderProject();
        if (game.content->IsJobRunning()) ++run.framesWhileRunning;
        run.highestProgress = std::max(run.highestProgress, game.content->GetLoadProgress());
    }
    return run;
}

TEST(CutSceneWorkingThread, LoadsTheSavedGameOnATaskWhileFramesRun) {
    GameContentWorld game("{}", 3000);
    game.Open();
    game.content->LoadGame(false);
    game.Probe("garden.morlmap", "Rose")->m_Value = 31;
    ASSERT_TRUE(game.content->SaveGame(false));
    game.content->UnloadGame();

    auto node = FindAs<zk::CProject_CutSceneWorkingThread>(game.project->GetOwnerHierarchy(), "Loading");
    ASSERT_TRUE(node);
    FileBuilder screen;
    auto bar = screen.Add<zk::CBaseProgressBar>("Bar");
    node->m_ProgressBar = bar;
    node->m_ForceGoToMapAfterLoad = true;
    node->SetPendingContent(game.content);

    node->OnEnter(nullptr);
    EXPECT_TRUE(game.project->IsWorkingThreadBusy()) << "switches wait for the job";
    JobRun run = RunFrames(game, *node);
    EXPECT_FALSE(game.project->IsWorkingThreadBusy());
    EXPECT_GT(run.framesWhileRunning, 0) << "the frames went on while the task loaded";
    EXPECT_FLOAT_EQ(run.highestProgress, 1.0f);
    EXPECT_GT(bar->GetValue(), 0.0f);
    ASSERT_TRUE(game.content->IsGameLoaded());
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 31) << "from the save";
    EXPECT_FALSE(node->GetPendingContent());
    // The next frame takes the scheduled switch to the content's start node.
    std::shared_ptr<zk::CProject_Hierarchy> next = game.project->GetScheduledSwitch();
    if (!next) next = game.project->GetPendingSwitch().target;
    if (!next) next = game.project->GetCurrentNode();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetName(), "Garden");
    std::shared_ptr<zk::CTrigger> completed = game.content->FindTrigger("JobCompleted");
    EXPECT_TRUE(!completed || completed->GetConnectionCount() == 0u) << "the node let go of the content";
}

TEST(CutSceneWorkingThread, SavesOnATaskAndUnloadsTheContentLeft) {
    GameContentWorld game("{}", 2000);
    game.Open();
    // The game is entered through the project, which unloads it once saved.
    auto garden = FindAs<zk::CProject_Location>(game.project->GetOwnerHierarchy(), "Garden");
    ASSERT_TRUE(garden);
    ASSERT_TRUE(game.project->SetStartUpHierarchy(garden->GetPath()));
    game.project->LoadStartUpHierarchy();
    ASSERT_TRUE(game.project->IsGameLoaded());
    game.Probe("pond.morlmap", "Frog")->m_Value = 12;
    auto node = FindAs<zk::CProject_CutSceneWorkingThread>(game.project->GetOwnerHierarchy(), "Loading");
    node->m_JobType = zk::CProject_CutSceneWorkingThread::kJobSave;
    node->OnEnter(game.content);
    RunFrames(game, *node);
    EXPECT_FALSE(game.project->IsWorkingThreadBusy());
    EXPECT_TRUE(std::filesystem::exists(game.MainPackage()));
    EXPECT_TRUE(std::filesystem::exists(game.BackupPackage()));
    EXPECT_FALSE(game.content->IsGameLoaded()) << "left for the cut-scene, unloaded once saved";
    EXPECT_FALSE(game.project->IsGameLoaded());
    game.content->LoadGame(true);
    EXPECT_EQ(game.Probe("pond.morlmap", "Frog")->m_Value, 12);
}

TEST(CutSceneWorkingThread, NoContentCompletesAtOnceWithAWarning) {
    GameContentWorld game;
    game.Open();
    auto node = FindAs<zk::CProject_CutSceneWorkingThread>(game.project->GetOwnerHierarchy(), "Loading");
    node->m_Content = zk::reference_ptr<zk::CProject_GameContent>();
    LogCapture log;
    node->OnEnter(nullptr);
    EXPECT_TRUE(log.Contains("Game content not found"));
    EXPECT_FALSE(game.project->IsWorkingThreadBusy());
    EXPECT_FALSE(game.project->GetScheduledSwitch());
}

TEST(CutSceneWorkingThread, ClosingWaitsForARunningJob) {
    GameContentWorld game("{}", 3000);
    game.Open();
    auto node = FindAs<zk::CProject_CutSceneWorkingThread>(game.project->GetOwnerHierarchy(), "Loading");
    node->OnEnter(nullptr);
    game.project->UpdateProject(0.016);  // the first poll starts the task
    game.content->WaitForAsyncTask();
    EXPECT_FALSE(game.content->IsJobRunning());
    game.project->UpdateProject(0.016);  // the poll finishes the job
    EXPECT_TRUE(game.content->IsGameLoaded());
    EXPECT_FALSE(game.project->IsWorkingThreadBusy());
}

}  // namespace
}  // namespace projecttest
