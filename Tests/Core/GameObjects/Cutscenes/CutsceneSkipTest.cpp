// Skipping a cut-scene in the played game: by the skip button clicked
// through the input queue, in the middle of a play and while idle, with the
// events in order, the "startcutscene"/"skipcutscene" reports and the
// achievement events; switching the skip offer; a fast-forward; and the
// custom skip button that the back key asks about.

#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ReporterScope.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <functional>

namespace cutscenetest {
namespace {

using Heard = std::vector<std::string>;

class CutsceneReports : public zk::IEventReporter {
public:
    void ReportStartCutscene(const std::string& path) override { lines.push_back("start " + path); }
    void ReportSkipCutscene(const std::string& path, int32_t time) override {
        lines.push_back("skip " + path);
        times.push_back(time);
    }
    std::vector<std::string> lines;
    std::vector<int32_t> times;
};

// The cut-scene achievement events as "<attribute> <event>", in order.
class CutsceneAchievements {
public:
    CutsceneAchievements()
        : m_Ear("CutsceneAchievements", [this](const zk::SAchievementEventInfo& info) {
              if (info.category != zk::EAchievementCategory::Cutscene) return;
              std::string attribute = projecttest::AchievementAttributeName(info.attribute);
              heard.push_back((attribute.empty() ? "" : attribute + " ") +
                              projecttest::AchievementEventName(info.event));
          }) {}
    Heard heard;

private:
    projecttest::AchievementEar m_Ear;
};

// The process's host while it lives: it hears the activities begun and
// ended.
class ActivityHost : public zk::IHost {
public:
    ActivityHost() : m_Previous(zk::GetHost()) { zk::SetHost(this); }
    ~ActivityHost() override { zk::SetHost(m_Previous); }
    std::shared_ptr<void> BeginActivity(const char* name) override {
        heard.push_back(std::string("begin ") + name);
        return std::make_shared<int>(static_cast<int>(heard.size()));
    }
    void EndActivity(const std::shared_ptr<void>& activity) override {
        heard.push_back(activity ? "end " + std::to_string(*static_cast<int*>(activity.get())) : "end none");
    }
    Heard heard;

private:
    zk::IHost* m_Previous;
};

CutsceneGame::Lay TwoLongSteps() {
    return [](CutsceneMap& map) {
        map.Step("First", map.Scenario("First", 1.0f));
        map.Step("Second", map.Scenario("Second", 1.0f));
        map.invoker->m_StepsCount = 2;
    };
}

uint32_t ClickConnections(const zk::CWidget& button) {
    std::shared_ptr<zk::CTrigger> trigger = const_cast<zk::CWidget&>(button).FindTrigger("OnClick");
    return trigger ? trigger->GetConnectionCount() : 0u;
}

TEST(CutsceneSkip, TheSkipButtonEndsThePlayWithFinishedThenSkipAndReportsIt) {
    projecttest::ReporterScope<CutsceneReports> reports;
    CutsceneAchievements achievements;
    CutsceneGame game(TwoLongSteps());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto skip = game.In<zk::CWidget>("CutsceneSkip");
    invoker->PlayCutscene();
    // Reported from under the cut-scene parent, where it plays.
    const std::string path = invoker->GetPath();
    EXPECT_EQ(path, "level1.Level1Scene.CutsceneLayer.Invoker");
    game.Frames(4);
    game.Take();
    ASSERT_TRUE(invoker->IsPlaying());
    ASSERT_TRUE(skip->IsVisible());
    EXPECT_EQ(ClickConnections(*skip), 1u);

    game.Click(zk::vec2{950.0f, 725.0f});
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_TRUE(invoker->IsSkipped());
    EXPECT_FALSE(game.In<zk::CScenario>("First")->IsPlaying());
    EXPECT_FALSE(game.In<zk::CScenario>("Second")->IsPlaying()) << "the step-through stops each step it starts";
    EXPECT_EQ(game.Take(), (Heard{"OnStepForward_note.OnFired", "OnScenarioPlay_note.OnFired", "Invoker.OnFinished",
                                  "OnFinished_note.OnFired", "OnSkip_note.OnFired"}));
    EXPECT_FALSE(skip->IsVisible());
    EXPECT_EQ(ClickConnections(*skip), 0u);
    EXPECT_EQ(reports->lines, (Heard{"start " + path, "skip " + path}));
    ASSERT_EQ(reports->times.size(), 1u);
    EXPECT_GE(reports->times[0], 0);
    game.Frames(2);
    EXPECT_EQ(achievements.heard, (Heard{"Enter", "Start", "Skip Finish", "Leave"}));
}

TEST(CutsceneSkip, ANormalEndClosesTheAchievementsAndASecondPlayOpensThemAgain) {
    CutsceneAchievements achievements;
    CutsceneGame game([](CutsceneMap& map) { map.Step("First", map.Scenario("First")); });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    for (int play = 0; play < 2; ++play) {
        invoker->PlayCutscene();
        game.Frames(3);
        ASSERT_FALSE(invoker->IsPlaying());
    }
    EXPECT_EQ(achievements.heard, (Heard{"Enter", "Start", "Finish", "Leave", "Enter", "Start", "Finish", "Leave"}));
}

TEST(CutsceneSkip, APlayHoldsOneHostActivityThroughARestartUntilItsEnd) {
    CutsceneGame game(TwoLongSteps());
    ASSERT_TRUE(game.Entered());
    ActivityHost host;
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    invoker->PlayCutscene();
    EXPECT_EQ(host.heard, (Heard{"begin Cutscene: Invoker"}));
    invoker->SkipCutscene();
    EXPECT_EQ(host.heard, (Heard{"begin Cutscene: Invoker", "end 1"})) << "the token of the first start, once";
}

TEST(CutsceneSkip, ASkipWhileIdleDoesNothing) {
    projecttest::ReporterScope<CutsceneReports> reports;
    CutsceneAchievements achievements;
    CutsceneGame game(TwoLongSteps());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->SkipCutscene();
    invoker->PlayCutscene();
    invoker->SkipCutscene();
    game.Take();
    reports->lines.clear();
    invoker->SkipCutscene();
    game.Frames(2);
    EXPECT_TRUE(game.Take().empty()) << "no \"OnSkip\" without a play";
    EXPECT_TRUE(reports->lines.empty()) << "no report of a cut-scene not running";
    EXPECT_EQ(achievements.heard, (Heard{"Enter", "Start", "Skip Finish", "Leave"}));
}

TEST(CutsceneSkip, SwitchingTheSkipOfferConnectsOrDisconnectsTheButtonPlayingOrNot) {
    CutsceneGame game(TwoLongSteps());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto skip = game.In<zk::CWidget>("CutsceneSkip");
    ASSERT_TRUE(game.Listen(invoker, {"OnAccessChanged"}));
    invoker->PlayCutscene();
    game.Take();
    ASSERT_TRUE(skip->IsVisible());

    invoker->SetShowSkip(false);
    EXPECT_FALSE(skip->IsVisible());
    EXPECT_EQ(ClickConnections(*skip), 0u);
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnAccessChanged"}));
    invoker->SetShowSkip(false);
    EXPECT_TRUE(game.Take().empty()) << "the same value changes nothing";
    game.Click(zk::vec2{950.0f, 725.0f});
    EXPECT_TRUE(invoker->IsPlaying()) << "the hidden button skips nothing";
    invoker->StepForward();
    invoker->StepForward();
    ASSERT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(skip->IsVisible());

    game.Take();
    invoker->SetShowSkip(true);
    EXPECT_TRUE(skip->IsVisible()) << "shown even while idle";
    EXPECT_EQ(ClickConnections(*skip), 1u);
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnAccessChanged"}));
}

TEST(CutsceneSkip, ACustomSkipButtonStandsInForTheHudsAndCountsOnlyWhileItShows) {
    CutsceneGame game([](CutsceneMap& map) {
        TwoLongSteps()(map);
        map.invoker->m_CustomSkipButton = projecttest::AddPlaced<zk::CWidget>(
            map.file, "OwnSkip", map.scene, zk::vec2{10.0f, 700.0f}, zk::vec2{100.0f, 50.0f});
        map.invoker->m_CustomSkipButton.lock()->Hide();
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto own = game.In<zk::CWidget>("OwnSkip");
    EXPECT_EQ(invoker->GetSkipButton(), own);
    EXPECT_FALSE(invoker->IsCustomSkipButtonVisible());
    invoker->PlayCutscene();
    EXPECT_TRUE(invoker->IsCustomSkipButtonVisible());
    EXPECT_FALSE(game.In<zk::CWidget>("CutsceneSkip")->IsVisible()) << "the HUD's button stays out";
    game.Click(zk::vec2{60.0f, 725.0f});
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(invoker->IsCustomSkipButtonVisible());
}

TEST(CutsceneSkip, AFastForwardSkipsAPlayingCutSceneAndBusyLastsAsLongAsThePlay) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        CutsceneGame game(TwoLongSteps());
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        if (playing) invoker->PlayCutscene();
        game.Take();
        float remaining = 0.0f;
        EXPECT_EQ(invoker->IsBusy(remaining), playing);
        invoker->FastForward();
        EXPECT_FALSE(invoker->IsPlaying());
        EXPECT_FALSE(invoker->IsBusy(remaining));
        EXPECT_EQ(game.Take().size(), playing ? 5u : 0u);
    }
}

TEST(CutsceneSkip, TheGamepadActionsAreOfferedOnlyWhileThePlayRuns) {
    const struct {
        const char* name;
        bool showSkip;
        bool stepOnClick;
        std::vector<int32_t> offered;
    } rows[] = {
        {"defaults", true, true, {zk::CCutsceneInvoker::kGamepadSkip, zk::CCutsceneInvoker::kGamepadStep}},
        {"no skip", false, true, {zk::CCutsceneInvoker::kGamepadStep}},
        {"no click stepping", true, false, {zk::CCutsceneInvoker::kGamepadSkip}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CutsceneGame game([&row](CutsceneMap& map) {
            TwoLongSteps()(map);
            map.invoker->m_ShowSkip = row.showSkip;
            map.invoker->m_StepForwardOnClick = row.stepOnClick;
        });
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        std::vector<int32_t> idle;
        invoker->GetSupportedGamepadActions(idle);
        EXPECT_TRUE(idle.empty());
        EXPECT_FALSE(invoker->OnGamepadAction(zk::CCutsceneInvoker::kGamepadSkip));
        invoker->PlayCutscene();
        std::vector<int32_t> offered;
        invoker->GetSupportedGamepadActions(offered);
        EXPECT_EQ(offered, row.offered);
        EXPECT_TRUE(invoker->OnGamepadAction(zk::CCutsceneInvoker::kGamepadStep));
        EXPECT_EQ(invoker->GetCurrentStep(), 1u);
        EXPECT_FALSE(invoker->OnGamepadAction(4)) << "not an action of the invoker";
        EXPECT_TRUE(invoker->OnGamepadAction(zk::CCutsceneInvoker::kGamepadSkip));
        EXPECT_FALSE(invoker->IsPlaying());
    }
}

}  // namespace
}  // namespace cutscenetest
