// Widget fades on real hierarchies: the speed and the late end of a fade,
// fades from their limit, durations of zero, steps of zero, the blend mode of
// panels and the input state taken for the fade and given back, a fade
// started during another, completion callbacks, and fade handlers that start
// fades themselves.

#include "Core/Source/Objects/WidgetFader.h"
#include "Tests/Core/Objects/WidgetFader/WidgetFadeTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace widgetfadetest {
namespace {

using Lines = std::vector<std::string>;

const Lines kFadeInEnd = {"event OnFadeInFinished", "hook OnFadeInFinished"};
const Lines kFadeOutEnd = {"event OnFadeOutFinished", "hook OnFadeOutFinished"};

class FaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = ZarnelTest::MakeHierarchy("Fades");
        ASSERT_TRUE(map);
        widget = As<CWFWidget>(map->CreateObject("CWFWidget", "Door", nullptr));
        ASSERT_TRUE(widget);
        for (const char* event : {"OnFadeInFinished", "OnFadeOutFinished"})
            ASSERT_TRUE(Listen(*map, widget, event)) << event;
    }
    void TearDown() override { map->Finalize(); }

    float Alpha() const { return widget->GetColor().a; }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWFWidget> widget;
};

TEST_F(FaderTest, FadeInFromHalfRunsAtAQuarterPerSecondAndEndsOneUpdateLate) {
    widget->SetAlpha(0.5f);
    widget->Hide();
    widget->FadeIn(2.0f);
    ASSERT_TRUE(widget->GetFader());
    EXPECT_FLOAT_EQ(widget->GetFader()->GetSpeed(), 0.25f);
    EXPECT_TRUE(widget->IsFading());
    EXPECT_TRUE(widget->IsVisible());  // a fade-in shows the widget at once
    EXPECT_FALSE(widget->IsEnabled());
    for (float expected : {0.625f, 0.75f, 0.875f, 1.0f}) {
        widget->Update(0.5f);
        EXPECT_FLOAT_EQ(Alpha(), expected);
        EXPECT_TRUE(widget->IsFading()) << expected;
    }
    EXPECT_TRUE(Journal().empty());
    // Two seconds are over; the end comes with the next update.
    widget->Update(0.5f);
    EXPECT_FALSE(widget->IsFading());
    EXPECT_EQ(widget->GetFader(), nullptr);
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Journal(), kFadeInEnd);
}

TEST_F(FaderTest, FadeOutFromZeroEndsOnTheFirstStepThatTakesTime) {
    widget->SetAlpha(0.0f);
    widget->FadeOut(1.0f);
    ASSERT_TRUE(widget->GetFader());
    EXPECT_FLOAT_EQ(widget->GetFader()->GetSpeed(), -1.0f);
    widget->Update(0.0f);
    EXPECT_TRUE(widget->IsFading());
    EXPECT_TRUE(widget->IsVisible());
    EXPECT_TRUE(Journal().empty());
    widget->Update(0.016f);
    EXPECT_FALSE(widget->IsFading());
    EXPECT_FALSE(widget->IsVisible());
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_EQ(Journal(), kFadeOutEnd);
}

struct DurationCase {
    float duration;
    bool fadeIn;
};

TEST_F(FaderTest, ShortOrInvalidDurationsCoverTheWholeDistanceInOneStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const DurationCase cases[] = {
        {0.0f, true}, {0.0f, false}, {-3.0f, true}, {0.0001f, false}, {nan, true}, {nan, false},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << (c.fadeIn ? " in" : " out"));
        Journal().clear();
        widget->Show();
        widget->SetAlpha(0.3f);
        c.fadeIn ? widget->FadeIn(c.duration) : widget->FadeOut(c.duration);
        ASSERT_TRUE(widget->GetFader());
        // remaining / 0.0001 s per second
        EXPECT_NEAR(std::fabs(widget->GetFader()->GetSpeed()), (c.fadeIn ? 0.7f : 0.3f) / 0.0001f, 1.0f);
        widget->Update(0.016f);
        EXPECT_FLOAT_EQ(Alpha(), c.fadeIn ? 1.0f : 0.0f);
        EXPECT_TRUE(widget->IsFading());
        widget->Update(0.016f);
        EXPECT_FALSE(widget->IsFading());
        EXPECT_EQ(Journal(), c.fadeIn ? kFadeInEnd : kFadeOutEnd);
    }
}

TEST_F(FaderTest, StepsOfZeroChangeNothingNotEvenTheEndCheck) {
    widget->SetAlpha(0.5f);
    widget->FadeIn(2.0f);
    for (int i = 0; i < 3; ++i) widget->Update(0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(widget->IsFading());
    widget->Update(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // At the limit, a step of zero still does not end the fade.
    widget->Update(0.0f);
    EXPECT_TRUE(widget->IsFading());
    EXPECT_TRUE(Journal().empty());
    widget->Update(0.01f);
    EXPECT_FALSE(widget->IsFading());
}

struct BlendCase {
    uint32_t before;
    uint32_t during;
};

TEST_F(FaderTest, AnOpaquePanelFadesBlendedAndGetsItsModeBack) {
    auto panel = As<CWFPanel>(map->CreateObject("CWFPanel", "Picture", nullptr));
    ASSERT_TRUE(panel);
    const BlendCase cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.before);
        panel->SetAlphaMode(c.before);
        panel->SetAlpha(1.0f);
        panel->FadeOut(0.5f);
        EXPECT_EQ(panel->GetAlphaMode(), c.during);
        panel->Update(0.25f);
        EXPECT_EQ(panel->GetAlphaMode(), c.during);
        panel->Update(0.25f);
        panel->Update(0.25f);
        EXPECT_FALSE(panel->IsFading());
        EXPECT_EQ(panel->GetAlphaMode(), c.before);
        panel->Show();
    }
}

