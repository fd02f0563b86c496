// The minigame and the HUD of its map: a launch hands it over with the
// difficulty's skip time, its saved skip progress and its help text;
// leaving takes the progress back and gives the HUD back to the inventory
// mode, and the next showing returns that progress. "Dont touch HUD", a
// game without a HUD and a closed zoom leave the HUD alone. Also whether
// the game wants the HUD and a hint.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lifetest {
namespace {

TEST(LifeHud, ALaunchHandsTheGameToTheHudWithTheSkipTimeOfTheDifficulty) {
    LifeOptions options;
    options.timeModifier = 0.5f;
    options.skipRecharge = 40.0f;
    LifeGame game(options);
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    auto hud = game.Hud();
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(hud) << "the HUD of the content is the active one";
    ASSERT_EQ(hud->GetHierarchyRaw(), puzzle->GetHierarchyRaw()) << "moved into the current map";
    puzzle->m_SkipSavedTime = 3.0f;
    puzzle->LaunchGame();
    EXPECT_EQ(hud->GetActiveMinigame(), puzzle);
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kMinigameMode);
    EXPECT_FLOAT_EQ(hud->GetSkipTime(), 20.0f);
    EXPECT_FLOAT_EQ(hud->GetSavedSkipProgress(), 3.0f);
    EXPECT_EQ(puzzle->GetHUD(), hud);
}

// The attic's puzzle launched and handed to the HUD, whose skip progress is
// then moved on to the time.
struct LifeLaunchedPuzzle {
    void Launch(float progressTime) {
        ASSERT_TRUE(game.EnterAttic());
        puzzle = game.Puzzle();
        hud = game.Hud();
        ASSERT_TRUE(puzzle && hud);
        puzzle->LaunchGame();
        ASSERT_EQ(hud->GetActiveMinigame(), puzzle);
        std::shared_ptr<zk::CAnimationObject> progress = hud->GetSkipProgressAnimation();
        ASSERT_TRUE(progress);
        progress->SetCurrentTime(progressTime);
    }

    LifeGame game;
    std::shared_ptr<CLifeProbeGame> puzzle;
    std::shared_ptr<zk::CHUD> hud;
};

TEST(LifeHud, TheSkipProgressTakenWhenLeavingIsGivenBackOnReturn) {
    LifeLaunchedPuzzle launched;
    ASSERT_NO_FATAL_FAILURE(launched.Launch(2.5f));
    LifeGame& game = launched.game;
    auto& puzzle = launched.puzzle;
    auto& hud = launched.hud;
    const float before = hud->GetSkipProgressTime();
    ASSERT_GT(before, 0.0f);
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_GE(puzzle->GetSkipSavedTime(), before) << "the progress when the minigame let the HUD go";
    EXPECT_LT(puzzle->GetSkipSavedTime(), before + 1.0f);
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
    EXPECT_FALSE(hud->GetActiveMinigame());

    const float saved = puzzle->GetSkipSavedTime();
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_EQ(hud->GetActiveMinigame(), puzzle);
    EXPECT_FLOAT_EQ(hud->GetSavedSkipProgress(), saved);
}

TEST(LifeHud, PausingGivesTheHudBackAndResumingTakesItWithTheSavedProgress) {
    LifeLaunchedPuzzle launched;
    ASSERT_NO_FATAL_FAILURE(launched.Launch(1.5f));
    LifeGame& game = launched.game;
    auto& puzzle = launched.puzzle;
    auto& hud = launched.hud;
    puzzle->PauseGame();
    EXPECT_FLOAT_EQ(puzzle->GetSkipSavedTime(), 1.5f);
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
    EXPECT_FALSE(hud->GetActiveMinigame());
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode) << "no minigame controls elsewhere";
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_FALSE(hud->GetActiveMinigame()) << "a paused game does not take the HUD when shown";
    puzzle->Activate();
    EXPECT_EQ(hud->GetActiveMinigame(), puzzle);
    EXPECT_FLOAT_EQ(hud->GetSavedSkipProgress(), 1.5f);
}

