// The save indicator in the played game, run by the project's real save:
// its declaration, the widget hidden at load outside editor hierarchies,
// the minimum visible time, the stop in the first frame after the request,
// the end of the animation cycle a stop waits for, a new save while the
// old one fades out, "WillStop" only from the showing state, and an
// indicator without widget; the events in their order throughout.

#include "Core/Source/GameObjects/SaveIndicator.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/HUD/TsGame.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hudtest {
namespace {

using zk::CSaveIndicator;
using Notes = std::vector<std::string>;

TEST(TsSaveIndicatorClass, TheFiveFieldsAndTheFourEventsInOrderWithTheirDescriptions) {
    const uint32_t dropDown = zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields({{"CSaveIndicator",
                                       {{"Fade In Time", 0, "Time to indicator show up."},
                                        {"Fade Out Time", 0, "Time to hide indicator."},
                                        {"Minimum Visible Time", 0, "Time indicator needs to be visible."},
                                        {"Indicator", 0, "Widget representing indicator."},
                                        {"Animation", 0, "Scenario representing indicator animation."},
                                        {"Events.WillStart", dropDown, "Fired when indicator is about to show."},
                                        {"Events.WasStarted", dropDown, "Fired after indicator was shown."},
                                        {"Events.WillStop", dropDown, "Fired when indicator is about to hide."},
                                        {"Events.WasStopped", dropDown, "Fired after indicator was hidden."}}}},
                                     dropDown | zk::kFieldFlag1);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CSaveIndicator", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CHierarchyObject::GetStaticTypeInfo());
    for (const char* event : {"Events.WillStart", "Events.WasStopped"}) {
        zk::FieldPtr entry = type->FindField(event);
        ASSERT_TRUE(entry) << event;
        EXPECT_EQ(entry->GetCategory(), "Events") << event;
        EXPECT_EQ(entry->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    }
}

class TsSaveIndicator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsAudioOpen());
        ASSERT_TRUE(game.Enter("Room"));
        log.Clear();
    }

    std::shared_ptr<CSaveIndicator> Indicator(const std::string& name) const { return game.In<CSaveIndicator>(name); }
    std::shared_ptr<zk::CWidget> Icon(const std::string& name) const { return game.In<zk::CWidget>(name + "Icon"); }
    // The indicator becomes the project's "Save Indicator" and the game is
    // saved through the project.
    void SaveWith(const std::string& name) {
        std::shared_ptr<CSaveIndicator> indicator = Indicator(name);
        ASSERT_TRUE(indicator);
        ZarnelTest::SetField(*game.project, "Save Indicator", projecttest::IdOf(*indicator));
        Save();
    }
    void Save() { ASSERT_TRUE(game.project->SaveCurrentGame(false)); }
    Notes Heard() const { return projecttest::LogNotes(log); }
    // Frames until the indicator is idle again; how many it took, or -1.
    int StepsUntilIdle(CSaveIndicator& indicator, int most = 200) {
        for (int steps = 0; steps <= most; ++steps) {
            if (indicator.GetState() == CSaveIndicator::kIdle) return steps;
            game.Steps(1);
        }
        return -1;
    }

    TsGame game;
    projecttest::LogCapture log;
};

TEST_F(TsSaveIndicator, AtLoadTheWidgetIsHiddenOutsideEditorHierarchies) {
    for (const char* name : {"Plain", "Timed", "Looped"}) {
        ASSERT_TRUE(Indicator(name)) << name;
        EXPECT_TRUE(Indicator(name)->IsIndicatorInitialized()) << name;
        EXPECT_EQ(Indicator(name)->GetState(), CSaveIndicator::kIdle) << name;
        EXPECT_FALSE(Icon(name)->IsVisibleLocal()) << name;
    }
    std::shared_ptr<zk::CHierarchy> editor = game.LoadRoomAgain(true);
    ASSERT_TRUE(editor);
    auto indicator = projecttest::FindAs<CSaveIndicator>(editor, "Plain");
    auto icon = projecttest::FindAs<zk::CWidget>(editor, "PlainIcon");
    ASSERT_TRUE(indicator && icon);
    EXPECT_TRUE(indicator->IsIndicatorInitialized());
    EXPECT_TRUE(icon->IsVisibleLocal()) << "editor hierarchies keep the widget for editing";
}

TEST_F(TsSaveIndicator, ACreatedIndicatorHasTheDefaultsAndIsInitializedAtOnce) {
    auto made = zk::HierarchyObjectAs<CSaveIndicator>(
        game.Current()->CreateObject(CSaveIndicator::GetStaticTypeInfo(), "Fresh", nullptr));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsIndicatorInitialized());
    EXPECT_EQ(made->GetState(), CSaveIndicator::kIdle);
    for (const char* field : {"Fade In Time", "Fade Out Time"})
        EXPECT_FLOAT_EQ(std::stof(ZarnelTest::FieldText(*made, field)), 0.15f) << field;
    EXPECT_FLOAT_EQ(std::stof(ZarnelTest::FieldText(*made, "Minimum Visible Time")), 0.0f);
    // Without widget the run goes straight through its states.
    made->Start();
    made->RequestStop();
    game.Steps(1);
    EXPECT_EQ(made->GetState(), CSaveIndicator::kIdle);
    EXPECT_TRUE(Heard().empty()) << "no actions listed under its events";
}

