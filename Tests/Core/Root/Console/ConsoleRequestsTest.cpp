// Console lines on the demo game that ask the game for something later (a
// save at the next save point, leaving the game through the window's quit
// message) and the walk to the widget under a point of the screen.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>

namespace consoletest {
namespace {

using Lines = std::vector<std::string>;

int PendingQuitMessages() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT);
}

class ConsoleRequests : public ::testing::Test {
protected:
    void SetUp() override { zk::exec::SetCurrentObject(nullptr); }
    void TearDown() override {
        zk::exec::SetCurrentObject(nullptr);
        SDL_FlushEvent(SDL_QUIT);
        game.Stop();
    }
    DemoConsoleGame game;
};

TEST_F(ConsoleRequests, SavegameAsksOnlyWhereAGameRuns) {
    // A build that saves.
    std::ofstream(game.Root() + "/Demo.morl", std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<CONFIG>\n  <OPTION NAME=\"STARTUP_PROJECT\">demo.morlproject</OPTION>\n"
           "  <OPTION NAME=\"USE_SAVE\">1</OPTION>\n"
           "  <OPTION NAME=\"FileSystem\"><OPTION NAME=\"NoPacks\">1</OPTION></OPTION>\n</CONFIG>\n";
    ASSERT_TRUE(game.Start());
    ASSERT_FALSE(game.project->AreSavesDisabled());
    // The main menu plays no game content: nothing to save.
    EXPECT_TRUE(RunLine("savegame", game.project, '*').empty());
    EXPECT_FALSE(game.project->IsAutoSaveRequested());
    auto structure = std::dynamic_pointer_cast<zk::CHierarchy>(game.project->GetHierarchy());
    ASSERT_TRUE(structure);
    std::vector<zk::HierarchyObjectPtr> objects;
    zk::CHierarchy::CollectSubtree(structure->GetRoot(), objects);
    std::shared_ptr<zk::CProject_GameContent> content;
    for (const zk::HierarchyObjectPtr& object : objects)
        if (auto found = std::dynamic_pointer_cast<zk::CProject_GameContent>(object)) content = found;
    ASSERT_TRUE(content);
    game.project->SetGameContent(content);
    RunLine("savegame", game.project);
    EXPECT_TRUE(game.project->IsAutoSaveRequested());
}

TEST_F(ConsoleRequests, SavegameAsksNothingOfABuildWithoutSaves) {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.project->AreSavesDisabled());
    auto structure = std::dynamic_pointer_cast<zk::CHierarchy>(game.project->GetHierarchy());
    std::vector<zk::HierarchyObjectPtr> objects;
    zk::CHierarchy::CollectSubtree(structure->GetRoot(), objects);
    for (const zk::HierarchyObjectPtr& object : objects)
        if (auto found = std::dynamic_pointer_cast<zk::CProject_GameContent>(object))
            game.project->SetGameContent(found);
    ASSERT_TRUE(game.project->GetGameContent());
    EXPECT_TRUE(RunLine("savegame", game.project, '*').empty());
    EXPECT_FALSE(game.project->IsAutoSaveRequested());
}

TEST_F(ConsoleRequests, ExitPostsOneQuitMessageAndReturns) {
    ASSERT_TRUE(game.Start());
    SDL_FlushEvent(SDL_QUIT);
    ASSERT_EQ(PendingQuitMessages(), 0);
    // Compared whole, so that a stray line names itself.
    EXPECT_EQ(RunLine("exit", game.project, '*'), std::vector<std::string>());
    EXPECT_EQ(PendingQuitMessages(), 1);
    // The game goes on until the message loop takes the message.
    game.RunFrames(2);
    EXPECT_TRUE(game.project->GetCurrentNode());
}

TEST_F(ConsoleRequests, CdmEntersTheWidgetUnderAPoint) {
    ASSERT_TRUE(game.Start());
    game.RunFrames(1);
    // The main menu's play button covers 392:420 to 632:512. The point is
    // written as the miss reports it, quoted or not.
    for (const char* line : {"cdm 500:460", "cdm \"500:460\""}) {
        zk::exec::SetCurrentObject(nullptr);
        EXPECT_EQ(RunLine(line, game.project), (Lines{"cdm: Entered 'PlayButton'"})) << line;
        ASSERT_TRUE(zk::exec::GetCurrentObject()) << line;
        EXPECT_EQ(zk::exec::GetCurrentObject()->GetName(), "PlayButton");
    }
    EXPECT_EQ(RunLine("cdm -50:-50", game.project), (Lines{"cdm: There is no active widget under -50:-50"}));
    EXPECT_EQ(zk::exec::GetCurrentObject()->GetName(), "PlayButton") << "a miss keeps the current object";
    // A malformed point: one error line naming it, and nothing runs.
    EXPECT_EQ(RunLine("cdm 500:", game.project, 'e'),
              (Lines{"Console argument '500:' is not a vector: numbers joined by ':' are expected"}));
    EXPECT_TRUE(RunLine("cdm 500:", game.project).empty());
}

}  // namespace
}  // namespace consoletest
