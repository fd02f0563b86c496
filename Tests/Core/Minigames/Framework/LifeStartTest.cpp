// What a launch tells the rest of the game, in its order: the start line of
// the log, the start events, the mechanics sound and the start report with
// the minigame's path; a minigame that keeps quiet about its sounds or its
// reports, and one whose start already ended it.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/MinigameReports.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lifetest {
namespace {

using projecttest::LogCapture;
using LifeStrings = std::vector<std::string>;

// The start line, the start actions' note and the mechanics sounds, in
// logging order.
LifeStrings LifeStartLines(const LogCapture& log) {
    LifeStrings lines;
    for (const auto& entry : log.Entries()) {
        if (entry.kind != 'm') continue;
        const bool start = entry.message.rfind("Starting '", 0) == 0;
        const bool sound = entry.message.rfind("Playing mechanics sound ", 0) == 0;
        if (start || sound || entry.message == kLifeStartNote) lines.push_back(entry.message);
    }
    return lines;
}

TEST(LifeStart, TheLaunchLogsStartsSoundsAndReportsInThatOrder) {
    projecttest::MinigameReportScope reporter;
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    LogCapture log;
    puzzle->LaunchGame();
    const std::string map = game.Attic()->GetName();
    EXPECT_EQ(LifeStartLines(log), (LifeStrings{"Starting 'CLifeProbeGame' minigame on hierarchy '" + map + "'",
                                                kLifeStartNote, "Playing mechanics sound Minigame_Starting"}));
    EXPECT_EQ(reporter->events, (LifeStrings{"startmg|" + puzzle->GetPath()}));

    // A resume is a launch like the first.
    puzzle->PauseGame();
    log.Clear();
    puzzle->Activate();
    EXPECT_EQ(LifeStartLines(log).size(), 3u);
    EXPECT_EQ(reporter->events.size(), 2u);
}

TEST(LifeStart, AQuietMinigameNeitherSoundsNorReports) {
    projecttest::MinigameReportScope reporter;
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    puzzle->m_PlaysMechanicsSounds = false;
    puzzle->DisableEventReports();
    EXPECT_FALSE(puzzle->AreEventReportsEnabled());
    LogCapture log;
    puzzle->LaunchGame();
    ASSERT_TRUE(puzzle->IsActive());
    EXPECT_EQ(LifeStartLines(log).size(), 2u) << "the start line and the actions only";
    EXPECT_FALSE(log.Contains("Playing mechanics sound"));
    EXPECT_TRUE(reporter->events.empty());
}

TEST(LifeStart, WithoutAReporterTheLaunchStillRuns) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    auto previous = zk::GetEventReporter();
    zk::SetEventReporter(nullptr);
    puzzle->LaunchGame();
    zk::SetEventReporter(previous);
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->IsFirstTimeStarted());
}

TEST(LifeStart, AGameEndedByItsOwnStartAnnouncesNoStart) {
    projecttest::MinigameReportScope reporter;
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    game.Hear();
    puzzle->endInStart = true;
    LogCapture log;
    puzzle->LaunchGame();
    EXPECT_TRUE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->IsFirstTimeStarted());
    EXPECT_EQ(game.Journal(), (LifeStrings{"Puzzle Enter", "Puzzle Start", "StartGame"}));
    EXPECT_FALSE(log.Contains("Playing mechanics sound"));
    EXPECT_TRUE(reporter->events.empty());
    if (std::shared_ptr<zk::CHUD> hud = game.Hud()) EXPECT_FALSE(hud->GetActiveMinigame());
}

}  // namespace
}  // namespace lifetest
