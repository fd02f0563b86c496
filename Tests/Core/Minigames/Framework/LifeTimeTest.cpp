// The minigame's clocks on the project's game time: the play clock runs
// while a running game is shown and "PlayTime" keeps what it counted; the
// active time counts from the launch; the skip time and the difficulty come
// from the player's profile; without a project every time reads 0.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <memory>

namespace lifetest {
namespace {

TEST(LifeTime, ThePlayClockRunsWhileARunningGameIsShown) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_FALSE(puzzle->IsPlayClockRunning()) << "shown, but not launched";
    game.SetGameTime(1000);
    puzzle->LaunchGame();
    EXPECT_TRUE(puzzle->IsPlayClockRunning());
    game.SetGameTime(3500);
    EXPECT_EQ(puzzle->GetPlayTime(), 2500);
    EXPECT_EQ(puzzle->m_PlayTime, 0) << "the field takes the count when the clock stops";

    // Leaving stops the clock: the frames of the switch add their own time.
    ASSERT_TRUE(game.Enter("Hall"));
    const int32_t left = game.project->GetGameTime();
    EXPECT_FALSE(puzzle->IsPlayClockRunning());
    EXPECT_GE(puzzle->m_PlayTime, 2500);
    EXPECT_LE(puzzle->m_PlayTime, left - 1000);
    const int32_t counted = puzzle->m_PlayTime;
    game.SetGameTime(9000);
    EXPECT_EQ(puzzle->GetPlayTime(), counted) << "nothing counts while the player is elsewhere";

    ASSERT_TRUE(game.Enter("Attic"));
    ASSERT_TRUE(puzzle->IsPlayClockRunning());
    game.SetGameTime(20000);
    puzzle->PauseGame();
    EXPECT_FALSE(puzzle->IsPlayClockRunning());
    EXPECT_GT(puzzle->m_PlayTime, counted + 10000) << "the clock ran again from the return";
    EXPECT_LE(puzzle->m_PlayTime, counted + 11000);
    const int32_t paused = puzzle->m_PlayTime;
    game.SetGameTime(30000);
    EXPECT_EQ(puzzle->GetPlayTime(), paused);
}

TEST(LifeTime, StartingARunningClockBanksItsTimeFirst) {
    LifeGame game;
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    game.SetGameTime(2000);
    puzzle->StartPlayClock();
    game.SetGameTime(2600);
    puzzle->StartPlayClock();
    EXPECT_EQ(puzzle->m_PlayTime, 600);
    game.SetGameTime(3000);
    EXPECT_EQ(puzzle->GetPlayTime(), 1000);
    puzzle->StopPlayClock();
    puzzle->StopPlayClock();
    EXPECT_EQ(puzzle->m_PlayTime, 1000);
    EXPECT_FALSE(puzzle->IsPlayClockRunning());
}

TEST(LifeTime, TheActiveTimeCountsFromTheLaunchWhileShown) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    game.SetGameTime(5000);
    puzzle->LaunchGame();
    game.SetGameTime(7250);
    EXPECT_EQ(puzzle->UpdateActiveTime(), 2250);
    EXPECT_EQ(puzzle->GetActiveTime(), 2250);
    EXPECT_EQ(puzzle->UpdateActiveTime(), 2250) << "the mark moved on";
    game.SetGameTime(8000);
    EXPECT_EQ(puzzle->UpdateActiveTime(), 3000);

    // Hidden, the minigame banks the time it was shown.
    ASSERT_TRUE(game.Enter("Hall"));
    const int32_t banked = puzzle->GetActiveTime();
    EXPECT_GE(banked, 3000);
    EXPECT_LT(banked, 4000);
}

TEST(LifeTime, TheSkipTimeAndTheDifficultyComeFromTheProfile) {
    LifeOptions options;
    options.timeModifier = 0.5f;
    options.skipRecharge = 40.0f;
    options.difficulty = 0.75f;
    LifeGame game(options);
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_FLOAT_EQ(puzzle->GetMinigameDifficulty(), 0.25f) << "before its first entering";
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_FLOAT_EQ(puzzle->GetMinigameDifficulty(), 0.75f);
    EXPECT_FLOAT_EQ(puzzle->GetSkipTime(), 20.0f);
    game.UseRealProfile()->GetDifficultyParameters().MGSkipTime = 10.0f;
    EXPECT_FLOAT_EQ(puzzle->GetSkipTime(), 5.0f) << "asked anew each time";
}

TEST(LifeTime, WithoutAProjectEveryTimeReadsZero) {
    auto map = ZarnelTest::MakeHierarchy("LifeLooseMap");
    auto puzzle = MakeLifeProbe(*map);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->GetGameTimeNow(), 0);
    puzzle->LaunchGame();
    ASSERT_TRUE(puzzle->IsActive()) << "without a project the minigame's map counts as current";
    EXPECT_TRUE(puzzle->IsPlayClockRunning());
    EXPECT_EQ(puzzle->GetPlayTime(), 0);
    EXPECT_EQ(puzzle->UpdateActiveTime(), 0);
    puzzle->PauseGame();
    EXPECT_EQ(puzzle->m_PlayTime, 0);
    std::shared_ptr<zk::IProfileManager> profiles = zk::GetProfileManager();
    ASSERT_FALSE(profiles && profiles->GetActiveProfile());
    EXPECT_FLOAT_EQ(puzzle->GetSkipTime(), CLifeProbeGame::kDefaultSkipTime) << "no profile: the last value";
    map->Finalize();
}

}  // namespace
}  // namespace lifetest
