// Launching a minigame: the first entering initialises it without starting
// it, once per loaded object; a launch from another map waits for the
// minigame's location and initialises it first; a launch on its own map
// starts it at once, and repeated or editor launches do nothing.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lifetest {
namespace {

using projecttest::LogCapture;
using LifeStrings = std::vector<std::string>;

TEST(LifeLaunch, TheFirstEnteringInitialisesOnceAndStartsNothing) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->calls, (LifeStrings{"initialize init=1 started=1 active=0"}));
    EXPECT_FALSE(puzzle->IsFirstTimeInitialized());
    EXPECT_TRUE(puzzle->IsFirstTimeStarted());
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_EQ(puzzle->starts, 0);

    ASSERT_TRUE(game.EnterAttic());
    ASSERT_EQ(game.Puzzle(), puzzle) << "the content keeps the map it loaded";
    EXPECT_EQ(puzzle->initializations, 1) << "once per loaded object";
    EXPECT_EQ(puzzle->starts, 0);
}

TEST(LifeLaunch, ALaunchFromAnotherMapWaitsForTheLocationAndInitialisesFirst) {
    LifeGame game;
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle) << "the content loads its maps with it";
    game.Hear();
    puzzle->LaunchGame();
    EXPECT_TRUE(puzzle->GetStartOnEnter());
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(puzzle->calls.empty());
    EXPECT_TRUE(game.Journal().empty());

    LogCapture log;
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->GetStartOnEnter());
    EXPECT_FALSE(puzzle->IsFirstTimeStarted());
    EXPECT_EQ(puzzle->calls, (LifeStrings{"initialize init=1 started=1 active=0", "start init=0 started=1 active=1"}));
    EXPECT_EQ(game.Journal(), (LifeStrings{"InitializeGame", "Puzzle Enter", "Puzzle Start", "StartGame",
                                           "Puzzle.Minigame started", "OnStart actions"}));
    EXPECT_TRUE(log.Has('m', "Starting 'CLifeProbeGame' minigame on hierarchy '" + game.Attic()->GetName() + "'"));
}

TEST(LifeLaunch, ALaunchOnItsOwnMapStartsAtOnceAndRepeatedLaunchesDoNothing) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    game.Hear();
    puzzle->LaunchGame();
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->GetStartOnEnter());
    EXPECT_EQ(puzzle->starts, 1);
    puzzle->LaunchGame();
    puzzle->DoLaunchGame();
    puzzle->Activate();
    EXPECT_EQ(puzzle->starts, 1) << "a running game ignores launches";
    EXPECT_EQ(game.Journal(),
              (LifeStrings{"Puzzle Enter", "Puzzle Start", "StartGame", "Puzzle.Minigame started", "OnStart actions"}));

    // An ended game ignores them too.
    puzzle->m_Active = false;
    puzzle->m_Finished = true;
    puzzle->LaunchGame();
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_EQ(puzzle->starts, 1);
}

TEST(LifeLaunch, AnEditorHierarchyNeverLaunches) {
    auto map = ZarnelTest::MakeHierarchy("LifeEditorMap", true);
    auto puzzle = MakeLifeProbe(*map);
    ASSERT_TRUE(puzzle);
    puzzle->LaunchGame();
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->GetStartOnEnter());
    EXPECT_EQ(puzzle->starts, 0);
    map->Finalize();
}

}  // namespace
}  // namespace lifetest
