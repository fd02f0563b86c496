// A puzzle of the minigame framework in a hidden-object scene of a real
// game: the scene loads it on its first start and puts it away, shows it as
// the inventory's replacement game (launching it) and puts it away again,
// answers the hint question for it, asks it to give way once the last item
// is found, tells it of the player's leaving, and reports its play time
// when the scene is won.

#include "Tests/Core/GameObjects/HO/HoMgWorld.h"

#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace homg {
namespace {

using HoMgNotes = std::vector<std::string>;
using HoMgStep = std::function<void(HoMgGame&)>;

// The puzzle launched as the scene's replacement game, its notes cleared.
void HoMgLaunch(HoMgGame& game) {
    game.Hunt()->SetupMinigame(true);
    game.Puzzle()->notes.clear();
}

void HoMgLaunchAndPause(HoMgGame& game) {
    HoMgLaunch(game);
    game.Puzzle()->paused = true;
}

void HoMgNothing(HoMgGame&) {}

// The game entered into the room, the scene and the puzzle it loaded at hand.
struct HoMgRoom {
    HoMgGame game;
    std::shared_ptr<zk::CHOInstance> hunt;
    std::shared_ptr<CHoMgPuzzle> puzzle;

    // False when the scene or its puzzle never came.
    bool Enter() {
        if (!game.EnterRoomAndLoad()) return false;
        hunt = game.Hunt();
        puzzle = game.Puzzle();
        return hunt && puzzle;
    }
    // Enter, then the case's step before, the puzzle's notes cleared.
    bool EnterAfter(const HoMgStep& before) {
        if (!Enter()) return false;
        before(game);
        puzzle->notes.clear();
        return true;
    }
};

// --- Load ---

TEST(HoMgLoad, TheLoadedPuzzleIsPutAwayAndWaitsForTheScene) {
    HoMgRoom room;
    ASSERT_TRUE(room.Enter());
    auto& [game, hunt, puzzle] = room;
    EXPECT_TRUE(hunt->IsMinigameLoaded());
    EXPECT_EQ(hunt->GetHoMinigame(), puzzle);
    EXPECT_FALSE(hunt->HasHoMinigame()) << "a framework puzzle is no HO minigame";
    EXPECT_EQ(puzzle->notes, HoMgNotes{"put away"});
    // The frame after the load ends only a puzzle that runs: this one waits.
    game.Frames(2);
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->IsFinished());
    EXPECT_FALSE(hunt->IsMinigameRunning());
    EXPECT_TRUE(hunt->IsActive()) << "the search goes on";
    EXPECT_TRUE(game.reporter->lines.empty());
}

TEST(HoMgLoad, APuzzleLoadedRunningIsEndedByTheFirstFrameAfterItsLoad) {
    HoMgGame game({.storedActive = true});
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->WasSkipped()) << "ended as a game, not skipped";
    EXPECT_EQ(puzzle->notes, HoMgNotes{"put away"});
    EXPECT_EQ(game.reporter->lines, HoMgNotes{"finishmg " + puzzle->GetPath()});
    EXPECT_FALSE(game.Hunt()->IsMinigameRunning());
}

// --- Shown and put away ---

struct SHoMgSetupCase {
    const char* name;
    HoMgStep before;
    bool show;
    HoMgNotes notes;
    bool activeAfter;
};

TEST(HoMgSetup, TheSceneLaunchesBringsBackOrPutsAwayItsPuzzleAndPlacesItsLabelsAgain) {
    const SHoMgSetupCase rows[] = {
        {"waiting, shown: launched, then brought back", HoMgNothing, true, {"start", "brought back"}, true},
        {"running, shown: left as it is", HoMgLaunch, true, {}, true},
        {"running but paused, shown: brought back", HoMgLaunchAndPause, true, {"brought back"}, true},
        {"waiting, put away", HoMgNothing, false, {"put away"}, false},
        {"running, put away: it still runs", HoMgLaunch, false, {"put away"}, true},
    };
    for (const SHoMgSetupCase& row : rows) {
        SCOPED_TRACE(row.name);
        HoMgRoom room;
        ASSERT_TRUE(room.EnterAfter(row.before));
        auto& [game, hunt, puzzle] = room;
        const std::vector<std::shared_ptr<zk::CLabel>> labels = game.Labels();
        ASSERT_EQ(labels.size(), static_cast<size_t>(kHoMgItemCount));
        const zk::vec2 placed = labels.front()->GetPosition();
        ASSERT_NE(placed.x, -500.0f);
        labels.front()->SetPosition(zk::vec2{-500.0f, -500.0f});

        hunt->SetupMinigame(row.show);
        EXPECT_EQ(puzzle->notes, row.notes);
        EXPECT_EQ(puzzle->IsActive(), row.activeAfter);
        const zk::vec2 now = labels.front()->GetPosition();
        EXPECT_EQ(now.x, placed.x) << "the labels are placed again";
        EXPECT_EQ(now.y, placed.y);
    }
}

