// Clicks on sliders of the menu through the real input stack and by the
// click hook: the click picks the state of its band, the knob glides there
// at "Slider speed" along a straight line, half a sine arc or a whole sine
// wave (drawn where the null renderer's image of the knob says), and on
// arrival the "OnSliderValueChanged" actions run and "Set sound" plays once
// on SDL's audio device. Clicks during a glide are ignored; a "Current
// state" set from outside jumps the knob without event or sound.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Core/Widgets/Slider/SliderGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace slidertest {
namespace {

using zk::TestSupport::LogCapture;

// The sound manager's line for each instance it starts (with its volumes).
const std::string kPlayedSlide = "Playing sound 'slide.snd'";
size_t Played(const LogCapture& log) {
    size_t count = 0;
    for (const auto& entry : log.Entries()) count += entry.message.rfind(kPlayedSlide, 0) == 0;
    return count;
}
constexpr float kPi = std::numbers::pi_v<float>;

class SLMotion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.IsAudioOpen());
        sounds = CSoundManager::GetInstance();
        ASSERT_TRUE(sounds);
        sounds->SetDebugLog(true);
    }
    void TearDown() override {
        if (sounds) sounds->SetDebugLog(false);
    }
    // Where the knob's top-left corner stands, relative to its slider.
    vec2 KnobInSlider(const std::string& name) {
        const vec2 knob = game.Knob(name)->GetPositionAbsolute();
        return vec2{knob.x - SliderSetup(name).x, knob.y - kSliderTop};
    }
    // Frames until the slider's glide is over (at most two seconds).
    int FramesToArrival(const std::string& name) {
        int frames = 0;
        while (game.Slider(name)->IsGliding() && frames < 120) {
            game.Frames(1);
            ++frames;
        }
        return frames;
    }

    SliderGame game;
    std::shared_ptr<CSoundManager> sounds;
};

TEST_F(SLMotion, AClickGlidesTheKnobAtConstantSpeedAndTheArrivalActsOnce) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    ASSERT_TRUE(slider && slider->GetKnob());
    EXPECT_EQ(game.DrawnKnob("Straight"), (vec2{100, 100})) << "the knob rests on state 0";
    LogCapture log;
    game.Click(SliderPoint(SliderSetup("Straight"), 0.7f));
    EXPECT_EQ(slider->GetCurrentState(), 2) << "floor(3 x 0.7)";
    EXPECT_EQ(slider->GetSettledState(), 2);
    // The click's frame took the first step already: 1.8 units a second
    // over 400 pixels is 12 pixels a frame.
    const float perFrame = kSliderSpeed * kFrame * kSliderHeight;
    EXPECT_NEAR(KnobInSlider("Straight").y, perFrame, 0.01f);
    for (int frame = 2; frame <= 33; ++frame) {
        const float before = KnobInSlider("Straight").y;
        game.Frames(1);
        EXPECT_NEAR(KnobInSlider("Straight").y - before, perFrame, 0.01f) << "frame " << frame;
        EXPECT_EQ(KnobInSlider("Straight").x, 0.0f);
    }
    EXPECT_TRUE(Journal().empty()) << "not there yet";
    EXPECT_EQ(Played(log), 0u);
    game.Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Straight OnSliderValueChanged_1"}));
    EXPECT_EQ(Played(log), 1u);
    EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, kSliderHeight})) << "the last step ends on the state";
    EXPECT_EQ(slider->GetRemaining(), 0.0f);
    EXPECT_FALSE(slider->IsGliding());
    game.Frames(30);
    EXPECT_EQ(Journal().size(), 1u) << "one arrival per glide";
    EXPECT_EQ(Played(log), 1u);
    EXPECT_EQ(game.DrawnKnob("Straight"), (vec2{100, 500})) << "the drawn image follows the knob";
}

TEST_F(SLMotion, ClicksDuringAGlideAreIgnored) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    game.Click(SliderPoint(SliderSetup("Straight"), 0.9f));
    game.Frames(5);
    const float remaining = slider->GetRemaining();
    game.Click(SliderPoint(SliderSetup("Straight"), 0.1f));
    EXPECT_EQ(slider->GetCurrentState(), 2);
    EXPECT_NEAR(slider->GetRemaining(), remaining + kSliderSpeed * kFrame, 1e-5f) << "the glide went on";
    FramesToArrival("Straight");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Straight OnSliderValueChanged_1"}));
}

struct SLClickCase {
    float t;
    int32_t state;
};

