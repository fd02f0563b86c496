// What a completion sets off in a played game: the state change logged, the
// completion reported as a new event that arrives in a later delivery, the
// achievement queued for presentation (or not), unlocked on the platform
// achievement service of the feature pack, and kept by name in the profile
// manager's table, from which a new player's game takes it back.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/AchievementPack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace acontest {
namespace {

namespace Event = zk::EAchievementEvent;
namespace Category = zk::EAchievementCategory;
namespace State = zk::EAchievementState;
using Names = std::vector<std::string>;
using projecttest::LogCapture;
using zk::CAchievementContainer;

constexpr int kCompleted = CAchievementContainer::kHandled | CAchievementContainer::kSaveNeeded;

// The completion reports the project hears: "<sender> <object> <time>".
class AConReports {
public:
    AConReports()
        : m_Ear("ACon reports", [this](const zk::SAchievementEventInfo& info) {
              if (info.event == Event::Collect && info.category == Category::Achievement && info.hasTime)
                  lines.push_back(AConNameOf(info.sender) + " " + AConNameOf(info.object) + " " +
                                  std::to_string(info.time));
          }) {}
    std::vector<std::string> lines;

private:
    projecttest::AchievementEar m_Ear;
};

std::vector<std::string> StateChanges(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& message : log.Messages('t'))
        if (message.rfind("Achievement \"", 0) == 0) lines.push_back(message);
    return lines;
}

TEST(AConCompletion, TwoCompletedByOneEventAreLoggedReportedAndQueuedInOrder) {
    AConGame game(AConOptions{.achievements = {"A1", "A2", "A3"}});
    ASSERT_TRUE(game.Ready());
    CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
    CAConScriptedAchievement::scripts["A3"] = CompletesOn(Event::Use, Category::Item);
    // A2 tries while the item is used, and gives up at the next event.
    CAConScriptedAchievement::scripts["A2"] = [](const zk::SAchievementEventInfo& event) {
        return event.event == Event::Use ? State::Possible : State::Pending;
    };
    game.Achievement("A1")->m_Title = "First";
    game.Achievement("A3")->m_Title = "Third";
    game.project->GetGameContent()->SetPlayTime(12345);
    AConReports reports;
    LogCapture log;
    game.Send(Event::Use, Category::Item, game.Object("Chest"), game.Object("Player"));
    game.Deliver();

    EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{kCompleted})) << "bit 4 once for two completions";
    EXPECT_EQ(StateChanges(log),
              (Names{"Achievement \"A1\": Pending -> Completed", "Achievement \"A2\": Pending -> Possible",
                     "Achievement \"A3\": Pending -> Completed"}));
    EXPECT_EQ(reports.lines, (Names{"A1 A1 12.345000", "A3 A3 12.345000"}))
        << "reported by the container, the achievement as source and context, the play time in seconds";
    std::shared_ptr<CAchievementContainer> container = game.Container();
    ASSERT_TRUE(container->IsPresenting());
    EXPECT_EQ(game.Timeline("Target", 0), (Names{"First"})) << "the first queued is shown at once";
    ASSERT_EQ(container->GetPresentationQueue().size(), 1u);
    EXPECT_EQ(container->GetPresentationQueue().front(), game.Achievement("A3"));
    EXPECT_EQ(container->GetStoredState(game.Achievement("A1")), State::Completed);
    EXPECT_EQ(container->GetStoredState(game.Achievement("A2")), State::Possible);

    // The reports wait for the next delivery; only A2 is still listening.
    EXPECT_EQ(game.Achievements()->GetQueuedCount(), 2u);
    CAConScriptedAchievement::heard.clear();
    CAConAnswerTap::answers.clear();
    log.Clear();
    game.Deliver();
    EXPECT_EQ(CAConAnswerTap::answers,
              (std::vector<int>{CAchievementContainer::kHandled, CAchievementContainer::kHandled}));
    ASSERT_EQ(CAConScriptedAchievement::heard.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const AConHeard& heard = CAConScriptedAchievement::heard[i];
        EXPECT_EQ(heard.achievement, "A2");
        EXPECT_EQ(heard.event, Event::Collect);
        EXPECT_EQ(heard.category, Category::Achievement);
        EXPECT_EQ(heard.sender, i == 0 ? "A1" : "A3");
        EXPECT_EQ(heard.object, heard.sender);
        EXPECT_FLOAT_EQ(heard.time, 12.345f);
    }
    EXPECT_EQ(StateChanges(log), (Names{"Achievement \"A2\": Possible -> Pending"}));
}