TEST(HoMgSetup, WithoutItsPuzzleLoadedTheSceneAsksNothing) {
    HoMgRoom room;
    ASSERT_TRUE(room.Enter());
    auto& [game, hunt, puzzle] = room;
    puzzle->notes.clear();
    game.FindAllItems();
    ASSERT_FALSE(hunt->IsMinigameLoaded()) << "the won scene removed its content";
    hunt->SetupMinigame(true);
    hunt->SetupMinigame(false);
    EXPECT_EQ(puzzle->notes, HoMgNotes{"skip requested"});
    EXPECT_FALSE(puzzle->IsActive());
}

TEST(HoMgReplacement, TheInventoryPlaysThePuzzleAsItsReplacementGame) {
    HoMgGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto inventory = game.Inventory();
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(inventory && puzzle);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(puzzle, {"Minigame started", "Minigame finished"}));
    puzzle->notes.clear();
    EXPECT_TRUE(inventory->IsHoReplacementGameAvailable());
    EXPECT_FALSE(inventory->IsHoReplacementGameActive());

    inventory->ShowHoReplacementGame();
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_TRUE(inventory->IsHoReplacementGameActive());
    EXPECT_EQ(heard.Heard(), HoMgNotes{"Puzzle.Minigame started"});
    EXPECT_EQ(game.reporter->lines, HoMgNotes{"startmg " + puzzle->GetPath()});
    inventory->HideHoReplacementGame();
    EXPECT_EQ(puzzle->notes, (HoMgNotes{"start", "brought back", "put away"}));
    // Put away, the puzzle still runs; once it pauses the inventory counts
    // it as hidden, and showing it again brings it back without a launch.
    puzzle->paused = true;
    EXPECT_FALSE(inventory->IsHoReplacementGameActive());
    inventory->ShowHoReplacementGame();
    EXPECT_EQ(puzzle->notes, (HoMgNotes{"start", "brought back", "put away", "brought back"}));
    EXPECT_EQ(heard.Heard(), HoMgNotes{"Puzzle.Minigame started"});
}

// --- Hints ---

struct SHoMgHintCase {
    const char* name;
    HoMgStep before;
    bool hiddenObjectKind;
    bool running;
    bool hint;
};

TEST(HoMgHint, OnlyARunningPuzzleOfTheHiddenObjectKindTakesTheScenesHint) {
    const SHoMgHintCase rows[] = {
        {"waiting, of the hidden-object kind", HoMgNothing, true, false, false},
        {"running, a plain puzzle", HoMgLaunch, false, true, false},
        {"running, of the hidden-object kind", HoMgLaunch, true, true, true},
        {"paused, of the hidden-object kind", HoMgLaunchAndPause, true, false, false},
    };
    for (const SHoMgHintCase& row : rows) {
        SCOPED_TRACE(row.name);
        HoMgRoom room;
        ASSERT_TRUE(room.Enter());
        auto& [game, hunt, puzzle] = room;
        puzzle->hiddenObjectKind = row.hiddenObjectKind;
        row.before(game);
        EXPECT_EQ(hunt->IsMinigameRunning(), row.running);
        EXPECT_EQ(hunt->IsHintAvailable(), row.hint);
    }
}

TEST(HoMgHint, AWonSceneWithoutItsContentTakesNoHint) {
    HoMgRoom room;
    ASSERT_TRUE(room.Enter());
    auto& [game, hunt, puzzle] = room;
    puzzle->hiddenObjectKind = true;
    puzzle->skipOnRequest = true;
    HoMgLaunch(game);
    ASSERT_TRUE(hunt->IsHintAvailable());
    game.FindAllItems();
    EXPECT_FALSE(hunt->IsMinigameLoaded());
    EXPECT_FALSE(hunt->IsHintAvailable());
}

// --- The last find ---

