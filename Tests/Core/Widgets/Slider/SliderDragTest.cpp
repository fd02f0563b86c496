// Drags of slider knobs through the real input stack: the knob follows the
// pointer along its path while dragged (clamped to the track), and once
// released goes to the nearer of the two states around the release point
// (ties to the lower one, a release past the end as 0.99), gliding there
// with the arrival's actions. A drag that starts on the track off the knob
// moves nothing; a knob with "Use Widget Highlighter" glows while dragged.

#include "Core/Source/Input/GestureRecognition.h"
#include "Tests/Core/Widgets/Slider/SliderGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace slidertest {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float>;

class SLDrag : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Menu()); }
    // Near the top of the knob: the move that starts the drag keeps on it.
    vec2 KnobTop(const std::string& slider) {
        const vec2 at = game.Knob(slider)->GetPositionAbsolute();
        return vec2{at.x + kKnobSize / 2, at.y + 2.0f};
    }
    // A press on the knob and the move that starts the drag.
    void TakeHold(const std::string& slider, const vec2& from) {
        game.Low().MouseMove(from, 0);
        game.Low().MouseDown(from, 0, 0);
        game.Frames(1);
        game.Low().MouseMove({from.x, from.y + kDragStartMove}, 0);
        game.Frames(1);
        ASSERT_TRUE(game.Slider(slider)->IsDragging()) << "the knob's drag start reached the slider";
    }
    vec2 KnobInSlider(const std::string& name) {
        const vec2 knob = game.Knob(name)->GetPositionAbsolute();
        return vec2{knob.x - SliderSetup(name).x, knob.y - kSliderTop};
    }
    float Y(float t) { return kSliderTop + t * kSliderHeight; }
    void Settle() { game.Frames(40); }

    SliderGame game;
};

TEST_F(SLDrag, TheKnobFollowsThePointerDownTheTrackAndSnapsToTheNearerState) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    const vec2 from = KnobTop("Straight");
    TakeHold("Straight", from);
    for (float t : {0.1f, 0.3f, 0.45f, 0.6f}) {
        game.Low().MouseMove({from.x, Y(t)}, 0);
        game.Frames(1);
        EXPECT_NEAR(KnobInSlider("Straight").y, t * kSliderHeight, 0.01f) << t;
        EXPECT_EQ(KnobInSlider("Straight").x, 0.0f);
        EXPECT_EQ(slider->GetRemaining(), 0.0f);
    }
    EXPECT_TRUE(Journal().empty());
    game.Low().MouseUp({from.x, Y(0.6f)}, 0, 0);
    game.Frames(1);
    EXPECT_FALSE(slider->IsDragging());
    // 3 x 0.6 = 1.8: states 1 (0.5) and 2 (1); 0.5 is nearer.
    EXPECT_EQ(slider->GetCurrentState(), 1);
    Settle();
    EXPECT_NEAR(KnobInSlider("Straight").y, 0.5f * kSliderHeight, 0.001f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Straight OnSliderValueChanged_1"}));
}

struct SLReleaseCase {
    float t;  // release point on the track
    int32_t state;
};

TEST_F(SLDrag, AReleaseGoesToTheNearerOfTheTwoStatesAroundIt) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    // Three states: 0.25 lies half-way between 0 and 0.5 (the lower wins);
    // at 0.7 both candidates (2 and 3) stand at 1; past the end counts as
    // 0.99; above the top as 0.01.
    const SLReleaseCase cases[] = {{0.25f, 0}, {0.7f, 2}, {1.6f, 2}, {0.3f, 1}, {-0.2f, 0}, {0.8f, 2}, {0.4f, 1}};
    for (const SLReleaseCase& c : cases) {
        SCOPED_TRACE(c.t);
        const vec2 from = KnobTop("Straight");
        game.Drag(from, {{from.x, Y(0.5f * (c.t + slider->GetValue()))}, {from.x, Y(c.t)}});
        EXPECT_EQ(slider->GetCurrentState(), c.state);
        EXPECT_FALSE(slider->IsDragging());
        Settle();
        EXPECT_NEAR(KnobInSlider("Straight").y, slider->GetStateValue(c.state) * kSliderHeight, 0.001f);
    }
}

TEST_F(SLDrag, ADraggedKnobStaysOnTheTrackAndOnItsSineArc) {
    std::shared_ptr<CSlider> slider = game.Slider("Half");
    const vec2 from = KnobTop("Half");
    TakeHold("Half", from);
    const struct {
        float pointer;  // t of the pointer
        float knob;     // t of the knob
    } moves[] = {{0.4f, 0.4f}, {1.6f, 1.0f}, {-0.3f, 0.0f}, {0.55f, 0.55f}};
    for (const auto& move : moves) {
        game.Low().MouseMove({from.x, Y(move.pointer)}, 0);
        game.Frames(1);
        const vec2 at = KnobInSlider("Half");
        EXPECT_NEAR(at.y, move.knob * kSliderHeight, 0.01f) << move.pointer;
        EXPECT_NEAR(at.x, std::sin(kHalfPi * move.knob) * 50.0f, 0.01f) << move.pointer;
    }
    game.Low().MouseUp({from.x, Y(0.55f)}, 0, 0);
    game.Frames(1);
    // Five states: 5 x 0.55 = 2.75 lies between states 2 (0.5) and 3 (0.75).
    EXPECT_EQ(slider->GetCurrentState(), 2);
    Settle();
    EXPECT_NEAR(KnobInSlider("Half").x, 50.0f, 0.001f);
    EXPECT_NEAR(KnobInSlider("Half").y, 200.0f, 0.001f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Half OnSliderValueChanged_1"}));
}

TEST_F(SLDrag, ADragThatStartsOffTheKnobMovesNothing) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    game.Drag({195, 300}, {{195, 350}, {195, 420}});
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->GetCurrentState(), 0);
    Settle();
    EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, 0}));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SLDrag, AKnobWithTheHighlighterGlowsWhileDragged) {
    std::shared_ptr<CSliderElement> lit = game.Knob("Straight");
    std::shared_ptr<CSliderElement> plain = game.Knob("Half");
    ASSERT_TRUE(lit->UsesWidgetHighlighter());
    ASSERT_FALSE(plain->UsesWidgetHighlighter());
    const vec2 from = KnobTop("Straight");
    TakeHold("Straight", from);
    EXPECT_TRUE(lit->HasHighlighter());
    game.Low().MouseUp({from.x, from.y + kDragStartMove}, 0, 0);
    game.Frames(1);
    // It shrinks and ends after its remaining time.
    game.Frames(180);
    EXPECT_FALSE(lit->HasHighlighter());

    const vec2 other = KnobTop("Half");
    game.Drag(other, {{other.x, other.y + 40}});
    EXPECT_FALSE(plain->HasHighlighter());
}

TEST_F(SLDrag, BothClassesExpectTheDragAndTheTap) {
    for (CWidget* widget :
         {static_cast<CWidget*>(game.Slider("Straight").get()), static_cast<CWidget*>(game.Knob("Straight").get())}) {
        std::set<int> kinds;
        widget->GetExpectedGestures(kinds);
        EXPECT_EQ(kinds, (std::set<int>{EGestureType::Tap, EGestureType::Drag}));
    }
}

}  // namespace
}  // namespace slidertest
