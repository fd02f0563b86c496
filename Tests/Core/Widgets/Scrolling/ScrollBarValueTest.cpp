// The scroll bar's value under the player's hand, through the real input
// stack: drags of the slider mapped to the value in the three snap modes,
// clicks on the arrows and the track (the boundaries at A1 and L - A2), the
// animated glide to the grid, the gamepad's slides with their delayed sound,
// the value label, and settings the mapping cannot divide by.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace scrolltest {
namespace {

// The bar stands at (100, 50), 20 wide and 200 long: arrows and slider of
// 17 leave a travel of 149, and the slider's middle runs from 25.5 to 174.5.
constexpr float kBarX = 100.0f;
constexpr float kBarY = 50.0f;
constexpr float kBarLength = 200.0f;
constexpr float kBarTravel = 149.0f;
constexpr float kSliderMiddleStart = 25.5f;

struct SWSetting {
    const char* field;
    std::string text;
};

class SWBar : public ScrollWorld {
protected:
    // A map holding the bar "Bar" and its value label "Label", with the
    // settings, written and loaded from the twin.
    std::shared_ptr<CScrollBar> LoadBar(const std::vector<SWSetting>& settings, float length = kBarLength) {
        std::shared_ptr<CHierarchy> built = NewMap("Bars");
        HierarchyObjectPtr bar = Add(*built, "CScrollBar", "Bar", nullptr, {kBarX, kBarY}, 20.0f, length);
        HierarchyObjectPtr label = Add(*built, "CDynamicLabel", "Label", nullptr, {300, 50}, 80, 20);
        auto* barObject = CHierarchyObject::From(bar);
        for (const SWSetting& s : settings) SetField(*barObject, s.field, s.text);
        Link(*barObject, "Value label", label);
        map = WriteAndLoad(built, "bars.morlmap");
        feed.Frame(map);
        std::shared_ptr<CScrollBar> loaded = Find<CScrollBar>(map, "Bar");
        if (loaded) ears.Listen(loaded, {"On change value", "ValueSteady"});
        return loaded;
    }
    // A point on the bar's axis, at this distance from its start.
    static vec2 At(float along) { return vec2{kBarX + 10.0f, kBarY + along}; }
    // The slider's middle for a fraction of the travel.
    static float SliderMiddle(float fraction) { return kSliderMiddleStart + fraction * kBarTravel; }
    // Press, moves of at most 10 units, release.
    void Drag(float from, float to) {
        feed.Mouse(map, PointerBegan, At(from));
        const int moves = int(std::ceil(std::fabs(to - from) / 10.0f));
        for (int i = 1; i <= moves; ++i) feed.Mouse(map, PointerMoved, At(from + (to - from) * float(i) / moves));
        feed.Mouse(map, PointerEnded, At(to));
    }
    size_t Heard(const std::string& what) const {
        size_t count = 0;
        for (const std::string& heard : ears.Heard()) count += heard == what;
        return count;
    }
    std::string LabelCaption() const {
        std::shared_ptr<CDynamicLabel> label = Find<CDynamicLabel>(map, "Label");
        return label ? label->GetCaption() : "(no label)";
    }

    PointerFeed feed;
    std::shared_ptr<CHierarchy> map;
    projecttest::TriggerLog ears;
};

struct SWDragCase {
    float minimum, maximum, step;
    int snap;
    float start;
    float fraction;  // of the travel, where the drag ends
    float expected;
};

TEST_F(SWBar, ADragOfTheSliderMapsThePointerToTheValue) {
    const SWDragCase cases[] = {
        // Min 2, Max 4, unsnapped: the middle of the travel is 3.
        {2.0f, 4.0f, 0.1f, CScrollBar::kSnapNone, 2.0f, 0.5f, 3.0f},
        // Step 0.25 at once: 0.3 of the travel gives 0.25, 0.4 gives 0.5
        // (truncation after adding a half).
        {0.0f, 1.0f, 0.25f, CScrollBar::kSnapInstant, 0.0f, 0.3f, 0.25f},
        {0.0f, 1.0f, 0.25f, CScrollBar::kSnapInstant, 0.0f, 0.4f, 0.5f},
        // Past either end the pointer is clamped to the travel.
        {0.0f, 1.0f, 0.1f, CScrollBar::kSnapNone, 0.0f, 1.3f, 1.0f},
        {0.0f, 1.0f, 0.1f, CScrollBar::kSnapNone, 0.5f, -0.4f, 0.0f},
    };
    for (const SWDragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "snap " << c.snap << " to " << c.fraction << " of [" << c.minimum << ", "
                                        << c.maximum << "]");
        std::shared_ptr<CScrollBar> bar = LoadBar({{"Min Value", std::to_string(c.minimum)},
                                                   {"Max Value", std::to_string(c.maximum)},
                                                   {"Step", std::to_string(c.step)},
                                                   {"Snap Type", std::to_string(c.snap)},
                                                   {"Value", std::to_string(c.start)}});
        ASSERT_TRUE(bar);
        ears.Clear();
        const float startFraction = (c.start - c.minimum) / (c.maximum - c.minimum);
        Drag(SliderMiddle(startFraction), SliderMiddle(c.fraction));
        EXPECT_FALSE(bar->IsDragging());
        EXPECT_NEAR(bar->GetValue(), c.expected, 1e-5f);
        EXPECT_EQ(Heard("Bar.ValueSteady"), 1u);
        EXPECT_GE(Heard("Bar.On change value"), 1u);
        EXPECT_EQ(LabelCaption(), FloatToString(bar->GetValue()));
    }
}

