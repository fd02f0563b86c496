// The stage minigame in a real game on a real map file: its stages played
// in turn, by themselves or when the designer's action asks (with the
// switch events around each later stage), the refusals of the next-stage
// request, lists longer than five stages, the stage help texts the HUD
// shows, the hint, and only the composite reporting.

#include "Tests/Core/Minigames/CompStageWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/MinigameReports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace comptest {
namespace {

TEST(CompStages, EnteringHandsTheStagesOffTheHUDAndTheReports) {
    CompStageGame play;
    ASSERT_TRUE(play.Ready());
    for (const auto& stage : play.stages) {
        SCOPED_TRACE(stage->GetName());
        EXPECT_TRUE(stage->IsDontTouchHUD());
        EXPECT_FALSE(stage->AreEventReportsEnabled());
        EXPECT_EQ(stage->initializations, 1);
        EXPECT_EQ(stage->starts, 0);
    }
    EXPECT_TRUE(play.composite->AreEventReportsEnabled());
    EXPECT_FALSE(play.composite->IsActive());
}

TEST(CompStages, StagesThatStartByThemselvesPlayInTurnAndTheLastEndsTheComposite) {
    projecttest::MinigameReportScope reports;
    CompStageGame play;
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.Launch());
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageStarted_1", "S1.Minigame started"}));
    EXPECT_TRUE(play.Stage(1)->IsActive());
    EXPECT_FALSE(play.Stage(2)->IsActive());

    play.Stage(1)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageFinished_1", "Stages.OnStageStarted_2", "S2.Minigame started"}))
        << "no switch events while stages start by themselves";
    play.Stage(2)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageFinished_2", "Stages.OnStageStarted_3", "S3.Minigame started"}));
    EXPECT_TRUE(play.composite->IsActive());
    play.Stage(3)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageFinished_3", "Stages.Minigame finished", "Stages.OnFinished"}));
    EXPECT_TRUE(play.composite->IsFinished());
    EXPECT_FALSE(play.composite->WasSkipped());
    for (const auto& stage : play.stages) EXPECT_EQ(stage->starts, 1) << stage->GetName();
    const std::string path = play.composite->GetPath();
    EXPECT_EQ(reports->Untimed(), (std::vector<std::string>{"startmg|" + path, "finishmg|" + path}))
        << "the stages do not report";
}

TEST(CompStages, WithoutAutostartTheDesignersActionStartsEachLaterStageBetweenTheSwitchEvents) {
    CompStageGame play({.autostart = false});
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.Launch());
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageStarted_1", "S1.Minigame started"}))
        << "the first stage starts with the composite, without switch events";
    play.Stage(1)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageFinished_1"}));
    EXPECT_FALSE(play.Stage(2)->IsActive()) << "nothing starts until the action asks";
    EXPECT_TRUE(play.composite->IsActive());

    ASSERT_TRUE(play.game.Fire("NextStage"));
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageStarted_2", "Stages.OnSwitchStage", "S2.Minigame started",
                                    "Stages.OnSwitchedStageStarted"}));
    EXPECT_FALSE(play.game.Fire("NextStage")) << "a stage still runs";
    EXPECT_TRUE(play.Take().empty());

    play.Stage(2)->FinishGame();
    play.Take();
    ASSERT_TRUE(play.composite->StartNextStage());
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageStarted_3", "Stages.OnSwitchStage", "S3.Minigame started",
                                    "Stages.OnSwitchedStageStarted"}));
    play.Stage(3)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnStageFinished_3", "Stages.Minigame finished", "Stages.OnFinished"}));
    EXPECT_TRUE(play.composite->IsFinished());
}

