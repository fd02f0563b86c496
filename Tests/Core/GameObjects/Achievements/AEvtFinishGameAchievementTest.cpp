// Finish-game achievements in a real project with the real profile manager
// and profiles: contents start and end through the profile (the monitor
// hears them), difficulty changes come as the achievements node's Change
// events, and the game's Finish event confirms the verdict. Modes by the
// profile's difficulty number, predefined levels with and without harder
// ones, rejection after a change, one tracked content at a time, a finish
// without a verdict, the retired "Content Type" and a monitor outliving its
// achievement.

#include "Tests/Core/GameObjects/Achievements/AEvtWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/FinishGameAchievement.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace aevt {
namespace {

namespace State = zk::EAchievementState;

struct SAEvtFinishSetup {
    int gameMode = 0;
    const char* predefined = nullptr;  // a level's name
    bool allowHigher = false;
    const char* content = nullptr;  // a content's name
};

// The container with the finish-game achievement "Finisher" (and, when
// asked, a second one "Other" of any mode).
AEvtWorld::Layout AEvtFinishLayout(const SAEvtFinishSetup& setup, bool other = false) {
    return [setup, other](SAEvtLayout& layout) {
        auto finisher = layout.map.Add<zk::CFinishGameAchievement>("Finisher", layout.container->GetObjectSelf());
        finisher->m_GameMode = setup.gameMode;
        finisher->m_AllowHigherMode = setup.allowHigher;
        if (setup.predefined) finisher->m_PredefinedGameMode.SetGuid(*layout.project.at(setup.predefined)->GetGuid());
        if (setup.content) finisher->m_ContentName.SetGuid(*layout.project.at(setup.content)->GetGuid());
        if (other) layout.map.Add<zk::CFinishGameAchievement>("Other", layout.container->GetObjectSelf());
    };
}

// A world with Alice active at the difficulty number, playing nothing yet.
struct AEvtFinishGame {
    explicit AEvtFinishGame(const SAEvtFinishSetup& setup, bool other = false) : game(AEvtFinishLayout(setup, other)) {
        if (!game.Ready()) return;
        alice = game.Activate("Alice");
        game.Play("Content_SE");
    }
    std::shared_ptr<zk::CFinishGameAchievement> Finisher() const {
        return game.Get<zk::CFinishGameAchievement>("Finisher");
    }
    // The difficulty changed through the profile; its event is delivered.
    void SetDifficulty(int difficulty) {
        alice->SetDifficulty(difficulty);
        game.Deliver();
    }
    // The content starts as a new game marks it, runs during, ends through
    // the profile and the game sends its Finish event.
    void PlayThrough(const std::string& content, const std::function<void()>& during = {}) {
        game.Play(content);
        game.project->FindGameContentByName(content)->MarkStarted();
        if (during) during();
        alice->EndGameContent(content);
        game.SendGameFinished();
        game.Deliver();
    }

    AEvtWorld game;
    std::shared_ptr<zk::IProfile> alice;
};

TEST(AEvtFinishGameAchievement, AnyModeCompletesOnAnyContentWhateverTheChanges) {
    for (const char* content : {"Content_SE", "Content_CE"}) {
        SCOPED_TRACE(content);
        AEvtFinishGame play({});
        ASSERT_TRUE(play.alice);
        play.SetDifficulty(3);
        play.PlayThrough(content, [&] {
            EXPECT_EQ(play.Finisher()->m_GameContentName, content);
            for (int difficulty : {0, 2, 1}) play.SetDifficulty(difficulty);
            EXPECT_EQ(play.Finisher()->m_DifficultyChangeCount, 3);
        });
        auto finisher = play.Finisher();
        EXPECT_TRUE(finisher->IsCompleted());
        EXPECT_EQ(play.game.Container()->GetStoredState(finisher), State::Completed);
        EXPECT_TRUE(finisher->m_GameContentName.empty());
        EXPECT_EQ(finisher->GetFinishVerdict(), State::Pending) << "the event consumed the verdict";
    }
}

TEST(AEvtFinishGameAchievement, ModeThreeWantsDifficultyTwoOrThree) {
    const struct {
        int difficulty;
        bool completed;
    } rows[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.difficulty);
        AEvtFinishGame play({3});
        ASSERT_TRUE(play.alice);
        play.SetDifficulty(row.difficulty);
        play.PlayThrough("Content_SE");
        EXPECT_EQ(play.Finisher()->IsCompleted(), row.completed);
        EXPECT_EQ(play.Finisher()->m_DifficultyChangeCount, 0) << "changes before the start do not count";
    }
}