TEST(LifeHud, DontTouchHudLeavesTheHudAndTheInventoryAlone) {
    LifeOptions options;
    options.dontTouchHUD = true;
    LifeGame game(options);
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    auto hud = game.Hud();
    ASSERT_TRUE(puzzle && hud);
    ASSERT_TRUE(puzzle->IsDontTouchHUD());
    EXPECT_FALSE(puzzle->GetHUD());
    EXPECT_FALSE(puzzle->GetInventory());
    puzzle->m_SkipSavedTime = 4.0f;
    puzzle->LaunchGame();
    ASSERT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(hud->GetActiveMinigame());
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
    EXPECT_FALSE(puzzle->ShouldUseHUD());
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FLOAT_EQ(puzzle->GetSkipSavedTime(), 4.0f) << "no HUD to take the progress from";
}

TEST(LifeHud, AGameWithoutAHudRunsItsWholeLifeCycle) {
    LifeOptions options;
    options.hud = false;
    LifeGame game(options);
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    ASSERT_FALSE(puzzle->GetHUD());
    puzzle->m_SkipSavedTime = 4.0f;
    puzzle->LaunchGame();
    EXPECT_TRUE(puzzle->IsActive());
    puzzle->PauseGame();
    puzzle->Activate();
    ASSERT_TRUE(game.EnterAttic());
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FLOAT_EQ(puzzle->GetSkipSavedTime(), 4.0f);
}

TEST(LifeHud, AGameInAClosedZoomTakesTheHudOnlyWhenTheZoomIsShown) {
    LifeOptions options;
    options.zoomed = true;
    LifeGame game(options);
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    auto zoom = game.Closeup();
    auto hud = game.Hud();
    ASSERT_TRUE(puzzle && zoom && hud);
    ASSERT_FALSE(zoom->IsVisible());
    EXPECT_EQ(puzzle->GetZoomContent(), zoom);
    puzzle->LaunchGame();
    ASSERT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(hud->GetActiveMinigame()) << "nothing while the zoom is closed";
    EXPECT_FALSE(puzzle->ShouldUseHUD());

    zoom->SetVisible(true);
    zoom->NotifyChildren(true);
    EXPECT_EQ(hud->GetActiveMinigame(), puzzle);
    EXPECT_TRUE(puzzle->ShouldUseHUD());
    zoom->SetVisible(false);
    zoom->NotifyChildren(false);
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
}

TEST(LifeHud, TheGameWantsTheHudWhileRunningOrDueToStart) {
    auto map = ZarnelTest::MakeHierarchy("LifeWants");
    auto puzzle = MakeLifeProbe(*map);
    ASSERT_TRUE(puzzle);
    struct SCase {
        bool active, startOnEnter, finished, dontTouchHUD, wantsHud, wantsHint;
    };
    const SCase cases[] = {
        {false, false, false, false, false, false}, {true, false, false, false, true, true},
        {false, true, false, false, true, true},    {true, false, true, false, false, false},
        {false, true, true, false, false, false},   {true, false, false, true, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " start on enter " << c.startOnEnter << " finished "
                                        << c.finished << " dont touch " << c.dontTouchHUD);
        puzzle->m_Active = c.active;
        puzzle->m_StartOnEnter = c.startOnEnter;
        puzzle->m_Finished = c.finished;
        puzzle->m_DontTouchHUD = c.dontTouchHUD;
        EXPECT_EQ(puzzle->ShouldUseHUD(), c.wantsHud);
        EXPECT_EQ(puzzle->WantsHint(), c.wantsHint);
    }
    map->Finalize();
}

TEST(LifeHud, AGameInAClosedZoomWantsNoHintAndOneInAnOpenZoomDoes) {
    auto map = ZarnelTest::MakeHierarchy("LifeHintZoom");
    auto zoom = projecttest::HeldAs<zk::CZoomContent>(map->CreateObject("CZoomContent", "Closeup", map->GetRoot()));
    ASSERT_TRUE(zoom);
    auto puzzle = MakeLifeProbe(*map, zoom->GetObjectSelf());
    ASSERT_TRUE(puzzle);
    puzzle->m_StartOnEnter = true;
    zoom->SetVisible(false);
    EXPECT_FALSE(puzzle->WantsHint());
    zoom->SetVisible(true);
    EXPECT_TRUE(puzzle->WantsHint());
    puzzle->m_StartOnEnter = false;
    EXPECT_FALSE(puzzle->WantsHint()) << "idle";
    map->Finalize();
}

}  // namespace
}  // namespace lifetest