TEST_F(SWBar, ADragThatDoesNotStartOnTheSliderLeavesTheValueUnlessTheBarIgnoresTheSlider) {
    for (bool ignoreSlider : {false, true}) {
        SCOPED_TRACE(ignoreSlider ? "ignoring the slider" : "on the slider only");
        std::shared_ptr<CScrollBar> bar = LoadBar({{"Ignore slider on drag", ignoreSlider ? "1" : "0"}});
        ASSERT_TRUE(bar);
        ears.Clear();
        // The slider covers [17, 34]; the drag starts at 120.
        Drag(120.0f, SliderMiddle(0.5f));
        EXPECT_FLOAT_EQ(bar->GetValue(), ignoreSlider ? 0.5f : 0.0f);
        EXPECT_EQ(Heard("Bar.ValueSteady"), ignoreSlider ? 1u : 0u) << "a drag that never took the slider ends quietly";
    }
}

TEST_F(SWBar, TheAnimatedSnapFollowsThePointerThenGlidesToTheGridWithTheInputBlocked) {
    struct {
        float fraction, target;
    } glides[] = {{0.4f, 0.5f}, {0.3f, 0.25f}};
    for (const auto& g : glides) {
        SCOPED_TRACE(testing::Message() << "to " << g.fraction);
        std::shared_ptr<CScrollBar> bar =
            LoadBar({{"Step", "0.25"}, {"Snap Type", "2"}, {"Slider Animation Speed", "1"}});
        ASSERT_TRUE(bar);
        feed.Mouse(map, PointerBegan, At(SliderMiddle(0.0f)));
        for (int i = 1; i <= 10; ++i) feed.Mouse(map, PointerMoved, At(SliderMiddle(g.fraction * float(i) / 10.0f)));
        // While dragging the slider follows the pointer; the grid waits.
        EXPECT_NEAR(bar->GetValue(), g.fraction, 1e-5f);
        EXPECT_FLOAT_EQ(bar->GetTargetValue(), g.target);
        feed.Mouse(map, PointerEnded, At(SliderMiddle(g.fraction)));
        EXPECT_TRUE(bar->IsAnimating());
        EXPECT_TRUE(bar->IsNoInput()) << "the player cannot interfere with the glide";
        float remaining = 0.0f;
        EXPECT_TRUE(bar->IsBusy(remaining));
        // One frame moves speed x "Max Value" x dt = 0.02 toward the target.
        float previous = bar->GetValue();
        int frames = 0;
        while (bar->IsAnimating() && frames < 100) {
            map->Update(0.02f);
            ++frames;
            const float distance = std::fabs(g.target - bar->GetValue());
            if (bar->IsAnimating()) {
                EXPECT_NEAR(std::fabs(bar->GetValue() - previous), 0.02f, 1e-5f) << frames;
                EXPECT_GT(distance, 0.02f - 1e-6f) << "it stops in the frame the rest fits in one step";
            }
            previous = bar->GetValue();
        }
        EXPECT_EQ(bar->GetValue(), g.target) << "exactly on the grid";
        EXPECT_LE(frames, 5) << "0.1 or 0.05 at 0.02 a frame";
        EXPECT_FALSE(bar->IsNoInput()) << "the input comes back";
        EXPECT_FALSE(bar->IsBusy(remaining));
    }
}

struct SWClickCase {
    float along;  // from the bar's start
    float start;
    float expected;
};