// A difficulty change during the play-through rejects it even where the
// difficulty at the end would do; the next play-through without changes
// completes it.
TEST(AEvtFinishGameAchievement, AChangeDuringThePlayThroughRejectsIt) {
    const struct {
        const char* name;
        SAEvtFinishSetup setup;
        std::function<void(AEvtFinishGame&)> before;
        int changedTo;
    } rows[] = {
        // Mode 2 at the end: only the change keeps it from completing.
        {"mode 2", {2}, [](AEvtFinishGame& play) { play.SetDifficulty(2); }, 1},
        // The level is the required one; the change rejects it.
        {"predefined level",
         {0, "Medium"},
         [](AEvtFinishGame& play) { play.game.ChooseLevel(play.alice, "Medium"); },
         2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zk::TestSupport::LogCapture log;
        AEvtFinishGame play(row.setup);
        ASSERT_TRUE(play.alice);
        row.before(play);
        play.PlayThrough("Content_SE", [&] { play.SetDifficulty(row.changedTo); });
        EXPECT_FALSE(play.Finisher()->IsCompleted());
        EXPECT_EQ(play.Finisher()->m_DifficultyChangeCount, 1);
        EXPECT_TRUE(log.Has('t', "Finisher: Difficulty was changed during gameplay. Rejecting achievement..."));
        play.PlayThrough("Content_SE");
        EXPECT_TRUE(play.Finisher()->IsCompleted());
    }
}

TEST(AEvtFinishGameAchievement, OnlyTheTrackedContentCounts) {
    AEvtFinishGame play({});
    ASSERT_TRUE(play.alice);
    auto finisher = play.Finisher();
    play.game.project->FindGameContentByName("Content_SE")->MarkStarted();
    EXPECT_EQ(finisher->m_GameContentName, "Content_SE");
    // A second content starting and finishing meanwhile is not tracked.
    play.PlayThrough("Content_CE");
    EXPECT_FALSE(finisher->IsCompleted());
    EXPECT_EQ(finisher->m_GameContentName, "Content_SE");
    play.game.Play("Content_SE");
    play.alice->EndGameContent("Content_SE");
    play.game.SendGameFinished();
    play.game.Deliver();
    EXPECT_TRUE(finisher->IsCompleted());
}

TEST(AEvtFinishGameAchievement, TheNamedContentAloneIsTracked) {
    AEvtFinishGame play({0, nullptr, false, "Content_CE"});
    ASSERT_TRUE(play.alice);
    play.PlayThrough("Content_SE");
    EXPECT_FALSE(play.Finisher()->IsCompleted());
    play.PlayThrough("Content_CE");
    EXPECT_TRUE(play.Finisher()->IsCompleted());
}

TEST(AEvtFinishGameAchievement, PredefinedLevelsWithAndWithoutHarderOnes) {
    const struct {
        bool allowHigher;
        const char* played;
        bool completed;
    } rows[] = {
        {true, "Hard", true},   {true, "Medium", true},  {true, "Easy", false},
        {false, "Hard", false}, {false, "Medium", true}, {false, "Easy", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.played) + (row.allowHigher ? " allowing higher" : ""));
        AEvtFinishGame play({0, "Medium", row.allowHigher});
        ASSERT_TRUE(play.alice);
        play.game.ChooseLevel(play.alice, row.played);
        ASSERT_EQ(play.alice->GetDifficultyPreset(), play.game.Level(row.played));
        play.PlayThrough("Content_SE");
        EXPECT_EQ(play.Finisher()->IsCompleted(), row.completed);
    }
}

TEST(AEvtFinishGameAchievement, AFinishWithoutAVerdictIsPending) {
    AEvtFinishGame play({});
    ASSERT_TRUE(play.alice);
    auto finisher = play.Finisher();
    EXPECT_EQ(finisher->GetFinishVerdict(), State::Pending);
    play.game.SendGameFinished();
    play.game.Deliver();
    EXPECT_FALSE(finisher->IsCompleted());
    EXPECT_FLOAT_EQ(finisher->GetProgress(), 0.0f);
    EXPECT_EQ(play.game.Container()->GetStoredState(finisher), State::Pending);
    // A finish heard by the monitor prepares the verdict; only the event
    // completes.
    play.game.project->FindGameContentByName("Content_SE")->MarkStarted();
    play.alice->EndGameContent("Content_SE");
    EXPECT_EQ(finisher->GetFinishVerdict(), State::Completed);
    EXPECT_FALSE(finisher->IsCompleted());
    play.game.SendGameFinished();
    play.game.Deliver();
    EXPECT_TRUE(finisher->IsCompleted());
}

