// Event achievements in a real project: Collect sends the achievement's own
// Collect event through the project's queue and the container's delivery
// counts it; progress, completion, the platform unlock and the presentation
// queue follow. Contributions of one object count once with "Unique"; other
// achievements' completion reports leave it alone; "Count" 0 never
// completes; "Present On Completion" off completes without presenting.

#include "Tests/Core/GameObjects/Achievements/AEvtWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aevt {
namespace {

namespace State = zk::EAchievementState;
using Names = std::vector<std::string>;

// The achievements map of these tests: the container with a presentation
// scenario and target (the target is outside the player's map, so completed
// achievements wait in the presentation queue), the contributors "Gem1" to
// "Gem3", and the event achievements the test adds.
struct SAEvtEventAchievementSetup {
    const char* name;
    int count = 1;
    bool unique = true;
    bool presentOnCompletion = true;
};

AEvtWorld::Layout AEvtEventLayout(const std::vector<SAEvtEventAchievementSetup>& setups) {
    return [setups](SAEvtLayout& layout) {
        auto banner = layout.map.Add<zk::CWidget>("Banner");
        auto show = layout.map.Add<zk::CScenario>("Show");
        layout.container->m_ScenarioTarget.SetGuid(*banner->GetGuid());
        layout.container->m_Scenario.SetGuid(*show->GetGuid());
        for (const char* gem : {"Gem1", "Gem2", "Gem3"}) layout.map.Add<zk::CHierarchyObject>(gem);
        for (const SAEvtEventAchievementSetup& setup : setups) {
            auto made = layout.map.Add<zk::CEventAchievement>(setup.name, layout.container->GetObjectSelf());
            made->m_Count = setup.count;
            made->m_Unique = setup.unique;
            made->m_PresentOnCompletion = setup.presentOnCompletion;
            made->m_GameCenterId = std::string("id.") + setup.name;
        }
    };
}

Names AEvtQueued(const zk::CAchievementContainer& container) {
    Names names;
    for (const auto& achievement : container.GetPresentationQueue()) names.push_back(achievement->GetName());
    return names;
}

TEST(AEvtEventAchievement, CountThreeCompletesWithTheThirdObjectAndIsPresented) {
    zk::TestSupport::LogCapture log;
    AEvtWorld game(AEvtEventLayout({{"Gold", 3}}));
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    auto gold = game.Get<zk::CEventAchievement>("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->m_LastState, State::Pending);
    const struct {
        const char* gem;
        float progress;
        int repetitions;
        int state;
        const char* trace;
    } steps[] = {
        {"Gem1", 1.0f / 3.0f, 1, State::Possible, "Gold: 1/3 repetitions are done."},
        {"Gem2", 2.0f / 3.0f, 2, State::Possible, "Gold: 2/3 repetitions are done."},
        {"Gem3", 1.0f, 3, State::Completed, "Gold: 3/3 repetitions are done."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.gem);
        const int before = gold->m_RepetitionCount;
        EXPECT_TRUE(gold->Collect(game.Get<zk::CHierarchyObject>(step.gem)));
        EXPECT_EQ(gold->m_RepetitionCount, before) << "nothing is counted before the delivery";
        game.Deliver();
        EXPECT_FLOAT_EQ(gold->GetProgress(), step.progress);
        EXPECT_EQ(gold->m_RepetitionCount, step.repetitions);
        EXPECT_EQ(gold->m_LastState, step.state);
        EXPECT_TRUE(log.Has('t', step.trace));
    }
    EXPECT_TRUE(gold->IsCompleted());
    EXPECT_EQ(gold->m_VisitedObjects.size(), 3u) << "each contributor recorded";
    EXPECT_EQ(game.Container()->GetStoredState(gold), State::Completed);
    EXPECT_EQ(game.pack->achievementService->unlocked, Names{"id.Gold"});
    EXPECT_EQ(AEvtQueued(*game.Container()), Names{"Gold"});
    EXPECT_FALSE(gold->Collect(game.Get<zk::CHierarchyObject>("Gem1"))) << "completed: nothing more is sent";
}

// A second Collect of one object counts again only without "Unique": sent
// after the first was delivered, or with both still in the queue (the object
// is not listed yet when the second is sent).
TEST(AEvtEventAchievement, OneObjectContributesOnceWhenUnique) {
    const struct {
        const char* name;
        bool unique;
        bool deliveredBetween;
        bool secondAnswer;
        int repetitions;
    } rows[] = {{"unique", true, true, false, 1},
                {"not unique", false, true, true, 2},
                {"unique, both queued", true, false, true, 1},
                {"not unique, both queued", false, false, true, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AEvtWorld game(AEvtEventLayout({{"Gold", 3, row.unique}}));
        ASSERT_TRUE(game.Ready());
        game.Play("Content_SE");
        auto gold = game.Get<zk::CEventAchievement>("Gold");
        auto gem = game.Get<zk::CHierarchyObject>("Gem1");
        EXPECT_TRUE(gold->Collect(gem));
        if (row.deliveredBetween) game.Deliver();
        EXPECT_EQ(gold->Collect(gem), row.secondAnswer);
        game.Deliver();
        EXPECT_EQ(gold->m_RepetitionCount, row.repetitions);
        EXPECT_FLOAT_EQ(gold->GetProgress(), static_cast<float>(row.repetitions) / 3.0f);
        EXPECT_EQ(gold->m_VisitedObjects.size(), row.unique ? 1u : 0u);
    }
}

TEST(AEvtEventAchievement, AnotherAchievementsCompletionReportLeavesItAlone) {
    AEvtWorld game(AEvtEventLayout({{"Gold", 3}, {"Silver", 1}}));
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    auto gold = game.Get<zk::CEventAchievement>("Gold");
    auto silver = game.Get<zk::CEventAchievement>("Silver");
    std::vector<std::string> heard;
    projecttest::AchievementEar ear("AEvt ear", [&heard](const zk::SAchievementEventInfo& info) {
        if (info.event == zk::EAchievementEvent::Collect && info.category == zk::EAchievementCategory::Achievement)
            heard.push_back(info.sender ? info.sender->GetName() : "-");
    });
    EXPECT_TRUE(silver->Collect(game.Get<zk::CHierarchyObject>("Gem1")));
    game.Deliver();
    ASSERT_TRUE(silver->IsCompleted());
    EXPECT_EQ(heard, (Names{"Silver", "Silver"})) << "the contribution, then the completion report";
    EXPECT_EQ(gold->m_RepetitionCount, 0);
    EXPECT_EQ(gold->m_LastState, State::Pending);
    EXPECT_FLOAT_EQ(gold->GetProgress(), 0.0f);
    EXPECT_TRUE(gold->m_VisitedObjects.empty());
    EXPECT_EQ(game.pack->achievementService->unlocked, Names{"id.Silver"});
}

TEST(AEvtEventAchievement, CountZeroCountsButNeverCompletes) {
    AEvtWorld game(AEvtEventLayout({{"Endless", 0}}));
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    auto endless = game.Get<zk::CEventAchievement>("Endless");
    for (const char* gem : {"Gem1", "Gem2", "Gem3"}) {
        EXPECT_TRUE(endless->Collect(game.Get<zk::CHierarchyObject>(gem)));
        game.Deliver();
    }
    EXPECT_EQ(endless->m_RepetitionCount, 3);
    EXPECT_EQ(endless->m_LastState, State::Possible);
    EXPECT_FLOAT_EQ(endless->GetProgress(), 0.0f);
    EXPECT_FALSE(endless->IsCompleted());
    EXPECT_TRUE(game.pack->achievementService->unlocked.empty());
    EXPECT_TRUE(AEvtQueued(*game.Container()).empty());
}

TEST(AEvtEventAchievement, WithoutPresentOnCompletionItCompletesAndUnlocksUnpresented) {
    zk::TestSupport::LogCapture log;
    AEvtWorld game(AEvtEventLayout({{"Quiet", 1, true, false}, {"Loud", 1}}));
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    auto quiet = game.Get<zk::CEventAchievement>("Quiet");
    auto loud = game.Get<zk::CEventAchievement>("Loud");
    EXPECT_FALSE(quiet->IsPresentable());
    EXPECT_TRUE(loud->IsPresentable());
    EXPECT_TRUE(quiet->Collect(game.Get<zk::CHierarchyObject>("Gem1")));
    EXPECT_TRUE(loud->Collect(game.Get<zk::CHierarchyObject>("Gem2")));
    game.Deliver();
    EXPECT_TRUE(quiet->IsCompleted());
    EXPECT_TRUE(loud->IsCompleted());
    EXPECT_EQ(game.pack->achievementService->unlocked, (Names{"id.Quiet", "id.Loud"}));
    EXPECT_TRUE(log.Has('t', "Achievement \"Quiet\": Presentation was disabled."));
    EXPECT_FALSE(log.Has('t', "Achievement \"Loud\": Presentation was disabled."));
    EXPECT_EQ(AEvtQueued(*game.Container()), Names{"Loud"});
}

TEST(AEvtEventAchievement, ResetStateAndTheTestRequests) {
    AEvtWorld game(AEvtEventLayout({{"Gold", 3}, {"Steps", 2}}));
    ASSERT_TRUE(game.Ready());
    auto gold = game.Get<zk::CEventAchievement>("Gold");
    auto steps = game.Get<zk::CEventAchievement>("Steps");
    steps->TestCollectStep();
    EXPECT_EQ(steps->m_RepetitionCount, 1);
    EXPECT_EQ(steps->m_LastState, State::Possible);
    EXPECT_FLOAT_EQ(steps->GetProgress(), 0.5f);
    steps->TestCollectStep();
    EXPECT_EQ(steps->m_LastState, State::Completed);
    EXPECT_TRUE(steps->IsCompleted());
    steps->TestCollectStep();
    EXPECT_EQ(steps->m_RepetitionCount, 2) << "a completed achievement takes no more steps";

    gold->TestCollectFull();
    EXPECT_TRUE(gold->IsCompleted());
    EXPECT_EQ(gold->m_RepetitionCount, 3);
    EXPECT_EQ(gold->m_LastState, State::Completed);
    gold->ResetState();
    EXPECT_EQ(gold->m_RepetitionCount, 0);
    EXPECT_EQ(gold->m_LastState, State::Pending);
    EXPECT_TRUE(gold->IsCompleted()) << "the progress is not the kind's counter";
}

TEST(AEvtEventAchievement, TheCountsAreKeptInTheProfilesState) {
    AEvtWorld game(AEvtEventLayout({{"Gold", 3}}));
    ASSERT_TRUE(game.Ready());
    game.Activate("Alice");
    game.Play("Content_SE");
    auto gold = game.Get<zk::CEventAchievement>("Gold");
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->Collect(game.Get<zk::CHierarchyObject>("Gem1")));
    game.Deliver();
    ASSERT_EQ(gold->m_RepetitionCount, 1);
    game.node->SaveState();
    game.Activate("Bob");
    EXPECT_EQ(game.Get<zk::CEventAchievement>("Gold")->m_RepetitionCount, 0) << "Bob's own state";
    game.Activate("Alice");
    gold = game.Get<zk::CEventAchievement>("Gold");
    EXPECT_EQ(gold->m_RepetitionCount, 1);
    EXPECT_EQ(gold->m_LastState, State::Possible);
    EXPECT_NEAR(gold->GetProgress(), 1.0f / 3.0f, 1e-5f) << "saved as text";
    EXPECT_FALSE(gold->Collect(game.Get<zk::CHierarchyObject>("Gem1"))) << "the contributor is remembered";
    EXPECT_TRUE(gold->Collect(game.Get<zk::CHierarchyObject>("Gem2")));
    game.Deliver();
    EXPECT_EQ(gold->m_RepetitionCount, 2);
}

TEST(AEvtCollectible, ItsOwnCollectEventCollectsIt) {
    AEvtWorld game([](SAEvtLayout& layout) {
        layout.map.Add<zk::CHierarchyObject>("Finder");
        layout.map.Add<zk::CCollectible>("Feather", layout.container->GetObjectSelf());
        layout.map.Add<zk::CCollectible>("Shell", layout.container->GetObjectSelf());
    });
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    auto feather = game.Get<zk::CCollectible>("Feather");
    auto shell = game.Get<zk::CCollectible>("Shell");
    EXPECT_TRUE(feather->Collect(game.Get<zk::CHierarchyObject>("Finder")));
    EXPECT_FALSE(feather->IsCompleted()) << "collected when the event is delivered";
    game.Deliver();
    EXPECT_TRUE(feather->IsCompleted());
    EXPECT_EQ(game.Container()->GetStoredState(feather), State::Completed);
    EXPECT_FALSE(shell->IsCompleted()) << "another collectible's events do not collect it";
    EXPECT_FALSE(feather->Collect(game.Get<zk::CHierarchyObject>("Finder")));
}

}  // namespace
}  // namespace aevt