TEST(AConCompletion, ACompletionCausedByAnotherCompletionIsNotReportedAgain) {
    const struct {
        const char* name;
        bool byOwnCollect;  // A2's own collect event completes it, else A1's report
        Names heard;        // the Collect events of category Achievement, "<sender> <object>"
        int completions;    // deliveries answered with bit 4
    } rows[] = {
        {"another achievement's report", false, {"A1 A1"}, 2},
        {"its own collect", true, {"A2 Chest", "A2 A2"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AConGame game;
        ASSERT_TRUE(game.Ready());
        CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
        CAConScriptedAchievement::scripts["A2"] = CompletesOn(Event::Collect, Category::Achievement);
        Names heard;
        projecttest::AchievementEar ear("ACon chain", [&](const zk::SAchievementEventInfo& info) {
            if (info.event == Event::Collect && info.category == Category::Achievement)
                heard.push_back(AConNameOf(info.sender) + " " + AConNameOf(info.object));
        });
        if (row.byOwnCollect)
            game.Send(Event::Collect, Category::Achievement, game.Object("Chest"),
                      game.Achievement("A2")->GetObjectSelf());
        else
            game.Send(Event::Use, Category::Item, game.Object("Chest"));
        for (int i = 0; i < 3; ++i) game.Deliver();
        EXPECT_TRUE(game.Achievement("A2")->IsCompleted());
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(std::count(CAConAnswerTap::answers.begin(), CAConAnswerTap::answers.end(), kCompleted),
                  row.completions);
        EXPECT_EQ(game.Achievements()->GetQueuedCount(), 0u) << "nothing more goes round";
    }
}

TEST(AConCompletion, NoPresentationIsLoggedAndUnlockedButNotQueued) {
    auto pack = std::make_shared<projecttest::AchievementPack>();
    projecttest::PackInstalled installed(pack);
    AConGame game;
    ASSERT_TRUE(game.Ready());
    game.Achievement("A1")->m_NoPresentation = true;
    CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
    LogCapture log;
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
    EXPECT_TRUE(log.Has('t', "Achievement \"A1\": Presentation was disabled."));
    EXPECT_EQ(pack->achievementService->unlocked, (Names{""})) << "unlocked all the same, without an identifier";
    EXPECT_TRUE(game.Container()->GetPresentationQueue().empty());
    EXPECT_FALSE(game.Container()->IsPresenting());
    EXPECT_EQ(game.Timeline("Target", 15), Names(16, "-"));
}

TEST(AConCompletion, ACompletedAchievementIsNotAskedAgain) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    game.Achievement("A1")->m_Progress = 1.0f;
    CAConScriptedAchievement::scripts["A1"] = [](const zk::SAchievementEventInfo&) { return State::Possible; };
    LogCapture log;
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
    EXPECT_EQ(AConGame::Asked(), (Names{"A2"}));
    EXPECT_TRUE(StateChanges(log).empty());
    EXPECT_EQ(game.Container()->GetStoredState(game.Achievement("A1")), State::Pending) << "never stored";
}

TEST(AConCompletion, CompletionsAreUnlockedOnThePacksAchievementService) {
    using Unlocks = std::shared_ptr<projecttest::RecordingAchievementService>;
    const struct {
        const char* name;
        std::function<std::shared_ptr<zk::IFeaturePack>(Unlocks&)> pack;
    } rows[] = {
        {"a pack with an achievement service",
         [](Unlocks& service) {
             auto pack = std::make_shared<projecttest::AchievementPack>();
             service = pack->achievementService;
             return pack;
         }},
        {"a pack without one",
         [](Unlocks&) {
             auto pack = std::make_shared<projecttest::AchievementPack>();
             pack->achievementService = nullptr;
             return pack;
         }},
        {"no pack", [](Unlocks&) { return nullptr; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Unlocks service;
        std::shared_ptr<zk::IFeaturePack> pack = row.pack(service);
        projecttest::PackInstalled installed(pack);
        AConGame game(AConOptions{.achievements = {"A1", "A2", "A3"}});
        ASSERT_TRUE(game.Ready());
        const char* ids[] = {"steam.first", "steam.second", "steam.third"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "A" + std::to_string(i + 1);
            std::shared_ptr<CAConScriptedAchievement> achievement = game.Achievement(name);
            achievement->m_SteamId = ids[i];
            achievement->RebuildPlatformAchievement();
            CAConScriptedAchievement::scripts[name] = CompletesOn(Event::Use, Category::Item);
        }
        // A2 keeps out of the platform unlock.
        CAConScriptedAchievement::suppressed.insert("A2");
        game.Send(Event::Use, Category::Item, game.Object("Chest"));
        game.Deliver();
        for (const char* name : {"A1", "A2", "A3"}) EXPECT_TRUE(game.Achievement(name)->IsCompleted()) << name;
        EXPECT_EQ(CAConAnswerTap::answers, (std::vector<int>{kCompleted}));
        if (!service) continue;
        EXPECT_EQ(service->unlocked,
                  (Names{game.Achievement("A1")->GetIdentifier(), game.Achievement("A3")->GetIdentifier()}));
        EXPECT_EQ(game.Achievement("A1")->GetIdentifier(), "steam.first") << "the identifier of the only kind set";
    }
}

TEST(AConCompletion, ACompletionIsWrittenByNameToTheProfileManagersTable) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    ASSERT_TRUE(manager);
    manager->ClearAchievementCompletion();
    CAConScriptedAchievement::scripts["A1"] = CompletesOn(Event::Use, Category::Item);
    game.Send(Event::Use, Category::Item, game.Object("Chest"));
    game.Deliver();
    EXPECT_TRUE(manager->IsAchievementCompleted("A1"));
    EXPECT_FALSE(manager->IsAchievementCompleted("A2"));
    manager->SaveProfiles();
    bool named = false;
    for (const auto& entry : std::filesystem::directory_iterator(game.world.ProfilesFolder()))
        named |= ZarnelTest::ReadFileBytes(entry.path().string()).find("A1") != std::string::npos;
    EXPECT_TRUE(named) << "the table is kept with the profiles";
}

TEST(AConCompletion, ANewPlayersGameTakesBackTheCompletionsOfTheTable) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "\"Keep Completed Global\"" : "completion kept per player");
        AConGame game(AConOptions{.keepCompletedGlobal = keep});
        ASSERT_TRUE(game.Ready());
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        manager->ClearAchievementCompletion();
        // The table an earlier game left.
        manager->SetAchievementCompletion("A1", true);
        manager->SetAchievementCompletion("A2", false);
        std::shared_ptr<zk::IProfile> bob = manager->CreateNewProfile("Bob", false);
        ASSERT_TRUE(bob);
        manager->SetActiveProfile(bob);
        game.Deliver();
        ASSERT_EQ(game.Achievements()->GetLoadedContextId(), "Bob");
        EXPECT_EQ(game.Achievement("A1")->IsCompleted(), keep);
        EXPECT_FALSE(game.Achievement("A2")->IsCompleted());
        // Alice's own state file comes back with her progress, and the table
        // adds to it.
        manager->SetActiveProfile(manager->FindProfile("Alice"));
        game.Deliver();
        ASSERT_EQ(game.Achievements()->GetLoadedContextId(), "Alice");
        EXPECT_EQ(game.Achievement("A1")->IsCompleted(), keep);
    }
}

TEST(AConCompletion, RestoringWithoutATableEntryChangesNothing) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    manager->ClearAchievementCompletion();
    game.Achievement("A2")->m_Progress = 0.5f;
    game.Container()->RestoreGlobalCompletion();
    EXPECT_FLOAT_EQ(game.Achievement("A1")->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(game.Achievement("A2")->GetProgress(), 0.5f);
    manager->SetAchievementCompletion("A2", true);
    game.Container()->RestoreGlobalCompletion();
    EXPECT_FLOAT_EQ(game.Achievement("A2")->GetProgress(), 1.0f);
}

}  // namespace
}  // namespace acontest