TEST(AEvtFinishGameAchievement, APlayThroughSurvivesTheProfilesState) {
    AEvtFinishGame play({});
    ASSERT_TRUE(play.alice);
    play.game.project->FindGameContentByName("Content_SE")->MarkStarted();
    play.SetDifficulty(1);
    ASSERT_EQ(play.Finisher()->m_DifficultyChangeCount, 1);
    play.game.node->SaveState();
    play.game.Activate("Bob");
    EXPECT_TRUE(play.Finisher()->m_GameContentName.empty()) << "Bob's own state";
    play.game.Activate("Alice");
    auto finisher = play.Finisher();
    EXPECT_EQ(finisher->m_GameContentName, "Content_SE");
    EXPECT_EQ(finisher->m_DifficultyChangeCount, 1);
    // The achievement read back listens to the profiles again.
    play.alice->EndGameContent("Content_SE");
    play.game.SendGameFinished();
    play.game.Deliver();
    EXPECT_TRUE(finisher->IsCompleted());
}

TEST(AEvtFinishGameAchievement, ResetStateForgetsTheTrackedContent) {
    AEvtFinishGame play({});
    ASSERT_TRUE(play.alice);
    play.game.project->FindGameContentByName("Content_SE")->MarkStarted();
    auto finisher = play.Finisher();
    ASSERT_EQ(finisher->m_GameContentName, "Content_SE");
    finisher->ResetState();
    EXPECT_TRUE(finisher->m_GameContentName.empty());
    play.alice->EndGameContent("Content_SE");
    EXPECT_EQ(finisher->GetFinishVerdict(), State::Pending) << "an untracked finish prepares nothing";
}

TEST(AEvtFinishGameAchievement, TheRetiredContentTypeNamesTheContent) {
    const struct {
        const char* stored;
        const char* content;  // nullptr: none
        bool unknownWarning;
        bool unmigratedWarning;
    } rows[] = {
        {"0", "Content_SE", false, false}, {"1", "Content_CE", false, false},
        {"2", nullptr, false, false},  // no extras content in this project
        {"7", nullptr, true, true},        {"-1", nullptr, false, true},
    };
    const std::string unknown = "Loaded unknown type of game content: not SE/CE/Extras, value = ";
    const std::string unmigrated =
        "Unable to migrate FinishGameAchievement into new game content type. Unknown game content type loaded";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        zk::TestSupport::LogCapture log;
        const std::string stored = row.stored;
        AEvtWorld game(AEvtFinishLayout({0, nullptr, true}), [&stored](std::string& text) {
            const std::string anchor = "<PROPERTY NAME=\"Allow Higher Mode\"";
            const size_t at = text.find(anchor);
            ASSERT_NE(at, std::string::npos);
            text.insert(at, "<PROPERTY NAME=\"Content Type\">" + stored + "</PROPERTY>");
        });
        ASSERT_TRUE(game.Ready());
        auto finisher = game.Get<zk::CFinishGameAchievement>("Finisher");
        ASSERT_TRUE(finisher);
        if (row.content) {
            auto content = game.project->FindGameContentByName(row.content);
            ASSERT_TRUE(content);
            EXPECT_EQ(finisher->m_ContentName.GetGuid(), *content->GetGuid());
            EXPECT_EQ(finisher->m_ContentName.lock(), content);
        } else {
            EXPECT_TRUE(finisher->m_ContentName.IsEmpty());
        }
        EXPECT_EQ(log.Has('w', unknown + stored), row.unknownWarning);
        EXPECT_EQ(log.Has('w', unmigrated), row.unmigratedWarning);
        EXPECT_TRUE(finisher->m_AllowHigherMode) << "the fields after it still load";
    }
}

TEST(AEvtFinishGameAchievement, AMonitorWhoseAchievementIsGoneDoesNothing) {
    AEvtFinishGame play({}, true);
    ASSERT_TRUE(play.alice);
    std::shared_ptr<zk::FinishGameAchievementProfileMonitor> monitor = play.Finisher()->GetProfileMonitor();
    ASSERT_TRUE(monitor);
    std::shared_ptr<zk::CHierarchy> state = play.game.StateHierarchy();
    state->DestroyObject(projecttest::FindNamed(state, "Finisher"));
    ASSERT_FALSE(play.Finisher());
    // Called directly and through the profiles: nothing to reach, nothing done.
    monitor->OnGameContentStarted(play.alice, "Content_SE");
    monitor->OnGameContentEnded(play.alice, "Content_SE");
    play.PlayThrough("Content_SE");
    EXPECT_TRUE(play.game.Get<zk::CFinishGameAchievement>("Other")->IsCompleted()) << "the other one still hears";
}

}  // namespace
}  // namespace aevt
