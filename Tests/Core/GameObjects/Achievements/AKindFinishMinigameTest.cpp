// The finish-minigame achievement over real minigames of the kit played in
// a real game: the attempt opened by the minigame's Start at the depth of
// the container's context stack and accepted by its Finish, hints, wrong
// moves, retries and skips under each condition, a deeper context opened
// meanwhile with and without "Strict", the context lost, the minigame's
// play time against "Instance", and the fields the kind keeps forced.

#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/FinishMiniGameAchievement.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace akind {
namespace {

using mgkit::CKitTestMinigame;
using zk::CFinishMiniGameAchievement;

std::shared_ptr<CFinishMiniGameAchievement> AddFinishMg(KindWorld& world, const std::string& name, int count) {
    auto achievement = world.AddAchievement<CFinishMiniGameAchievement>(name);
    achievement->m_Count = count;
    return achievement;
}

std::shared_ptr<CKitTestMinigame> AKindGame(KindWorld& world, int index) {
    auto game = world.Find<CKitTestMinigame>("Game" + std::to_string(index));
    EXPECT_TRUE(game);
    return game;
}

// The real start action, then the frame that delivers Enter and Start.
void LaunchAKindGame(KindWorld& world, CKitTestMinigame& game) {
    world.Launch(game);
    ASSERT_TRUE(game.IsActive());
    world.Frame();
}

// The game's own win: its Finish and Leave, delivered.
void SolveAKindGame(KindWorld& world, CKitTestMinigame& game) {
    game.Solve();
    world.Frames(2);
}

// An event of the game about itself.
SSent AKindGameEvent(CKitTestMinigame& game, int32_t event, int32_t category, int32_t attribute = 0) {
    return SSent{game.GetObjectSelf(), event, category, game.GetObjectSelf(), attribute};
}

TEST(AKindFinishMinigame, AStartOpensTheAttemptAtTheContextDepthAndTheFinishCountsIt) {
    KindWorld world;
    world.AddGames(1);
    AddFinishMg(world, "Solver", 1);
    ASSERT_TRUE(world.StartGame());
    auto game = AKindGame(world, 1);
    LaunchAKindGame(world, *game);
    auto live = world.Live<CFinishMiniGameAchievement>("Solver");
    EXPECT_EQ(live->GetLastState(), State::Possible);
    const zk::CAchievementContainer::ContextStack& stack = world.Container()->GetContextStack();
    ASSERT_GE(stack.size(), 2u);
    ASSERT_FALSE(stack.back().empty());
    EXPECT_EQ(stack.back().front().category, Category::Minigame) << "the game's own group is the innermost";
    EXPECT_EQ(live->m_ContextDepth, world.ContextDepth());
    SolveAKindGame(world, *game);
    EXPECT_TRUE(live->IsCompleted());
    EXPECT_EQ(live->GetLastState(), State::Completed);
    EXPECT_EQ(world.Container()->GetStoredState(live), State::Completed);
}

// A second game is played after a first one counted ("Count" 2): what
// happens during it decides.
TEST(AKindFinishMinigame, HintsWrongMovesAndRetriesEndTheAttemptOnlyWhenNotAllowed) {
    const struct {
        const char* name;
        std::function<void(CFinishMiniGameAchievement&)> condition;
        int32_t event, category, attribute;
        int32_t during;  // "Last State" after the event
        int repetitions;
        float progress;
        KindLines lines;
    } rows[] = {
        {"hint allowed",
         [](CFinishMiniGameAchievement&) {},
         Event::Use,
         Category::Hint,
         0,
         State::Possible,
         2,
         1.0f,
         {}},
        {"hint refused",
         [](CFinishMiniGameAchievement& a) { a.m_AllowHints = false; },
         Event::Use,
         Category::Hint,
         0,
         State::Pending,
         1,
         0.5f,
         {"Hints are not accepted."}},
        {"wrong move allowed",
         [](CFinishMiniGameAchievement&) {},
         Event::Move,
         Category::Action,
         Attribute::Wrong,
         State::Possible,
         2,
         1.0f,
         {}},
        {"wrong move refused",
         [](CFinishMiniGameAchievement& a) { a.m_AllowWrongMoves = false; },
         Event::Move,
         Category::Action,
         Attribute::Wrong,
         State::Pending,
         0,
         0.5f,
         {"Wrong moves are not accepted."}},
        {"good move with wrong moves refused",
         [](CFinishMiniGameAchievement& a) { a.m_AllowWrongMoves = false; },
         Event::Move,
         Category::Action,
         Attribute::Good,
         State::Possible,
         2,
         1.0f,
         {}},
        {"retry allowed",
         [](CFinishMiniGameAchievement&) {},
         Event::Retry,
         Category::Minigame,
         0,
         State::Possible,
         2,
         1.0f,
         {}},
        {"retry refused",
         [](CFinishMiniGameAchievement& a) { a.m_AllowRetry = false; },
         Event::Retry,
         Category::Minigame,
         0,
         State::Pending,
         1,
         0.5f,
         {"Retries are not accepted. Cancelling..."}},
        {"retry refused, continuous",
         [](CFinishMiniGameAchievement& a) {
             a.m_AllowRetry = false;
             a.m_Continuous = true;
         },
         Event::Retry,
         Category::Minigame,
         0,
         State::Pending,
         0,
         0.0f,
         {"Retries are not accepted. Rejecting..."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        world.AddGames(2);
        row.condition(*AddFinishMg(world, "Careful", 2));
        ASSERT_TRUE(world.StartGame());
        auto first = AKindGame(world, 1);
        LaunchAKindGame(world, *first);
        SolveAKindGame(world, *first);
        auto live = world.Live<CFinishMiniGameAchievement>("Careful");
        ASSERT_EQ(live->m_RepetitionCount, 1);

        zk::TestSupport::LogCapture log;
        auto second = AKindGame(world, 2);
        LaunchAKindGame(world, *second);
        ASSERT_EQ(live->GetLastState(), State::Possible);
        world.Send(AKindGameEvent(*second, row.event, row.category, row.attribute));
        EXPECT_EQ(live->GetLastState(), row.during);
        SolveAKindGame(world, *second);
        EXPECT_EQ(live->m_RepetitionCount, row.repetitions);
        EXPECT_FLOAT_EQ(live->GetProgress(), row.progress);
        EXPECT_EQ(AchievementLines(log, "Careful"), row.lines);
    }
}

TEST(AKindFinishMinigame, ASkippedGameCountsWithAllowSkipOnly) {
    const struct {
        const char* name;
        bool allowSkip;
        bool continuous;
        bool counted;
        KindLines lines;
    } rows[] = {
        {"skip allowed", true, false, true, {}},
        {"skip refused", false, false, false, {"Skips are not accepted. Cancelling..."}},
        {"skip refused, continuous", false, true, false, {"Skips are not accepted. Rejecting..."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        world.AddGames(1);
        auto skipper = AddFinishMg(world, "Skipper", 1);
        skipper->m_AllowSkip = row.allowSkip;
        skipper->m_Continuous = row.continuous;
        ASSERT_TRUE(world.StartGame());
        auto game = AKindGame(world, 1);
        LaunchAKindGame(world, *game);
        zk::TestSupport::LogCapture log;
        // The player's skip, as the HUD's skip button asks it.
        game->TrySkip();
        world.Frames(2);
        ASSERT_TRUE(game->IsFinished());
        ASSERT_TRUE(game->WasSkipped());
        auto live = world.Live<CFinishMiniGameAchievement>("Skipper");
        EXPECT_EQ(live->IsCompleted(), row.counted);
        EXPECT_EQ(AchievementLines(log, "Skipper"), row.lines);
    }
}

// Game1 is listed. A cut-scene opens a deeper context while Game1 runs; a
// hint comes, then Game1 finishes (deeper still) and leaves, and the
// cut-scene ends.
TEST(AKindFinishMinigame, EventsOfADeeperContextAreIgnoredWhenStrictAndAFinishThereNeverCounts) {
    const struct {
        const char* name;
        bool strict;
        bool allowHints;
        int32_t afterHint;
        KindLines lines;
    } rows[] = {
        {"strict", true, false, State::Possible, {"Context lost."}},
        {"not strict", false, false, State::Pending, {"Hints are not accepted."}},
        {"not strict, hints allowed", false, true, State::Possible, {"Context lost."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        auto listed = AddFinishMg(world, "Deep", 1);
        listed->m_Strict = row.strict;
        listed->m_AllowHints = row.allowHints;
        auto written = mgkit::AddTestMinigame(world.RoomScene(), "Game1", 2);
        listed->m_ContextObjects.emplace_back();
        listed->m_ContextObjects.back().SetGuid(*written->GetGuid());
        world.DropAfterWriting(written->GetObjectSelf());
        mgkit::AddPanel(world.RoomScene(), "Movie", {0, 0}, {10, 10});
        ASSERT_TRUE(world.StartGame());
        auto game = AKindGame(world, 1);
        const zk::HierarchyObjectPtr movie = world.FindObject("Movie");
        LaunchAKindGame(world, *game);
        auto live = world.Live<CFinishMiniGameAchievement>("Deep");
        ASSERT_EQ(live->GetLastState(), State::Possible);
        const int32_t depth = world.ContextDepth();
        ASSERT_EQ(live->m_ContextDepth, depth);
        zk::TestSupport::LogCapture log;
        world.Send({movie, Event::Enter, Category::Cutscene, movie});
        ASSERT_EQ(world.ContextDepth(), depth + 1);
        world.Send(AKindGameEvent(*game, Event::Use, Category::Hint));
        EXPECT_EQ(live->GetLastState(), row.afterHint);
        SolveAKindGame(world, *game);
        EXPECT_EQ(live->GetLastState(), row.afterHint) << "the Finish of a deeper context";
        // Game1's Leave waits for the cut-scene's group to close.
        world.Send({movie, Event::Leave, Category::Cutscene, movie});
        world.Frame();
        EXPECT_EQ(live->GetLastState(), State::Pending);
        EXPECT_EQ(live->m_RepetitionCount, 0);
        EXPECT_FALSE(live->IsCompleted());
        EXPECT_EQ(AchievementLines(log, "Deep"), row.lines);
    }
}

TEST(AKindFinishMinigame, LeavingTheContextBeforeTheFinishLosesTheAttempt) {
    const struct {
        const char* name;
        bool leaveLocation;  // the player walks out: the game reports a cancelled Finish, then its Leave
        KindLines lines;
    } rows[] = {
        {"a Leave of the game", false, {"Context lost."}},
        {"the player leaves the room", true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        world.AddGames(1);
        AddFinishMg(world, "Lost", 1);
        ASSERT_TRUE(world.StartGame());
        auto game = AKindGame(world, 1);
        LaunchAKindGame(world, *game);
        zk::TestSupport::LogCapture log;
        if (row.leaveLocation)
            ASSERT_TRUE(world.Leave());
        else
            world.Send(AKindGameEvent(*game, Event::Leave, Category::Minigame));
        auto live = world.Live<CFinishMiniGameAchievement>("Lost");
        EXPECT_EQ(live->GetLastState(), State::Pending);
        EXPECT_EQ(AchievementLines(log, "Lost"), row.lines);
        if (!row.leaveLocation) {
            SolveAKindGame(world, *game);
            EXPECT_FALSE(live->IsCompleted()) << "the Finish after the attempt ended";
        }
        EXPECT_EQ(live->m_RepetitionCount, 0);
    }
}

// "Instance" 2 seconds against the game's own play time.
TEST(AKindFinishMinigame, TheInstanceLimitComparesTheGamesPlayTime) {
    for (const float played : {1.0f, 3.0f}) {
        SCOPED_TRACE(played);
        KindWorld world;
        world.AddGames(1);
        auto timed = AddFinishMg(world, "Timed", 1);
        timed->m_Instance = 2.0f;
        ASSERT_TRUE(world.StartGame());
        auto game = AKindGame(world, 1);
        LaunchAKindGame(world, *game);
        world.Advance(played);
        zk::TestSupport::LogCapture log;
        SolveAKindGame(world, *game);
        auto live = world.Live<CFinishMiniGameAchievement>("Timed");
        const float seconds = static_cast<float>(game->GetPlayTime()) * 0.001f;
        EXPECT_NEAR(seconds, played, 0.1f);
        const zk::SAchievementEventInfo finish(game->GetSelf(), Category::Minigame, game->GetSelf(), Event::Finish);
        EXPECT_FLOAT_EQ(live->GetInstanceTime(finish), seconds);
        if (played < 2.0f) {
            EXPECT_TRUE(live->IsCompleted());
            EXPECT_TRUE(AchievementLines(log, "Timed").empty());
        } else {
            char line[160];
            std::snprintf(line, sizeof line,
                          "Instance time constrain failed. %.2f seconds recorded. Expected maximum 2.00 seconds.",
                          static_cast<double>(seconds));
            EXPECT_FALSE(live->IsCompleted());
            EXPECT_EQ(AchievementLines(log, "Timed"), KindLines{line});
            EXPECT_EQ(live->GetLastState(), State::Pending);
        }
    }
}

TEST(AKindFinishMinigame, TypeAttributeAndCategoryStayForcedWithTheirErrors) {
    KindWorld world;
    AddFinishMg(world, "Forced", 1);
    ASSERT_TRUE(world.StartGame());
    auto live = world.Live<CFinishMiniGameAchievement>("Forced");
    const struct {
        const char* field;
        const char* text;
        const char* kept;
        const char* error;  // empty: the value is accepted
    } rows[] = {
        {"Type", "6", "4", "Forced: For this achievement, Finish event type must be set."},
        {"Type", "4", "4", ""},
        {"Attribute", "512", "0", "Forced: For this achievement, event attribute must not be set."},
        {"Attribute", "0", "0", ""},
        {"Category", "5", "9", "Forced: For this achievement, only valid context category is Minigame."},
        {"Category", "9", "9", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + row.text);
        zk::TestSupport::LogCapture log;
        ZarnelTest::EditField(*live, row.field, row.text);
        EXPECT_EQ(ZarnelTest::FieldText(*live, row.field), row.kept);
        EXPECT_EQ(log.Messages('e'), std::string(row.error).empty() ? KindLines{} : KindLines{row.error});
    }
}

}  // namespace
}  // namespace akind