TEST(CompStages, TheNextStageIsRefusedUnlessTheCompositeRunsWithNoStageRunningAndOnePending) {
    struct Row {
        const char* name;
        std::function<void(CompStageGame&)> setUp;
    };
    const std::vector<Row> rows = {
        {"before the launch", [](CompStageGame&) {}},
        {"while a stage runs", [](CompStageGame& play) { play.Launch(); }},
        {"while the composite is paused",
         [](CompStageGame& play) {
             play.Launch();
             play.Stage(1)->FinishGame();
             play.composite->PauseGame();
         }},
        {"once every stage has ended",
         [](CompStageGame& play) {
             play.Launch();
             for (const auto& stage : play.stages) {
                 stage->FinishGame();
                 play.composite->StartNextStage();
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CompStageGame play({.autostart = false});
        ASSERT_TRUE(play.Ready());
        row.setUp(play);
        std::vector<int> starts;
        for (const auto& stage : play.stages) starts.push_back(stage->starts);
        play.Take();
        EXPECT_FALSE(play.composite->StartNextStage());
        EXPECT_FALSE(play.game.Fire("NextStage"));
        EXPECT_TRUE(play.Take().empty()) << "no stage event, no switch event";
        for (size_t i = 0; i < play.stages.size(); ++i) EXPECT_EQ(play.stages[i]->starts, starts[i]);
    }
}

TEST(CompStages, ASixthStageEndsTheCompositeLikeTheFirstFiveWithoutStageEvents) {
    CompStageGame play({.stages = 6});
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.Launch());
    for (size_t number = 1; number <= 5; ++number) play.Stage(number)->FinishGame();
    EXPECT_TRUE(play.Stage(6)->IsActive());
    EXPECT_EQ(play.CountHeard("Stages.OnStageFinished_5"), 1u);
    EXPECT_EQ(play.CountHeard("Stages.OnStageStarted_6"), 0u) << "no entry for the sixth stage";
    play.Take();
    play.Stage(6)->FinishGame();
    EXPECT_EQ(play.Take(), (Journal{"Stages.Minigame finished", "Stages.OnFinished"}));
    EXPECT_TRUE(play.composite->IsFinished());
}

TEST(CompStages, TheHintFollowsWhetherAStageRuns) {
    CompStageGame play({.autostart = false});
    ASSERT_TRUE(play.Ready());
    EXPECT_TRUE(play.composite->HasHintToShow());
    play.composite->RefreshHintState();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnShowHintWhenMGIsntActive"}));
    ASSERT_TRUE(play.Launch());
    play.Take();
    play.composite->RefreshHintState();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnShowHint"}));
    play.Stage(1)->FinishGame();
    play.Take();
    play.composite->RefreshHintState();
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnShowHintWhenMGIsntActive"})) << "between two stages";
}

TEST(CompStages, StageHelpTextsReplaceTheCompositesAndTheHUDShowsThemAtEveryStageStart) {
    CompStageGame play({.useStageHelp = true, .hud = true});
    ASSERT_TRUE(play.Ready());
    auto label = play.game.HelpLabel();
    ASSERT_TRUE(play.game.Hud() && label);
    ASSERT_TRUE(play.Launch());
    EXPECT_EQ(play.composite->GetHelpText(), "Help S1");
    EXPECT_EQ(label->GetCaption(), "Help S1");
    play.game.Frames(20);
    play.Stage(1)->FinishGame();
    EXPECT_EQ(play.composite->GetHelpText(), "Help S2");
    EXPECT_EQ(label->GetCaption(), "Help S2");
}

TEST(CompStages, WithoutStageHelpTextsTheCompositeKeepsItsOwn) {
    CompStageGame play({.hud = true});
    ASSERT_TRUE(play.Ready());
    auto label = play.game.HelpLabel();
    ASSERT_TRUE(play.game.Hud() && label);
    ASSERT_TRUE(play.Launch());
    play.Stage(1)->FinishGame();
    EXPECT_EQ(play.composite->GetHelpText(), "Help Stages");
    EXPECT_EQ(label->GetCaption(), "Help Stages") << "the composite's own text, shown when it took the HUD";
}

}  // namespace
}  // namespace comptest
