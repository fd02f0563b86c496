// The basic achievement in a real game: events reported by the room's
// objects and real minigames through the project's queue, the container's
// delivery, repetitions counted with their traces, uniqueness, the sliding
// overall window, the order of listed objects, cut-scene attempts, strict
// contexts, counts corrected, invalid transitions, and the half-done state
// written to the player's file and read back.

#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace akind {
namespace {

using zk::CBasicAchievement;

// A panel of the room, for sources other than minigames.
std::shared_ptr<zk::CPanel> AddSource(KindWorld& world, const std::string& name) {
    return mgkit::AddPanel(world.RoomScene(), name, {0, 0}, {10, 10});
}

// A basic achievement counting `count` events of the kind and category.
std::shared_ptr<CBasicAchievement> AddBasic(KindWorld& world, const std::string& name, int32_t event, int32_t category,
                                            int count) {
    auto achievement = world.AddAchievement<CBasicAchievement>(name);
    achievement->m_Type = event;
    achievement->m_Category = category;
    achievement->m_Count = count;
    return achievement;
}

std::shared_ptr<CBasicAchievement> AddFinishGames(KindWorld& world, const std::string& name, int count) {
    return AddBasic(world, name, Event::Finish, Category::Minigame, count);
}

// A Finish of the room's object about itself, at the time given.
SSent FinishOf(KindWorld& world, const std::string& object, float time = -1.0f) {
    const zk::HierarchyObjectPtr live = world.FindObject(object);
    EXPECT_TRUE(live) << object;
    return SSent{live, Event::Finish, Category::Minigame, live, 0, time};
}

// A new game of the room, listed by identity.
void ListIn(std::vector<zk::reference_ptr<zk::CHierarchyObject>>& list, KindWorld& world, const std::string& name) {
    auto game = mgkit::AddTestMinigame(world.RoomScene(), name, 2);
    ASSERT_TRUE(game);
    list.emplace_back();
    list.back().SetGuid(*game->GetGuid());
    // The loaded game keeps the identity only while no written copy has it.
    world.DropAfterWriting(game->GetObjectSelf());
}

float Third(int n) { return static_cast<float>(n) / 3.0f; }

TEST(AKindBasic, ThreeFinishedMinigamesCompleteItOneThirdAtATime) {
    KindWorld world;
    world.AddGames(3);
    AddFinishGames(world, "Three", 3);
    ASSERT_TRUE(world.StartGame());
    zk::TestSupport::LogCapture log;
    std::vector<float> progress;
    for (int i = 1; i <= 3; ++i) {
        auto game = world.Find<mgkit::CKitTestMinigame>("Game" + std::to_string(i));
        ASSERT_TRUE(game);
        world.Launch(*game);
        ASSERT_TRUE(game->IsActive());
        game->Solve();
        world.Frames(2);
        progress.push_back(world.Live<CBasicAchievement>("Three")->GetProgress());
    }
    EXPECT_EQ(progress, (std::vector<float>{Third(1), Third(2), 1.0f}));
    auto three = world.Live<CBasicAchievement>("Three");
    EXPECT_TRUE(three->IsCompleted());
    EXPECT_EQ(three->GetLastState(), State::Completed);
    EXPECT_EQ(three->m_RepetitionCount, 3);
    EXPECT_EQ(AchievementLines(log, "Three"), (KindLines{"1/3 repetitions are done.", "2/3 repetitions are done."}));
    EXPECT_EQ(three->m_VisitedObjects.size(), 3u) << "each game is a source that contributed";
}

TEST(AKindBasic, WithUniqueASecondFinishOfTheSameGameDoesNotCount) {
    for (const bool unique : {true, false}) {
        SCOPED_TRACE(unique ? "unique" : "not unique");
        KindWorld world;
        world.AddGames(1);
        AddFinishGames(world, "Twice", 3)->m_Unique = unique;
        ASSERT_TRUE(world.StartGame());
        world.Send(FinishOf(world, "Game1"));
        world.Send(FinishOf(world, "Game1"));
        auto twice = world.Live<CBasicAchievement>("Twice");
        EXPECT_EQ(twice->m_RepetitionCount, unique ? 1 : 2);
        EXPECT_FLOAT_EQ(twice->GetProgress(), Third(unique ? 1 : 2));
        EXPECT_EQ(twice->m_VisitedObjects.size(), unique ? 1u : 0u);
    }
}

// Events at 0, 10, 100, 110 and 120 seconds with "Count" 3 and "Overall"
// 60: the window slides past the late third event.
TEST(AKindBasic, TheOverallWindowSlidesOrStartsAgainWhenContinuous) {
    const char* const wait90 =
        "Overall time constrain failed. Waiting for subsequent events. 90.00 seconds recorded. Expected maximum "
        "60.00 seconds.";
    const char* const wait100 =
        "Overall time constrain failed. Waiting for subsequent events. 100.00 seconds recorded. Expected maximum "
        "60.00 seconds.";
    const struct {
        const char* name;
        bool continuous;
        std::vector<int> repetitions;  // after each event
        KindLines lines;
        bool completed;
    } rows[] = {
        {"sliding",
         false,
         {1, 2, 2, 2, 3},
         {"1/3 repetitions are done.", "2/3 repetitions are done.", wait90, wait100},
         true},
        {"continuous",
         true,
         {1, 2, 0, 1, 2},
         {"1/3 repetitions are done.", "2/3 repetitions are done.",
          "Overall time constrain failed. 90.00 seconds recorded. Expected maximum 60.00 seconds.",
          "1/3 repetitions are done.", "2/3 repetitions are done."},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        world.AddGames(5);
        auto windowed = AddFinishGames(world, "Window", 3);
        windowed->m_Overall = 60.0f;
        windowed->m_Continuous = row.continuous;
        ASSERT_TRUE(world.StartGame());
        zk::TestSupport::LogCapture log;
        const float times[] = {0.0f, 10.0f, 100.0f, 110.0f, 120.0f};
        std::vector<int> repetitions;
        for (int i = 0; i < 5; ++i) {
            world.Send(FinishOf(world, "Game" + std::to_string(i + 1), times[i]));
            repetitions.push_back(world.Live<CBasicAchievement>("Window")->m_RepetitionCount);
        }
        EXPECT_EQ(repetitions, row.repetitions);
        EXPECT_EQ(AchievementLines(log, "Window"), row.lines);
        auto live = world.Live<CBasicAchievement>("Window");
        EXPECT_EQ(live->IsCompleted(), row.completed);
        EXPECT_FLOAT_EQ(live->GetProgress(), row.completed ? 1.0f : Third(2)) << "a reset never takes progress back";
        if (row.completed) EXPECT_EQ(live->m_StartTimeVector, (std::vector<float>{120.0f, 110.0f, 100.0f}));
    }
}

TEST(AKindBasic, InOrderTheListedObjectsCountFromTheSecondEntry) {
    const struct {
        const char* name;
        std::vector<const char*> sources;
        std::vector<int> repetitions;
        KindLines lines;
        bool completed;
    } rows[] = {
        {"A then B", {"GameA", "GameB"}, {1, 2}, {"1/2 repetitions are done."}, true},
        {"B then A",
         {"GameB", "GameA"},
         {0, 1},
         {"Progress was made not in order.", "1/2 repetitions are done."},
         false},
        {"the unused first entry", {"GameX"}, {0}, {"Progress was made not in order."}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        auto ordered = AddFinishGames(world, "Ordered", 2);
        ordered->m_InOrder = true;
        for (const char* name : {"GameX", "GameA", "GameB"}) ListIn(ordered->m_EventObjects, world, name);
        ASSERT_TRUE(world.StartGame());
        zk::TestSupport::LogCapture log;
        std::vector<int> repetitions;
        for (const char* source : row.sources) {
            world.Send(FinishOf(world, source));
            repetitions.push_back(world.Live<CBasicAchievement>("Ordered")->m_RepetitionCount);
        }
        EXPECT_EQ(repetitions, row.repetitions);
        EXPECT_EQ(AchievementLines(log, "Ordered"), row.lines);
        EXPECT_EQ(world.Live<CBasicAchievement>("Ordered")->IsCompleted(), row.completed);
    }
}

TEST(AKindBasic, AnOrderedListTooShortForTheCountLogsAtEachAttempt) {
    KindWorld world;
    world.AddGames(2);
    auto ordered = AddFinishGames(world, "Short", 2);
    ordered->m_InOrder = true;
    ordered->m_EventObjects.emplace_back();
    ASSERT_TRUE(world.StartGame());
    zk::TestSupport::LogCapture log;
    world.Send(FinishOf(world, "Game1"));
    world.Send(FinishOf(world, "Game2"));
    const std::string error =
        "Short: Invalid achievement repetition count. List of event object is incomplete or repetition count is too "
        "high.";
    EXPECT_EQ(log.Count(error), 2u);
    EXPECT_TRUE(log.Has('e', error));
    auto live = world.Live<CBasicAchievement>("Short");
    EXPECT_EQ(live->m_RepetitionCount, 0);
    EXPECT_FALSE(live->IsCompleted());
}

// A cut-scene achievement runs an attempt from the scene's Start to its
// Finish.
TEST(AKindBasic, ACutSceneCountsFromItsStartToItsFinishAndSkipsOnlyWhenAllowed) {
    const struct {
        const char* name;
        bool allowSkip;
        bool continuous;
        int32_t finish;               // the attribute of the second scene's Finish
        std::vector<int32_t> states;  // "Last State" after each event of the second scene
        int repetitions;
        float progress;
        KindLines lines;
    } rows[] = {
        {"plain finish",
         true,
         false,
         Attribute::None,
         {State::Possible, State::Possible, State::Completed},
         2,
         1.0f,
         {"1/2 repetitions are done."}},
        {"skip allowed",
         true,
         false,
         Attribute::Skip,
         {State::Possible, State::Possible, State::Completed},
         2,
         1.0f,
         {"1/2 repetitions are done."}},
        {"skip refused",
         false,
         false,
         Attribute::Skip,
         {State::Possible, State::Possible, State::Pending},
         1,
         0.5f,
         {"1/2 repetitions are done.", "Skips are not accepted."}},
        {"skip refused, continuous",
         false,
         true,
         Attribute::Skip,
         {State::Possible, State::Possible, State::Pending},
         0,
         0.0f,
         {"1/2 repetitions are done.", "Skips are not accepted."}},
        {"cancelled",
         true,
         true,
         Attribute::Cancel,
         {State::Possible, State::Possible, State::Pending},
         1,
         0.5f,
         {"1/2 repetitions are done."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        for (const char* name : {"Intro", "Outro", "Player"}) AddSource(world, name);
        auto scenes = AddBasic(world, "Scenes", Event::Finish, Category::Cutscene, 2);
        scenes->m_AllowSkip = row.allowSkip;
        scenes->m_Continuous = row.continuous;
        ASSERT_TRUE(world.StartGame());
        const zk::HierarchyObjectPtr intro = world.FindObject("Intro");
        const zk::HierarchyObjectPtr outro = world.FindObject("Outro");
        const zk::HierarchyObjectPtr player = world.FindObject("Player");
        zk::TestSupport::LogCapture log;
        // A Finish without a Start is no attempt; the first scene counts.
        world.Send({intro, Event::Finish, Category::Cutscene, intro});
        EXPECT_EQ(world.Live<CBasicAchievement>("Scenes")->GetLastState(), State::Pending);
        world.SendAll(
            {{intro, Event::Start, Category::Cutscene, intro}, {intro, Event::Finish, Category::Cutscene, intro}});
        std::vector<int32_t> states;
        for (const SSent& sent :
             {SSent{outro, Event::Start, Category::Cutscene, outro}, SSent{player, Event::Use, Category::Item, player},
              SSent{outro, Event::Finish, Category::Cutscene, outro, row.finish}}) {
            world.Send(sent);
            states.push_back(world.Live<CBasicAchievement>("Scenes")->GetLastState());
        }
        auto live = world.Live<CBasicAchievement>("Scenes");
        EXPECT_EQ(states, row.states);
        EXPECT_EQ(live->m_RepetitionCount, row.repetitions);
        EXPECT_FLOAT_EQ(live->GetProgress(), row.progress);
        EXPECT_EQ(AchievementLines(log, "Scenes"), row.lines);
    }
}

TEST(AKindBasic, StrictWithoutListedObjectsTakesOnlyEventsWithoutAContextObject) {
    KindWorld world;
    AddSource(world, "Chest");
    auto strict = AddBasic(world, "Strict", Event::Collect, Category::Item, 2);
    strict->m_Strict = true;
    ASSERT_TRUE(world.StartGame());
    const zk::HierarchyObjectPtr chest = world.FindObject("Chest");
    world.Send({chest, Event::Collect, Category::Item, chest});
    EXPECT_EQ(world.Live<CBasicAchievement>("Strict")->m_RepetitionCount, 0);
    world.Send({chest, Event::Collect, Category::Item, nullptr});
    world.Send({chest, Event::Collect, Category::Item, nullptr});
    EXPECT_EQ(world.Live<CBasicAchievement>("Strict")->m_RepetitionCount, 2);
    EXPECT_TRUE(world.Live<CBasicAchievement>("Strict")->IsCompleted());
}

// Listed context objects: with "Strict" the object must also be open in the
// innermost context group (a launched minigame is, until its Leave).
TEST(AKindBasic, ListedContextObjectsWithStrictNeedTheObjectOpenInTheInnermostGroup) {
    const struct {
        const char* name;
        bool strict;
        bool launch;       // Game1 is played (Enter, Start, Finish, Leave) rather than only reported finished
        const char* game;  // the game that finishes
        int repetitions;
    } rows[] = {
        {"strict, played", true, true, "Game1", 1},           {"strict, not open", true, false, "Game1", 0},
        {"strict, not listed", true, true, "Game2", 0},       {"not strict, not open", false, false, "Game1", 1},
        {"not strict, not listed", false, false, "Game2", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        auto listed = AddFinishGames(world, "Listed", 3);
        listed->m_Strict = row.strict;
        ListIn(listed->m_ContextObjects, world, "Game1");
        mgkit::AddTestMinigame(world.RoomScene(), "Game2", 2);
        ASSERT_TRUE(world.StartGame());
        if (row.launch) {
            auto game = world.Find<mgkit::CKitTestMinigame>(row.game);
            world.Launch(*game);
            ASSERT_TRUE(game->IsActive());
            game->Solve();
            world.Frames(2);
        } else {
            world.Send(FinishOf(world, row.game));
        }
        EXPECT_EQ(world.Live<CBasicAchievement>("Listed")->m_RepetitionCount, row.repetitions);
    }
}

TEST(AKindBasic, ACountOfZeroOrLessBecomesOneWithItsErrorFromAFileOrAnEdit) {
    KindWorld world;
    world.AddAchievement<CBasicAchievement>("Zero")->m_Count = 0;
    world.AddAchievement<CBasicAchievement>("Negative")->m_Count = -3;
    auto edited = AddFinishGames(world, "Edited", 3);
    world.AddGames(1);
    ASSERT_TRUE(world.StartGame());
    for (const char* name : {"Zero", "Negative"}) {
        EXPECT_TRUE(world.Log().Has('e', std::string(name) + ": Repetition count must be positive number.")) << name;
        auto live = world.Live<CBasicAchievement>(name);
        EXPECT_EQ(live->m_Count, 1) << name;
        EXPECT_EQ(live->m_StartTimeVector.size(), 1u) << name;
    }

    world.Send(FinishOf(world, "Game1"));
    auto live = world.Live<CBasicAchievement>("Edited");
    ASSERT_EQ(live->m_RepetitionCount, 1);
    for (const char* text : {"0", "-2"}) {
        zk::TestSupport::LogCapture log;
        ZarnelTest::EditField(*live, "Count", text);
        EXPECT_EQ(live->m_Count, 1) << text;
        EXPECT_EQ(log.Count("Edited: Repetition count must be positive number."), 1u) << text;
        EXPECT_EQ(ZarnelTest::FieldText(*live, "Count"), "1");
    }
    // Any new count starts the counting again.
    live->m_RepetitionCount = 1;
    ZarnelTest::EditField(*live, "Count", "5");
    EXPECT_EQ(live->m_Count, 5);
    EXPECT_EQ(live->m_RepetitionCount, 0);
    EXPECT_EQ(live->m_StartTimeVector, std::vector<float>(5, 0.0f));
}

// "Last State" values a general rule can never leave.
TEST(AKindBasic, AnInvalidTransitionIsLoggedAndStartsTheCountingAgain) {
    const struct {
        const char* name;
        int32_t stored;
        const char* error;
        bool unknownValue;
    } rows[] = {
        {"possible", State::Possible, "Odd: Invalid transition from Possible state to Pending.", false},
        {"completed without progress", State::Completed, "Odd: Invalid transition from Completed state to Pending.",
         false},
        {"no state at all", 7, "Odd: Invalid transition from  state to Pending.", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        AddSource(world, "Lamp");
        auto odd = AddBasic(world, "Odd", Event::Use, Category::Item, 2);
        odd->m_LastState = row.stored;
        odd->m_RepetitionCount = 1;
        ASSERT_TRUE(world.StartGame());
        const zk::HierarchyObjectPtr lamp = world.FindObject("Lamp");
        world.Send({lamp, Event::Enter, Category::Level, lamp});
        // The first event that reaches it, whichever it is, finds the state;
        // the next ones find it Pending.
        EXPECT_EQ(world.Log().Count(row.error), 1u);
        EXPECT_EQ(world.Log().Has('e', "7 is not proper value of EAchievementState. Failed to convert to string."),
                  row.unknownValue);
        auto live = world.Live<CBasicAchievement>("Odd");
        EXPECT_EQ(live->GetLastState(), State::Pending);
        EXPECT_EQ(live->m_RepetitionCount, 0);
    }
}

TEST(AKindBasic, AHalfDoneAchievementContinuesAfterItsStateIsReadBack) {
    KindWorld world;
    world.AddGames(3);
    AddFinishGames(world, "Saved", 3);
    ASSERT_TRUE(world.StartGame());
    world.Send(FinishOf(world, "Game1"));
    world.Send(FinishOf(world, "Game2"));
    const std::shared_ptr<CBasicAchievement> before = world.Live<CBasicAchievement>("Saved");
    ASSERT_EQ(before->m_RepetitionCount, 2);

    world.SaveAndReadStateBack();
    auto after = world.Live<CBasicAchievement>("Saved");
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "fresh objects from the file";
    EXPECT_EQ(after->m_RepetitionCount, 2);
    EXPECT_NEAR(after->GetProgress(), Third(2), 1e-5f) << "as the file writes it";
    EXPECT_EQ(after->m_VisitedObjects.size(), 2u);
    EXPECT_EQ(after->GetLastState(), State::Pending);
    EXPECT_EQ(after->m_StartTimeVector.size(), 3u);
    // The games that counted before still count as visited.
    world.Send(FinishOf(world, "Game2"));
    EXPECT_EQ(world.Live<CBasicAchievement>("Saved")->m_RepetitionCount, 2);
    world.Send(FinishOf(world, "Game3"));
    EXPECT_TRUE(world.Live<CBasicAchievement>("Saved")->IsCompleted());
}

TEST(AKindBasic, TheTestRequestsCountOneStepOrCompleteAtOnce) {
    KindWorld world;
    AddFinishGames(world, "Requested", 3);
    ASSERT_TRUE(world.StartGame());
    auto live = world.Live<CBasicAchievement>("Requested");
    zk::TestSupport::LogCapture log;
    live->TestCollectStep();
    EXPECT_EQ(live->m_RepetitionCount, 1);
    EXPECT_FLOAT_EQ(live->GetProgress(), Third(1));
    EXPECT_EQ(AchievementLines(log, "Requested"), KindLines{"1/3 repetitions are done."});
    live->TestCollectFull();
    EXPECT_TRUE(live->IsCompleted());
    EXPECT_EQ(live->GetLastState(), State::Completed);
    live->TestCollectStep();
    EXPECT_EQ(live->m_RepetitionCount, 3) << "a completed achievement counts no more";
}

}  // namespace
}  // namespace akind