// The project file names "Plain"; a save shorter than no minimum stops in
// the first frame after the request, the fade-out then ends the run.
TEST_F(TsSaveIndicator, WithoutMinimumAndAnimationTheFirstFrameAfterTheSaveStartsTheFadeOut) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Plain");
    std::shared_ptr<zk::CWidget> icon = Icon("Plain");
    ASSERT_TRUE(indicator && icon);
    Save();
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested) << "the save asked it to stop";
    EXPECT_TRUE(icon->IsVisibleLocal());
    EXPECT_TRUE(icon->IsFading());
    EXPECT_EQ(Heard(), (Notes{"Plain WillStart"})) << "shown only when the fade-in ends";

    game.Steps(1);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopping);
    ASSERT_TRUE(icon->GetFader());
    EXPECT_FALSE(icon->GetFader()->IsFadeIn());
    const int steps = StepsUntilIdle(*indicator);
    EXPECT_GT(steps, 0) << "the fade-out takes its time";
    EXPECT_FALSE(icon->IsVisibleLocal());
    EXPECT_EQ(indicator->GetVisibleTime(), 0.0f);
    EXPECT_EQ(Heard(), (Notes{"Plain WillStart", "Plain WasStarted", "Plain WasStopped"}));
}

TEST_F(TsSaveIndicator, ASaveShorterThanTheMinimumKeepsTheIndicatorUpForTheWholeMinimum) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Timed");
    std::shared_ptr<zk::CWidget> icon = Icon("Timed");
    ASSERT_TRUE(indicator && icon);
    SaveWith("Timed");
    // 15 frames of 1/16 s: 0.9375 s, still below the minimum of 1 s.
    for (int step = 1; step <= 15; ++step) {
        game.Steps(1);
        ASSERT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested) << step;
        ASSERT_TRUE(icon->IsVisibleLocal()) << step;
    }
    EXPECT_FLOAT_EQ(indicator->GetVisibleTime(), 0.9375f);
    EXPECT_EQ(icon->GetColor().a, 1.0f) << "faded in completely";
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStarted"}));

    game.Steps(1);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopping) << "the minimum has passed";
    EXPECT_GT(StepsUntilIdle(*indicator), 0);
    EXPECT_FALSE(icon->IsVisibleLocal());
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStarted", "Timed WasStopped"}));
}

// A 2 s cycle and a stop request at 2.5 s: the fade-out starts in the frame
// in which the animation time passes 4 s (the end of the second cycle).
TEST_F(TsSaveIndicator, AStopRequestWaitsForTheEndOfTheAnimationCycle) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Looped");
    auto spin = game.In<zk::CScenario>("LoopedSpin");
    ASSERT_TRUE(indicator && spin);
    indicator->Start();
    EXPECT_EQ(indicator->GetAnimationLength(), 2.0f);
    EXPECT_TRUE(spin->IsPlaying());
    EXPECT_TRUE(spin->IsLooped());
    EXPECT_TRUE(spin->IsForward());

    game.Steps(40);  // 2.5 s
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kShowing);
    EXPECT_FLOAT_EQ(indicator->GetAnimationTime(), 0.5f) << "wrapped at the end of the first cycle";
    indicator->RequestStop();
    game.Steps(24);  // 4 s: the second cycle reaches its end without passing it
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested);
    EXPECT_TRUE(spin->IsPlaying());
    game.Steps(1);  // 4.0625 s
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopping);
    EXPECT_GT(StepsUntilIdle(*indicator), 0);
    EXPECT_FALSE(spin->IsPlaying()) << "the finish stops the animation";
    EXPECT_EQ(indicator->GetAnimationLength(), 0.0f);
    EXPECT_EQ(Heard(), (Notes{"Looped WillStart", "Looped WasStarted", "Looped WasStopped"}));
}

TEST_F(TsSaveIndicator, WithoutAStopRequestTheCyclesGoOn) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Looped");
    ASSERT_TRUE(indicator);
    indicator->Start();
    game.Steps(160);  // 10 s, five cycles
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kShowing);
    EXPECT_FLOAT_EQ(indicator->GetVisibleTime(), 10.0f);
    EXPECT_LE(indicator->GetAnimationTime(), 2.0f);
    EXPECT_TRUE(Icon("Looped")->IsVisibleLocal());
    EXPECT_EQ(Heard(), (Notes{"Looped WillStart", "Looped WasStarted"}));
}

