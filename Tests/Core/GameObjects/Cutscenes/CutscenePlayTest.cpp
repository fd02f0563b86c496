// Playing a cut-scene in the played game: its steps one after another
// (scenarios ending by themselves, clicks through the input queue), the
// step count cut to the steps there are, steps passed over by their
// conditions, the events in order, what the play holds while it runs (the
// HUD's black bars and cut-scene parent, the input filter, the scene's
// zoom) and what its end gives back.

#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Conditions/IsInMainMenuCondition.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace cutscenetest {
namespace {

using Heard = std::vector<std::string>;

// Three steps of one-second scenarios "First", "Second" and "Third".
CutsceneGame::Lay ThreeSteps(uint32_t stepsCount) {
    return [stepsCount](CutsceneMap& map) {
        for (const char* name : {"First", "Second", "Third"}) map.Step(name, map.Scenario(name, 1.0f));
        map.invoker->m_StepsCount = stepsCount;
    };
}

bool PlayingScenario(const CutsceneGame& game, const std::string& name) {
    auto scenario = game.In<zk::CScenario>(name);
    return scenario && scenario->IsPlaying();
}

zk::IActiveWidgetsFilter* Filter() {
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    std::shared_ptr<zk::CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

TEST(CutscenePlay, WithTheDefaultsOnlyTheFirstOfTwoStepsPlaysAndItsEndFinishes) {
    CutsceneGame game([](CutsceneMap& map) {
        map.Step("First", map.Scenario("First"));
        map.Step("Second", map.Scenario("Second"));
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    ASSERT_TRUE(invoker);
    EXPECT_EQ(invoker->GetScenarioCount(), 2u) << "both entries collected at load";

    invoker->PlayCutscene();
    EXPECT_TRUE(invoker->IsPlaying());
    EXPECT_TRUE(PlayingScenario(game, "First"));
    EXPECT_EQ(game.Take(), (Heard{"OnScenarioPlay_note.OnFired", "Invoker.OnCutscenePlay",
                                  "OnCutscenePlay_note.OnFired"}));
    game.Frames(2);
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(PlayingScenario(game, "Second")) << "\"Steps count\" 1";
    EXPECT_EQ(invoker->m_StepsCount, 1u);
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnFinished", "OnFinished_note.OnFired", "OnScenarioEnd_note.OnFired"}));
}

TEST(CutscenePlay, TheStepCountIsCutToTheStepsThereAreAndEachEndStepsOn) {
    const struct {
        uint32_t asked;
        uint32_t kept;
    } rows[] = {{5, 3}, {3, 3}, {2, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        CutsceneGame game(ThreeSteps(row.asked));
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        invoker->PlayCutscene();
        EXPECT_EQ(invoker->m_StepsCount, row.kept);
        std::vector<std::string> played;
        for (int frame = 0; frame < 100 && invoker->IsPlaying(); ++frame) {
            for (const char* name : {"First", "Second", "Third"})
                if (PlayingScenario(game, name) && (played.empty() || played.back() != name)) played.push_back(name);
            game.Frames(1, 0.1);
        }
        EXPECT_FALSE(invoker->IsPlaying());
        EXPECT_EQ(played.size(), row.kept);
        EXPECT_EQ(invoker->m_StepsCount, row.kept) << "it stays cut";
    }
}

TEST(CutscenePlay, AClickStopsTheStepAndPlaysTheNextAndTheLastClickFinishes) {
    CutsceneGame game(ThreeSteps(3));
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    game.Take();
    ASSERT_TRUE(PlayingScenario(game, "First"));

    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_FALSE(PlayingScenario(game, "First")) << "rewound to its end";
    EXPECT_TRUE(PlayingScenario(game, "Second"));
    EXPECT_EQ(invoker->GetCurrentStep(), 1u);
    EXPECT_EQ(game.Take(), (Heard{"OnStepForward_note.OnFired", "OnScenarioPlay_note.OnFired"}))
        << "the stopped step's end is no longer watched";

    game.Click(zk::vec2{500.0f, 400.0f});
    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(PlayingScenario(game, "Third"));
    const Heard heard = game.Take();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(Heard(heard.end() - 2, heard.end()), (Heard{"Invoker.OnFinished", "OnFinished_note.OnFired"}));
}

TEST(CutscenePlay, AClickWithoutStepForwardOnClickLeavesTheStepPlaying) {
    CutsceneGame game([](CutsceneMap& map) {
        ThreeSteps(3)(map);
        map.invoker->m_StepForwardOnClick = false;
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    EXPECT_FALSE(game.In<zk::CWidget>("CutsceneButton")->IsVisible()) << "the HUD's button needs click stepping";
    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_TRUE(PlayingScenario(game, "First"));
    EXPECT_EQ(invoker->GetCurrentStep(), 0u);
}

TEST(CutscenePlay, AStepWhoseConditionsFailIsPassedOverWithoutStepForward) {
    const struct {
        const char* name;
        uint32_t failing;
        Heard heard;
        bool playing;
    } rows[] = {
        {"middle", 1, {"OnStepForward_note.OnFired", "OnScenarioPlay_note.OnFired"}, true},
        {"last", 2, {"Invoker.OnFinished", "OnFinished_note.OnFired"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CutsceneGame game([&row](CutsceneMap& map) {
            std::shared_ptr<zk::CInvokeCutsceneAction> steps[3];
            int index = 0;
            for (const char* name : {"First", "Second", "Third"}) steps[index++] = map.Step(name, map.Scenario(name));
            map.file.Add<zk::CIsInMainMenuCondition>("Conditions_menu", steps[row.failing]->GetObjectSelf());
            map.invoker->m_StepsCount = 3;
            map.invoker->m_StepForwardOnScenarioEnd = false;
        });
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        invoker->PlayCutscene();
        if (row.failing == 2) invoker->StepForward();
        game.Take();
        invoker->StepForward();
        EXPECT_EQ(game.Take(), row.heard);
        EXPECT_EQ(invoker->IsPlaying(), row.playing);
        if (row.playing) EXPECT_EQ(invoker->GetCurrentStep(), 2u);
    }
}

TEST(CutscenePlay, ThePlayHoldsTheBarsParentInputAndZoomAndTheEndGivesThemBack) {
    CutsceneGame game([](CutsceneMap& map) {
        map.Step("First", map.Scenario("First", 1.0f));
        map.invoker->m_ZoomRectangle = map.file.Add<zk::CZoomingRectangle>("CloseUp", map.scene);
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto hud = game.In<zk::CHUD>("HUD");
    auto scene = game.In<zk::CBaseScene2D>("Level1Scene");
    auto holder = game.In<zk::CHierarchyObject>("Holder");
    auto layer = game.In<zk::CHierarchyObject>("CutsceneLayer");
    auto skip = game.In<zk::CWidget>("CutsceneSkip");
    auto lamp = game.In<zk::CWidget>("Lamp");
    std::shared_ptr<zk::CProject> project = game.Game().project;
    ASSERT_TRUE(invoker && hud && scene && holder && layer && skip && lamp && project && Filter());
    game.Frames(2);
    ASSERT_FALSE(project->IsAutoSaveRequested()) << "the entry's save is done";
    EXPECT_EQ(invoker->GetWidth(), 1024.0f) << "sized to the native resolution";
    EXPECT_EQ(invoker->GetHeight(), 768.0f);

    invoker->PlayCutscene();
    EXPECT_TRUE(invoker->IsVisible());
    EXPECT_FALSE(invoker->IsNoInput());
    EXPECT_FALSE(hud->AreBlackbarsHidden());
    EXPECT_TRUE(game.In<zk::CWidget>("CutsceneButton")->IsVisible());
    EXPECT_TRUE(invoker->IsDescendantOf(layer->GetObjectSelf()));
    EXPECT_EQ(invoker->m_OriginalParent.lock(), holder);
    EXPECT_TRUE(scene->IsZoomingBlocked());
    EXPECT_EQ(scene->GetZoomingRectangle(), game.In<zk::CZoomingRectangle>("CloseUp"));
    EXPECT_TRUE(skip->IsVisible());
    EXPECT_TRUE(Filter()->IsWidgetActive(invoker));
    EXPECT_TRUE(Filter()->IsWidgetActive(skip));
    EXPECT_FALSE(Filter()->IsWidgetActive(lamp));
    EXPECT_TRUE(invoker->IsAlreadyPlayed());
    EXPECT_FALSE(project->IsAutoSaveRequested());

    game.Frames(30);
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(invoker->IsVisible());
    EXPECT_TRUE(invoker->IsNoInput());
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(game.In<zk::CWidget>("CutsceneButton")->IsVisible());
    EXPECT_TRUE(invoker->IsDescendantOf(holder->GetObjectSelf()));
    EXPECT_FALSE(invoker->m_OriginalParent.lock());
    EXPECT_FALSE(scene->IsZoomingBlocked());
    EXPECT_FALSE(scene->GetZoomingRectangle());
    EXPECT_FALSE(skip->IsVisible());
    EXPECT_TRUE(Filter()->IsWidgetActive(lamp));
    EXPECT_TRUE(invoker->IsAlreadyPlayed());
    EXPECT_TRUE(project->IsAutoSaveRequested());
}

TEST(CutscenePlay, TheEndLeavesTheBarsAsHideBlackbarsSaysAndAnAutoSaveCanBeForgone) {
    const struct {
        int32_t hide;
        bool skipAutoSave;
        bool hiddenAtEnd;
        bool hiddenAfterEntry;
    } rows[] = {{0, false, true, true}, {1, true, false, true}, {2, false, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hide);
        CutsceneGame game([&row](CutsceneMap& map) {
            map.Step("First", map.Scenario("First"));
            map.invoker->m_HideBlackbars = row.hide;
            map.invoker->m_SkipAutoSave = row.skipAutoSave;
        });
        ASSERT_TRUE(game.Entered());
        auto hud = game.In<zk::CHUD>("HUD");
        std::shared_ptr<zk::CProject> project = game.Game().project;
        game.Frames(2);
        ASSERT_FALSE(project->IsAutoSaveRequested());
        game.Invoker()->PlayCutscene();
        game.Frames(2);
        ASSERT_FALSE(game.Invoker()->IsPlaying());
        EXPECT_EQ(hud->AreBlackbarsHidden(), row.hiddenAtEnd);
        EXPECT_EQ(project->IsAutoSaveRequested(), !row.skipAutoSave);
        hud->EnterLocation();
        EXPECT_EQ(hud->AreBlackbarsHidden(), row.hiddenAfterEntry);
    }
}

TEST(CutscenePlay, AZoomBlockOfTheSceneFromBeforeThePlayStaysAfterIt) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        CutsceneGame game([](CutsceneMap& map) { map.Step("First", map.Scenario("First")); });
        ASSERT_TRUE(game.Entered());
        auto scene = game.In<zk::CBaseScene2D>("Level1Scene");
        scene->SetZoomingBlocked(blocked);
        game.Invoker()->PlayCutscene();
        EXPECT_TRUE(scene->IsZoomingBlocked());
        game.Invoker()->PlayCutscene();
        game.Frames(2);
        ASSERT_FALSE(game.Invoker()->IsPlaying());
        EXPECT_EQ(scene->IsZoomingBlocked(), blocked) << "a second start keeps the state from before the first";
    }
}

TEST(CutscenePlay, ASecondPlayRestartsTheStepsButKeepsTheFirstParent) {
    CutsceneGame game(ThreeSteps(3));
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto holder = game.In<zk::CHierarchyObject>("Holder");
    invoker->PlayCutscene();
    invoker->StepForward();
    ASSERT_TRUE(PlayingScenario(game, "Second"));
    game.Take();

    invoker->PlayCutscene();
    EXPECT_EQ(invoker->GetCurrentStep(), 0u);
    EXPECT_TRUE(PlayingScenario(game, "First"));
    EXPECT_FALSE(PlayingScenario(game, "Second")) << "the step that ran is stopped";
    EXPECT_EQ(invoker->m_OriginalParent.lock(), holder);
    EXPECT_EQ(game.Take(), (Heard{"OnScenarioPlay_note.OnFired", "Invoker.OnCutscenePlay",
                                  "OnCutscenePlay_note.OnFired"}));
    invoker->SkipCutscene();
    EXPECT_TRUE(invoker->IsDescendantOf(holder->GetObjectSelf())) << "back under the parent from before both";
}

TEST(CutscenePlay, WithNoStepToPlayTheStartFinishesAndAnnouncesNoPlay) {
    const struct {
        const char* name;
        CutsceneGame::Lay lay;
    } rows[] = {
        {"no steps", {}},
        {"every step passed over",
         [](CutsceneMap& map) {
             auto step = map.Step("First", map.Scenario("First"));
             map.file.Add<zk::CIsInMainMenuCondition>("Conditions_menu", step->GetObjectSelf());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CutsceneGame game(row.lay);
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        auto hud = game.In<zk::CHUD>("HUD");
        invoker->PlayCutscene();
        EXPECT_FALSE(invoker->IsPlaying());
        EXPECT_TRUE(invoker->IsAlreadyPlayed());
        EXPECT_EQ(invoker->m_StepsCount, row.lay ? 1u : 0u);
        EXPECT_EQ(game.Take(), (Heard{"Invoker.OnFinished", "OnFinished_note.OnFired"})) << "no play after its end";
        EXPECT_TRUE(hud->AreBlackbarsHidden());
        EXPECT_FALSE(game.In<zk::CWidget>("CutsceneButton")->IsVisible());
        EXPECT_TRUE(invoker->IsDescendantOf(game.In<zk::CHierarchyObject>("Holder")->GetObjectSelf()));
        float remaining = 0.0f;
        EXPECT_FALSE(invoker->IsBusy(remaining));
    }
}

TEST(CutscenePlay, ADelayedStartWaitsForTheBarsShowScenario) {
    CutsceneGame game([](CutsceneMap& map) {
        map.Step("First", map.Scenario("First", 1.0f));
        map.invoker->m_DelayedStart = true;
        auto bars = projecttest::FindAs<zk::CWidget>(map.file.Get(), "Blackbars");
        auto target = map.file.Add<zk::CWidget>("BarsTarget", map.scene);
        projecttest::AddWidthRun(map.file, "ShowScenario", bars->GetObjectSelf(), *target, 0.5f);
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    EXPECT_TRUE(invoker->IsPlaying());
    EXPECT_FALSE(invoker->IsStarted());
    EXPECT_FALSE(PlayingScenario(game, "First"));
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnCutscenePlay", "OnCutscenePlay_note.OnFired"}));
    game.Frames(15);
    EXPECT_TRUE(invoker->IsStarted());
    EXPECT_TRUE(PlayingScenario(game, "First"));
    invoker->DoStart();
    EXPECT_EQ(invoker->GetCurrentStep(), 0u) << "a second start does nothing";
    EXPECT_EQ(game.Take(), (Heard{"OnScenarioPlay_note.OnFired"}));
}

}  // namespace
}  // namespace cutscenetest