TEST_F(FaderTest, InputIsOffDuringTheFadeAndComesBackAsItWas) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        widget->SetEnabled(enabled);
        widget->SetAlpha(0.0f);
        widget->FadeIn(0.1f);
        EXPECT_FALSE(widget->IsEnabled());
        widget->Update(0.1f);
        EXPECT_FALSE(widget->IsEnabled());
        widget->Update(0.1f);
        ASSERT_FALSE(widget->IsFading());
        EXPECT_EQ(widget->IsEnabled(), enabled);
    }
}

TEST_F(FaderTest, AFadeStartedDuringAnotherFinishesTheOldOneFirst) {
    widget->SetAlpha(1.0f);
    widget->FadeOut(1.0f);
    widget->Update(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    widget->FadeIn(2.0f);
    // The fade-out ended at alpha 0, hidden, with its notifications; the
    // fade-in starts from there and shows the widget again.
    EXPECT_EQ(Journal(), kFadeOutEnd);
    ASSERT_TRUE(widget->IsFading());
    EXPECT_TRUE(widget->GetFader()->IsFadeIn());
    EXPECT_FLOAT_EQ(widget->GetFader()->GetSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(widget->IsVisible());
    // The input state saved by the new fader is the one from before both.
    widget->FinishFade();
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(widget->GetFader(), nullptr);
}

TEST_F(FaderTest, ARunningFadeKeepsTheWidgetBusyAndAFastForwardEndsIt) {
    float remaining = 0.0f;
    EXPECT_FALSE(widget->IsBusy(remaining));
    widget->FadeOut(2.0f);
    widget->Update(0.5f);
    EXPECT_TRUE(widget->IsBusy(remaining));
    widget->FastForward();
    EXPECT_FALSE(widget->IsFading());
    EXPECT_FALSE(widget->IsBusy(remaining));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(widget->IsVisible());
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_EQ(Journal(), kFadeOutEnd);
    // Nothing to finish: a second fast-forward notifies nothing.
    widget->FastForward();
    EXPECT_EQ(Journal(), kFadeOutEnd);
}

TEST_F(FaderTest, CompletionCallbacksRunOnceAfterTheHooksAndAreDroppedWithTheFader) {
    widget->FadeOut(1.0f);
    for (int i = 1; i <= 2; ++i)
        widget->GetFader()->AddCompletionCallback([i] { Journal().push_back("callback " + std::to_string(i)); });
    widget->FinishFade();
    const Lines expected = {"event OnFadeOutFinished", "hook OnFadeOutFinished", "callback 1", "callback 2"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(widget->IsVisible());
    widget->FinishFade();  // nothing runs twice
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    widget->FadeIn(1.0f);
    widget->GetFader()->AddCompletionCallback([] { Journal().push_back("callback"); });
    widget->ReleaseFader();
    EXPECT_EQ(widget->GetFader(), nullptr);
    EXPECT_FALSE(widget->IsFading());
    for (int i = 0; i < 3; ++i) widget->Update(1.0f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(FaderTest, AHandlerThatStartsAFadeAtTheEndGetsARunningFade) {
    widget->m_HookFade.inFromFadeOut = true;
    widget->FadeOut(0.25f);
    widget->Update(0.25f);
    widget->Update(0.25f);  // ends; the hook fades back in
    EXPECT_EQ(Journal(), kFadeOutEnd);
    ASSERT_TRUE(widget->IsFading());
    EXPECT_TRUE(widget->GetFader()->IsFadeIn());
    EXPECT_TRUE(widget->IsVisible());
    EXPECT_FALSE(widget->IsEnabled());
    widget->m_HookFade.inFromFadeOut = false;
    widget->Update(1.0f);
    widget->Update(1.0f);
    EXPECT_FALSE(widget->IsFading());
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(FaderTest, FinishingFollowsHandlersThatKeepFadingButStops) {
    // The two hooks fade back and forth for ever: finishing at once follows
    // the chain a bounded number of times.
    widget->m_HookFade = {true, true, 1.0f};
    widget->FadeOut(1.0f);
    zk::TestSupport::LogCapture log;
    widget->FinishFade();
    const auto warnings = log.Messages('w');
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Fade handlers of Door keep starting fades; the last one is dropped");
    EXPECT_EQ(Journal().size(), 16u * 2u);
    EXPECT_EQ(widget->GetFader(), nullptr);
}

TEST(FaderAlone, AFaderOfAGoneWidgetDoesNothing) {
    std::shared_ptr<CHierarchy> map = ZarnelTest::MakeHierarchy("Gone");
    auto widget = As<CWFWidget>(map->CreateObject("CWFWidget", "Door", nullptr));
    ASSERT_TRUE(widget);
    CWidgetFader fader(widget, 1.0f, false);
    EXPECT_FALSE(widget->IsEnabled());
    map->Finalize();
    map.reset();
    widget.reset();
    Journal().clear();
    fader.Update(0.5f);
    fader.Finish();
    fader.End(false);
    EXPECT_TRUE(fader.IsActive());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace widgetfadetest
