// A running minigame paused and resumed, left and come back to: the events
// of each step in the order they run, the one initialisation per loaded
// object, the achievement events of each showing in the project's queue
// (none for a game on the hidden-object inventory), and the project's
// dialog trigger connected only while the minigame is shown.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lifetest {
namespace {

using projecttest::LogCapture;
using LifeStrings = std::vector<std::string>;

// In the attic with the puzzle heard and running.
struct LifeRunningPuzzle {
    explicit LifeRunningPuzzle(const LifeOptions& options = {}) : game(options) {
        if (!game.Enter("Hall") || !game.Enter("Attic")) return;
        puzzle = game.Puzzle();
        if (!puzzle) return;
        game.Hear();
        puzzle->LaunchGame();
        game.Frames(2);
        game.ClearJournal();
    }
    LifeGame game;
    std::shared_ptr<CLifeProbeGame> puzzle;
};

TEST(LifeView, PausingAndResumingStartsTheGameAgainWithoutASecondInitialisation) {
    LifeRunningPuzzle running;
    auto& puzzle = running.puzzle;
    ASSERT_TRUE(puzzle && puzzle->IsActive());
    puzzle->Deactivate();
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->IsFinished());
    EXPECT_EQ(running.game.Journal(),
              (LifeStrings{"Puzzle.Minigame stopped", "OnPaused actions", "Puzzle Finish/Cancel", "Puzzle Leave"}));
    puzzle->PauseGame();
    puzzle->Deactivate();
    EXPECT_EQ(running.game.Journal().size(), 4u) << "an idle game ignores pauses";

    running.game.ClearJournal();
    puzzle->Activate();
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_EQ(running.game.Journal(),
              (LifeStrings{"Puzzle Enter", "Puzzle Start", "StartGame", "Puzzle.Minigame started", "OnStart actions"}));
    EXPECT_EQ(puzzle->calls, (LifeStrings{"initialize init=1 started=1 active=0", "start init=0 started=1 active=1",
                                          "start init=0 started=0 active=1"}))
        << "the resume's start knows it is not the first";
    EXPECT_EQ(puzzle->initializations, 1);
}

TEST(LifeView, LeavingAndComingBackToARunningGameFiresLeftThenRestored) {
    LifeRunningPuzzle running;
    auto& puzzle = running.puzzle;
    ASSERT_TRUE(puzzle && puzzle->IsActive());
    ASSERT_TRUE(running.game.Enter("Hall"));
    EXPECT_EQ(running.game.Journal(),
              (LifeStrings{"Puzzle.OnMinigameLeft", "OnMinigameLeft actions", "Puzzle Finish/Cancel", "Puzzle Leave"}));
    EXPECT_TRUE(puzzle->IsWasLeaved());
    EXPECT_TRUE(puzzle->IsActive()) << "leaving does not pause";

    running.game.ClearJournal();
    ASSERT_TRUE(running.game.Enter("Attic"));
    EXPECT_EQ(running.game.Journal(),
              (LifeStrings{"Puzzle.OnMinigameRestored", "OnMinigameRestored actions", "Puzzle Enter", "Puzzle Start"}));
    EXPECT_EQ(puzzle->starts, 1) << "coming back is no new start";
    EXPECT_EQ(puzzle->initializations, 1);
}

TEST(LifeView, AGameLeftBeforeItsFirstStartFiresNeitherEvent) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    game.Hear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(puzzle->IsWasLeaved());
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_TRUE(game.Journal().empty());

    // A game paused after its start and then left counts as left, but it
    // fires no event while it is not running.
    puzzle->LaunchGame();
    puzzle->PauseGame();
    game.ClearJournal();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(puzzle->IsWasLeaved());
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_TRUE(game.Journal().empty());
}

TEST(LifeView, EachShowingOfARunningGameSendsEnterAndStartThenFinishAndLeave) {
    LifeRunningPuzzle running;
    auto& game = running.game;
    ASSERT_TRUE(running.puzzle);
    game.Frames(1);
    EXPECT_EQ(game.Achievements(), (LifeStrings{"Puzzle Enter", "Puzzle Start"}));
    game.ClearAchievements();
    ASSERT_TRUE(game.EnterAttic());
    running.puzzle->PauseGame();
    running.puzzle->PauseGame();
    running.puzzle->Activate();
    EXPECT_EQ(game.Achievements(),
              (LifeStrings{"Puzzle Finish/Cancel", "Puzzle Leave", "Puzzle Enter", "Puzzle Start",
                           "Puzzle Finish/Cancel", "Puzzle Leave", "Puzzle Enter", "Puzzle Start"}));
    EXPECT_TRUE(running.puzzle->IsAchievementReported());
}

TEST(LifeView, AGameOnTheHiddenObjectInventorySendsNoAchievementEvent) {
    LifeGame game;
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    puzzle->hoInventory = true;
    puzzle->LaunchGame();
    ASSERT_TRUE(game.Enter("Attic"));
    ASSERT_TRUE(puzzle->IsActive());
    puzzle->PauseGame();
    puzzle->Activate();
    ASSERT_TRUE(game.EnterAttic());
    EXPECT_TRUE(game.Achievements().empty());
    EXPECT_FALSE(puzzle->IsAchievementReported());
}

TEST(LifeView, AGameSavedWhileRunningInitialisesAgainAndIsRestoredWithoutAStart) {
    LifeOptions options;
    options.savedRunning = true;
    LifeGame game(options);
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(puzzle->IsActive()) << "the saved flags come back with the object";
    game.Hear();
    game.SetGameTime(1000);
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_EQ(game.Journal(), (LifeStrings{"InitializeGame", "Puzzle.OnMinigameRestored", "OnMinigameRestored actions",
                                           "Puzzle Enter", "Puzzle Start"}));
    EXPECT_EQ(puzzle->calls, (LifeStrings{"initialize init=0 started=0 active=1"}));
    EXPECT_EQ(puzzle->starts, 0);
    EXPECT_TRUE(puzzle->IsPlayClockRunning());
    EXPECT_GE(puzzle->GetPlayTime(), 1500) << "the saved play time goes on";
}

// The minigame's own "OnOpenDialog" lines (channel 4).
size_t LifeOpenDialogLines(const LogCapture& log) {
    size_t count = 0;
    for (const auto& entry : log.Entries())
        count += entry.kind == 'm' && entry.level == 4 && entry.message == "OnOpenDialog";
    return count;
}

TEST(LifeView, AnOpeningDialogReachesTheMinigameOnlyWhileItIsShown) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    ASSERT_TRUE(game.Puzzle());
    LogCapture log;
    game.project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(LifeOpenDialogLines(log), 1u) << "shown, even before a launch";
    ASSERT_TRUE(game.Enter("Hall"));
    log.Clear();
    game.project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(LifeOpenDialogLines(log), 0u);
    ASSERT_TRUE(game.Enter("Attic"));
    ASSERT_TRUE(game.EnterAttic());
    game.project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(LifeOpenDialogLines(log), 1u) << "connected once however often it was shown";
}

}  // namespace
}  // namespace lifetest