TEST_F(SWBar, ClicksOnTheArrowsStepAndClicksOnTheTrackJump) {
    const SWClickCase cases[] = {
        // Exactly on the boundary A1 = 17: the first arrow steps down.
        {17.0f, 0.5f, 0.4f},
        // Exactly on L - A2 = 183: the second arrow steps up.
        {183.0f, 0.5f, 0.6f},
        // Just inside the track: the value the point maps to.
        {18.0f, 0.5f, 0.0f},
        {182.0f, 0.5f, 1.0f},
        {SliderMiddle(0.75f), 0.5f, 0.75f},
        // An arrow stops at its bound.
        {5.0f, 0.05f, 0.0f},
        {195.0f, 0.95f, 1.0f},
    };
    for (const SWClickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.along << " from " << c.start);
        std::shared_ptr<CScrollBar> bar = LoadBar({{"Value", std::to_string(c.start)}});
        ASSERT_TRUE(bar);
        ears.Clear();
        feed.Click(map, At(c.along));
        EXPECT_NEAR(bar->GetValue(), c.expected, 1e-5f);
        EXPECT_EQ(Heard("Bar.ValueSteady"), 1u);
        EXPECT_EQ(LabelCaption(), FloatToString(bar->GetValue()));
    }
}

TEST_F(SWBar, AnAnimatedArrowClickGlidesOneStep) {
    std::shared_ptr<CScrollBar> bar = LoadBar({{"Value", "0.5"}, {"Snap Type", "2"}});
    ASSERT_TRUE(bar);
    feed.Click(map, At(190.0f));
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(bar->GetTargetValue(), 0.6f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f) << "the value only glides";
    EXPECT_TRUE(bar->IsNoInput());
    Frames(*map, 20, 0.02f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.6f);
    EXPECT_FALSE(bar->IsNoInput());
}

struct SWSlideCase {
    int32_t action;
    float start;
    float expected;
    bool sound;
};

TEST_F(SWBar, GamepadSlidesStepTheValueAndScheduleTheSoundOnlyOnAChange) {
    const SWSlideCase cases[] = {
        {5, 0.5f, 0.6f, true},   // SlideRight
        {4, 0.5f, 0.4f, true},   // SlideLeft
        {4, 0.0f, 0.0f, false},  // at "Min Value": unchanged, no sound
        {5, 1.0f, 1.0f, false},  // at "Max Value"
    };
    for (const SWSlideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " from " << c.start);
        std::shared_ptr<CScrollBar> bar = LoadBar({{"Value", std::to_string(c.start)}, {"Sound on drag end", "Slide"}});
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->OnGamepadAction(c.action));
        EXPECT_NEAR(bar->GetValue(), c.expected, 1e-5f);
        EXPECT_EQ(bar->IsSoundPending(), c.sound);
        if (!c.sound) continue;
        EXPECT_FLOAT_EQ(bar->GetSoundCountdown(), 0.3f);
        map->Update(0.2f);
        EXPECT_TRUE(bar->IsSoundPending()) << "the sound waits 0.3 s";
        map->Update(0.11f);
        EXPECT_FALSE(bar->IsSoundPending());
    }
    // An animated bar changes its value only later: no sound.
    std::shared_ptr<CScrollBar> gliding = LoadBar({{"Value", "0.5"}, {"Snap Type", "2"}});
    ASSERT_TRUE(gliding);
    EXPECT_TRUE(gliding->OnGamepadAction(5));
    EXPECT_FALSE(gliding->IsSoundPending());
    EXPECT_TRUE(gliding->IsAnimating());
}

TEST_F(SWBar, TheOperationsSetTheFieldsAndFastForwardEndsAGlide) {
    std::shared_ptr<CScrollBar> bar = LoadBar({});
    ASSERT_TRUE(bar);
    ears.Clear();
    bar->SetRange(10.0f, 20.0f);
    bar->SetStep(2.0f);
    EXPECT_EQ(FieldText(*bar, "Min Value").substr(0, 2), "10");
    EXPECT_EQ(bar->GetMaxValue(), 20.0f);
    EXPECT_EQ(bar->GetStep(), 2.0f);
    bar->SetValue(15.0f);
    EXPECT_EQ(bar->GetValue(), 15.0f);
    EXPECT_EQ(Heard("Bar.On change value"), 1u);
    EXPECT_EQ(LabelCaption(), "15");
    bar->SetValue(15.0f);
    EXPECT_EQ(Heard("Bar.On change value"), 1u) << "an equal value reports nothing";
    // Fast-forwarding a bar that does not glide changes nothing.
    bar->FastForward();
    EXPECT_EQ(bar->GetValue(), 15.0f);
    // Turned on by code (no report), a glide set by SetValue ends at once
    // when fast-forwarded.
    bar->SetSnapType(CScrollBar::kSnapAnimated);
    EXPECT_EQ(FieldText(*bar, "Snap Type"), "2");
    bar->SetValue(12.0f);
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_FALSE(bar->IsNoInput()) << "SetValue does not block the input";
    bar->FastForward();
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(bar->GetValue(), 12.0f);
    EXPECT_EQ(LabelCaption(), "12");
    EXPECT_FALSE(bar->IsLayoutDirty());
}