TEST_F(SLMotion, TheClickPicksTheStateOfItsBand) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    // Three states at values 0, 0.5 and 1; each case starts where the last
    // one left the knob.
    const SLClickCase cases[] = {{0.7f, 2},  {0.2f, 0}, {0.5f, 1},  {1.0f, 2}, {0.34f, 1},
                                 {-0.5f, 0}, {1.3f, 2}, {0.66f, 1}, {0.0f, 0}};
    int arrivals = 0;
    for (const SLClickCase& c : cases) {
        SCOPED_TRACE(c.t);
        const int32_t before = slider->GetSettledState();
        slider->MouseClick(0, SliderPoint(SliderSetup("Straight"), c.t));
        EXPECT_EQ(slider->GetCurrentState(), c.state);
        EXPECT_FLOAT_EQ(slider->GetRemaining(), slider->GetStateValue(before) - slider->GetStateValue(c.state));
        if (slider->IsGliding()) ++arrivals;
        FramesToArrival("Straight");
        game.Frames(1);
        EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, slider->GetStateValue(c.state) * kSliderHeight}));
    }
    EXPECT_EQ(Journal().size(), size_t(arrivals));
}

TEST_F(SLMotion, TheKnobFollowsHalfASineArcAndAWholeSineWave) {
    struct PathCase {
        const char* slider;
        float t;
        int32_t state;
        float waves;  // sine periods over the track
        float radius;
    };
    const PathCase cases[] = {{"Half", 0.55f, 2, 0.5f, 50.0f}, {"Wave", 0.3f, 1, 1.0f, 30.0f}};
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.slider);
        game.Click(SliderPoint(SliderSetup(c.slider), c.t));
        ASSERT_EQ(game.Slider(c.slider)->GetCurrentState(), c.state);
        for (int frame = 0; frame < 40 && game.Slider(c.slider)->IsGliding(); ++frame) {
            const vec2 at = KnobInSlider(c.slider);
            const float value = at.y / kSliderHeight;
            EXPECT_NEAR(at.x, std::sin(2.0f * kPi * c.waves * value) * c.radius, 0.01f) << "frame " << frame;
            game.Frames(1);
        }
        ASSERT_FALSE(game.Slider(c.slider)->IsGliding());
        const float value = game.Slider(c.slider)->GetStateValue(c.state);
        const vec2 end = KnobInSlider(c.slider);
        EXPECT_NEAR(end.x, std::sin(2.0f * kPi * c.waves * value) * c.radius, 0.001f);
        EXPECT_NEAR(end.y, value * kSliderHeight, 0.001f);
        const vec2 drawn = game.DrawnKnob(c.slider);
        EXPECT_NEAR(drawn.x, SliderSetup(c.slider).x + end.x, 0.001f);
        EXPECT_NEAR(drawn.y, kSliderTop + end.y, 0.001f);
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Half OnSliderValueChanged_1", "Wave OnSliderValueChanged_1"}));
}

TEST_F(SLMotion, TheKnobOfHalfStartsOnItsLoadedState) {
    std::shared_ptr<CSlider> half = game.Slider("Half");
    EXPECT_EQ(half->GetCurrentState(), 1);
    EXPECT_EQ(half->GetSettledState(), 1);
    const vec2 at = KnobInSlider("Half");
    EXPECT_NEAR(at.x, std::sin(kPi * 0.25f) * 50.0f, 0.001f);
    EXPECT_NEAR(at.y, 100.0f, 0.001f);
}

TEST_F(SLMotion, AnUnknownPathKeepsTheKnobAtTheSlidersOrigin) {
    LogCapture log;
    game.Click(SliderPoint(SliderSetup("Odd"), 0.8f));
    EXPECT_EQ(game.Slider("Odd")->GetCurrentState(), 2);
    for (int frame = 0; frame < 40; ++frame) {
        game.Frames(1);
        EXPECT_EQ(KnobInSlider("Odd"), (vec2{0, 0}));
    }
    // The glide runs in values all the same, and arrives.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Odd OnSliderValueChanged_1"}));
    EXPECT_EQ(Played(log), 1u);
}

TEST_F(SLMotion, ASliderOfOneStateNeverMovesItsKnob) {
    std::shared_ptr<CSlider> single = game.Slider("Single");
    game.Click(SliderPoint(SliderSetup("Single"), 0.8f));
    game.Frames(40);
    EXPECT_EQ(KnobInSlider("Single"), (vec2{0, 0}));
    EXPECT_EQ(single->GetCurrentState(), 0);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SLMotion, AStateSetFromOutsideJumpsWithoutEventOrSound) {
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    LogCapture log;
    slider->SetCurrentState(2);
    EXPECT_TRUE(slider->NeedsUpdate());
    game.Frames(1);
    EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, kSliderHeight}));
    EXPECT_EQ(slider->GetSettledState(), 2);
    // The same during a glide: the glide is over with the jump.
    game.Click(SliderPoint(SliderSetup("Straight"), 0.1f));
    game.Frames(3);
    slider->SetCurrentState(1);
    game.Frames(1);
    EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, kSliderHeight / 2}));
    EXPECT_FALSE(slider->IsGliding());
    game.Frames(40);
    EXPECT_EQ(KnobInSlider("Straight"), (vec2{0, kSliderHeight / 2}));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Played(log), 0u);
    // And the slider takes clicks again.
    game.Click(SliderPoint(SliderSetup("Straight"), 0.1f));
    EXPECT_EQ(slider->GetCurrentState(), 0);
}

}  // namespace
}  // namespace slidertest