// A save while the last one fades out finishes the old run at once and
// starts anew; the end of the old fade does not end the new run.
TEST_F(TsSaveIndicator, ASaveDuringTheFadeOutFinishesTheOldRunAtOnceAndStartsAgain) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Timed");
    std::shared_ptr<zk::CWidget> icon = Icon("Timed");
    ASSERT_TRUE(indicator && icon);
    SaveWith("Timed");
    game.Steps(16);
    ASSERT_EQ(indicator->GetState(), CSaveIndicator::kStopping);
    ASSERT_TRUE(icon->IsFading());

    Save();
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested);
    EXPECT_EQ(indicator->GetVisibleTime(), 0.0f);
    EXPECT_TRUE(icon->IsVisibleLocal());
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStarted", "Timed WasStopped", "Timed WillStart"}));

    for (int step = 1; step <= 15; ++step) {
        game.Steps(1);
        ASSERT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested) << step;
        ASSERT_TRUE(icon->IsVisibleLocal()) << step;
    }
    game.Steps(1);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopping);
    EXPECT_GT(StepsUntilIdle(*indicator), 0);
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStarted", "Timed WasStopped", "Timed WillStart",
                              "Timed WasStarted", "Timed WasStopped"}));
}

// A second save while the first fade-in runs: the first run ends at once
// and only the new run's fade-in reports the indicator shown.
TEST_F(TsSaveIndicator, ASaveBeforeTheFadeInEndedReportsOnlyTheNewRunShown) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Timed");
    std::shared_ptr<zk::CWidget> icon = Icon("Timed");
    ASSERT_TRUE(indicator && icon);
    SaveWith("Timed");
    game.Steps(1);
    ASSERT_TRUE(icon->IsFading());
    Save();
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStopped", "Timed WillStart"}));
    game.Steps(8);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested);
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStopped", "Timed WillStart", "Timed WasStarted"}));
}

TEST_F(TsSaveIndicator, AStartWhileShowingIsIgnored) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Timed");
    ASSERT_TRUE(indicator);
    indicator->Start();
    game.Steps(4);
    indicator->Start();
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kShowing);
    EXPECT_FLOAT_EQ(indicator->GetVisibleTime(), 0.25f) << "the run goes on";
    EXPECT_EQ(Heard(), (Notes{"Timed WillStart", "Timed WasStarted"}));
}

// "WillStop" fires only when Stop finds the indicator showing.
TEST_F(TsSaveIndicator, WillStopFiresOnlyFromTheShowingState) {
    struct Row {
        const char* name;
        int32_t before;  // the state Stop finds
        bool immediately;
        Notes heard;  // after the start's notes
    };
    const Row rows[] = {
        {"showing, fading", CSaveIndicator::kShowing, false, {"Timed WillStop", "Timed WasStopped"}},
        {"showing, at once", CSaveIndicator::kShowing, true, {"Timed WillStop", "Timed WasStopped"}},
        {"stop requested", CSaveIndicator::kStopRequested, false, {"Timed WasStopped"}},
        {"stopping", CSaveIndicator::kStopping, true, {"Timed WasStopped"}},
    };
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Timed");
    ASSERT_TRUE(indicator);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        indicator->Start();
        game.Steps(4);
        if (row.before != CSaveIndicator::kShowing) indicator->RequestStop();
        if (row.before == CSaveIndicator::kStopping) indicator->Stop(false);
        ASSERT_EQ(indicator->GetState(), row.before);
        log.Clear();
        indicator->Stop(row.immediately);
        EXPECT_GT(StepsUntilIdle(*indicator), -1);
        EXPECT_EQ(Heard(), row.heard);
        log.Clear();
    }
    indicator->Stop(false);
    indicator->RequestStop();
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kIdle) << "idle stays idle";
    game.Steps(2);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TsSaveIndicator, WithoutWidgetTheStatesRunAndTheStopFinishesAtOnce) {
    std::shared_ptr<CSaveIndicator> indicator = Indicator("Bare");
    ASSERT_TRUE(indicator);
    SaveWith("Bare");
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kStopRequested);
    EXPECT_EQ(indicator->GetAnimationLength(), 0.0f);
    EXPECT_EQ(Heard(), (Notes{"Bare WillStart"})) << "nothing was shown";
    game.Steps(1);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kIdle) << "no fade to wait for";
    EXPECT_EQ(Heard(), (Notes{"Bare WillStart", "Bare WasStopped"}));

    indicator->Start();
    log.Clear();
    indicator->Stop(false);
    EXPECT_EQ(indicator->GetState(), CSaveIndicator::kIdle);
    EXPECT_EQ(Heard(), (Notes{"Bare WillStop", "Bare WasStopped"}));
}

}  // namespace
}  // namespace hudtest