struct SHoMgFoundCase {
    const char* name;
    HoMgStep before;
    bool skipOnRequest;
    HoMgNotes notes;
    bool sceneWon;
};

TEST(HoMgFound, TheLastFindAsksThePuzzleToGiveWayUnlessItIsPaused) {
    const SHoMgFoundCase rows[] = {
        {"waiting: asked, and the scene is won", HoMgNothing, false, {"skip requested"}, true},
        {"running: asked, the scene waits for it", HoMgLaunch, false, {"skip requested"}, false},
        {"running, skipping on the request: the scene is won", HoMgLaunch, true, {"skip requested"}, true},
        {"paused: not asked, and the scene is won", HoMgLaunchAndPause, true, {}, true},
    };
    for (const SHoMgFoundCase& row : rows) {
        SCOPED_TRACE(row.name);
        HoMgRoom room;
        ASSERT_TRUE(room.Enter());
        auto& [game, hunt, puzzle] = room;
        puzzle->skipOnRequest = row.skipOnRequest;
        row.before(game);
        puzzle->notes.clear();
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(hunt, {"OnWin"}));
        for (int i = 0; i + 1 < kHoMgItemCount; ++i) game.FindItem(i);
        EXPECT_TRUE(puzzle->notes.empty()) << "items are left: nothing asked";
        game.FindItem(kHoMgItemCount - 1);
        EXPECT_EQ(puzzle->notes, row.notes);
        EXPECT_TRUE(hunt->IsFinished(false));
        EXPECT_EQ(heard.Heard(), row.sceneWon ? HoMgNotes{"Hunt.OnWin"} : HoMgNotes{});
        EXPECT_EQ(hunt->IsActive(), !row.sceneWon);
        EXPECT_EQ(hunt->IsMinigameLoaded(), !row.sceneWon) << "a won scene removes its content";
        if (row.skipOnRequest && !row.notes.empty()) EXPECT_TRUE(puzzle->WasSkipped());
    }
}

// --- Leaving ---

struct SHoMgLeaveCase {
    const char* name;
    HoMgStep before;
    HoMgNotes notes;
};

TEST(HoMgLeave, LeavingTellsAnUnpausedPuzzleOfTheSwitchBeforeTheSceneStops) {
    const SHoMgLeaveCase rows[] = {
        {"waiting", HoMgNothing, {"switched while the scene runs"}},
        {"running", HoMgLaunch, {"switched while the scene runs"}},
        {"paused", HoMgLaunchAndPause, {}},
    };
    for (const SHoMgLeaveCase& row : rows) {
        SCOPED_TRACE(row.name);
        HoMgRoom room;
        ASSERT_TRUE(room.EnterAfter(row.before));
        auto& [game, hunt, puzzle] = room;
        ASSERT_TRUE(game.Enter("Hall"));
        EXPECT_EQ(puzzle->notes, row.notes);
        EXPECT_FALSE(hunt->IsActive());
        EXPECT_TRUE(hunt->m_LaunchOnEnter);
    }
}

// --- Play time ---

TEST(HoMgTimes, AWonSceneReportsThePlayTimeOfThePuzzleItShowed) {
    HoMgRoom room;
    room.game.SetGameTime(1000);
    ASSERT_TRUE(room.Enter());
    auto& [game, hunt, puzzle] = room;
    const std::string huntPath = hunt->GetPath();
    const std::string puzzlePath = puzzle->GetPath();
    puzzle->skipOnRequest = true;
    game.SetGameTime(2000);
    game.Inventory()->ShowHoReplacementGame();
    game.SetGameTime(3500);
    game.Inventory()->HideHoReplacementGame();
    game.SetGameTime(6250);
    EXPECT_EQ(puzzle->GetPlayTime(), 4250) << "put away, the puzzle still runs";
    game.FindAllItems();
    EXPECT_EQ(game.reporter->lines, (HoMgNotes{"startmg " + puzzlePath, "skipmg " + puzzlePath,
                                               "mg times " + huntPath + " 4250 0", "ho time " + huntPath}));
}

TEST(HoMgTimes, ASceneThatNeverShowedItsPuzzleReportsNoMinigameTimes) {
    HoMgRoom room;
    ASSERT_TRUE(room.Enter());
    auto& [game, hunt, puzzle] = room;
    const std::string huntPath = hunt->GetPath();
    game.FindAllItems();
    EXPECT_EQ(game.reporter->lines, HoMgNotes{"ho time " + huntPath});
}

}  // namespace
}  // namespace homg