TEST_F(SWBar, TheDragEndSoundPlaysByNameAfterDragsClicksAndDelayedSlides) {
    ground.folder.Write("slide.wav", audiotest::SquareWave(0.1f, 50, 12000));
    ground.folder.Write("slide.snd", "<Sound><CSample><CSampleFile FileName=\"slide.wav\"/></CSample></Sound>");
    ground.files->Rescan(nullptr);
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    const bool made = !sounds;
    if (made) sounds = CSoundManager::CreateInstance(CMorl::Instance()->Link());
    ASSERT_TRUE(sounds);
    sounds->SetDebugLog(true);
    std::shared_ptr<CScrollBar> bar = LoadBar({{"Sound on drag end", "slide.snd"}, {"Value", "0.5"}});
    ASSERT_TRUE(bar);
    TestSupport::LogCapture log;
    auto played = [&] {
        size_t count = 0;
        for (const std::string& message : log.Messages('m'))
            count += message.rfind("Playing sound 'slide.snd'", 0) == 0;
        return count;
    };
    Drag(SliderMiddle(0.5f), SliderMiddle(0.7f));
    EXPECT_EQ(played(), 1u) << "the drag's end";
    feed.Click(map, At(5.0f));
    EXPECT_EQ(played(), 2u) << "a click";
    EXPECT_TRUE(bar->OnGamepadAction(5));
    map->Update(0.2f);
    EXPECT_EQ(played(), 2u) << "a slide waits";
    map->Update(0.11f);
    EXPECT_EQ(played(), 3u);
    sounds->SetDebugLog(false);
    if (made) CSoundManager::DestroyInstance();
}

struct SWBadCase {
    const char* what;
    std::vector<SWSetting> settings;
    float length;
};

bool AllFinite(const matrix4& m) {
    for (float v : m.m)
        if (!std::isfinite(v)) return false;
    return true;
}

TEST_F(SWBar, SettingsTheMappingCannotDivideByLeaveTheValueWithOneWarning) {
    const SWBadCase cases[] = {
        {"Max Value = Min Value", {{"Min Value", "0.5"}, {"Max Value", "0.5"}, {"Value", "0.5"}}, kBarLength},
        {"Step 0", {{"Step", "0"}, {"Snap Type", "1"}, {"Value", "0.5"}}, kBarLength},
        {"no travel", {{"Value", "0.5"}}, 40.0f},
    };
    for (const SWBadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<CScrollBar> bar = LoadBar(c.settings, c.length);
        ASSERT_TRUE(bar);
        TestSupport::LogCapture log;
        const float middle = c.length * 0.5f;
        // Clicks on the track and drags from anywhere reach the mapping.
        SetField(*bar, "Ignore slider on drag", "1");
        feed.Click(map, At(middle));
        Drag(middle - 5.0f, middle + 5.0f);
        feed.Click(map, At(middle + 3.0f));
        map->Update(0.02f);
        EXPECT_EQ(bar->GetValue(), 0.5f) << "unchanged";
        for (size_t i = 0; i < CScrollBar::kImageCount; ++i) {
            const auto& image = bar->GetImage(static_cast<CScrollBar::EImage>(i));
            ASSERT_TRUE(image) << i;
            EXPECT_TRUE(AllFinite(*image->GetTransform())) << i;
            EXPECT_TRUE(std::isfinite(image->GetWidth()) && std::isfinite(image->GetHeight())) << i;
        }
        const std::string warning = "Scroll bar " + bar->GetPath() + " ignores the pointer";
        size_t warnings = 0;
        for (const std::string& message : log.Messages('w')) warnings += message.rfind(warning, 0) == 0;
        EXPECT_EQ(warnings, 1u) << "one warning per bar";
    }
}

TEST_F(SWBar, TheExactWarningNamesTheSettings) {
    std::shared_ptr<CScrollBar> bar = LoadBar({{"Min Value", "1"}, {"Max Value", "1"}, {"Step", "0"}});
    ASSERT_TRUE(bar);
    TestSupport::LogCapture log;
    bar->SetValueFromPosition(At(100.0f));
    bar->SetValueFromPosition(At(120.0f));
    EXPECT_EQ(log.Messages('w'), (std::vector<std::string>{"Scroll bar " + bar->GetPath() +
                                                           " ignores the pointer: Min Value 1, Max Value 1, Step 0, "
                                                           "travel 149"}));
}

}  // namespace
}  // namespace scrolltest
