// What the slider and its knob declare to the reflection system (fields in
// order with flags, descriptions and defaults; functions and triggers with
// their values), the path and state tables, and the bad input: a slider of
// height 0 ignores the pointer with one warning and never divides.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Core/Widgets/Slider/SliderGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace slidertest {
namespace {

using zk::TestSupport::LogCapture;

struct SLFieldRow {
    const char* fullName;
    uint32_t flags;  // bits that must be set
    const char* description;
    const char* defaultText;  // null: not compared
};

void ExpectSliderFields(CRttiClass& fresh, const ClassTypeInfoPtr& type, const std::vector<SLFieldRow>& rows) {
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size()) << type->GetName();
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        EXPECT_EQ(own[i]->GetCategory(), "");
        EXPECT_EQ(own[i]->GetFlags() & rows[i].flags, rows[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description);
        std::string text;
        if (rows[i].defaultText && own[i]->ToString(&fresh, text)) EXPECT_EQ(text, rows[i].defaultText);
    }
}

const uint32_t kSliderEventFlags = kFieldDropDown | kFieldNotStored;

TEST(SLDeclaration, TheSliderDeclaresItsFieldsAndFourDragFunctions) {
    CSlider fresh;
    ExpectSliderFields(
        fresh, CSlider::GetStaticTypeInfo(),
        {{"Current state", 0, "This property specifies the current position of the slider.", "0"},
         {"Slider type", kFieldNamedValues, "", "0"},
         {"States count", 0, "This property specifies the number of states in the slider.", "3"},
         {"Set sound", 0, "The sound to be played when the slider is set.", ""},
         {"Slider radius", 0, "This property specifies the radius of the slider, when moving sinuously.", "1"},
         {"Slider speed", 0, "This property specifies the sliding speed.", "1.2"},
         {"Slider panel", 0, "", nullptr},
         {"Events.OnSliderValueChanged", kSliderEventFlags, "", nullptr}});
    const auto& own = CSlider::GetStaticTypeInfo()->GetOwnFields();
    EXPECT_EQ(own[1]->GetDropDownProvider(), nullptr) << "named values, empty provider";
    EXPECT_TRUE(own[7]->GetDropDownProvider()) << "the action-class list";
    EXPECT_TRUE(fresh.GetKnob() == nullptr);
    const auto& functions = CSlider::GetStaticTypeInfo()->GetOwnFunctions();
    ASSERT_EQ(functions.size(), 4u);
    const char* const names[] = {"DoDragStart", "DoDragUpdate", "DoDragEnd", "DoDragCancel"};
    for (size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(functions[i]->GetName(), names[i]);
        EXPECT_EQ(functions[i]->GetFlags(), 0u) << names[i];
        EXPECT_EQ(functions[i]->GetFunctionType(), GetSignatureOf<void (*)(SDragGestureEventInfo*)>()) << names[i];
    }
    EXPECT_TRUE(CSlider::GetStaticTypeInfo()->GetOwnTriggers().empty());
    EXPECT_EQ(CSlider::GetStaticTypeInfo()->GetBaseClass(), CPanel::GetStaticTypeInfo());
}

TEST(SLDeclaration, TheKnobDeclaresItsHighlighterFlagFourDragEventsAndTwoFunctions) {
    CSliderElement fresh;
    ExpectSliderFields(
        fresh, CSliderElement::GetStaticTypeInfo(),
        {{"Use Widget Highlighter", 0, "Set this if you want this element to be highlighted during dragging", "0"}});
    const auto& triggers = CSliderElement::GetStaticTypeInfo()->GetOwnTriggers();
    const char* const events[] = {"OnSliderDragStart", "OnSliderDragUpdate", "OnSliderDragEnd", "OnSliderDragCancel"};
    ASSERT_EQ(triggers.size(), 4u);
    for (size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_EQ(triggers[i]->GetName(), events[i]);
        EXPECT_EQ(triggers[i]->GetFunctionType(), GetSignatureOf<void (*)(SDragGestureEventInfo*)>()) << events[i];
    }
    const auto& functions = CSliderElement::GetStaticTypeInfo()->GetOwnFunctions();
    ASSERT_EQ(functions.size(), 2u);
    EXPECT_EQ(functions[0]->GetName(), "StartHighlight");
    EXPECT_EQ(functions[1]->GetName(), "EndHighlight");
    for (const auto& function : functions) {
        EXPECT_EQ(function->GetFlags(), 0u);
        EXPECT_EQ(function->GetFunctionType(), GetSignatureOf<void (*)()>());
    }
    EXPECT_EQ(CSliderElement::GetStaticTypeInfo()->GetBaseClass(), CPanel::GetStaticTypeInfo());
}

TEST(SLDeclaration, StateValuesAndKnobOffsetsFollowTheirTables) {
    SliderGame game;
    ASSERT_TRUE(game.Menu());
    std::shared_ptr<CSlider> three = game.Slider("Straight");
    const std::pair<int32_t, float> values[] = {{-1, 0.0f}, {0, 0.0f}, {1, 0.5f}, {2, 1.0f}, {3, 1.0f}, {7, 1.0f}};
    for (const auto& [state, value] : values) EXPECT_EQ(three->GetStateValue(state), value) << state;
    EXPECT_EQ(game.Slider("Half")->GetStateValue(3), 0.75f);
    EXPECT_EQ(game.Slider("Single")->GetStateValue(0), 0.0f) << "one state: 0";
    const float pi = std::numbers::pi_v<float>;
    struct {
        const char* slider;
        float value;
        vec2 offset;
    } offsets[] = {{"Straight", 0.3f, {0.0f, 0.3f}},
                   {"Half", 0.5f, {50.0f, 0.5f}},
                   {"Half", 0.25f, {std::sin(pi * 0.25f) * 50.0f, 0.25f}},
                   {"Wave", 0.25f, {30.0f, 0.25f}},
                   {"Wave", 0.75f, {std::sin(2.0f * pi * 0.75f) * 30.0f, 0.75f}},
                   {"Odd", 0.6f, {0.0f, 0.0f}}};
    for (const auto& c : offsets) {
        const vec2 offset = game.Slider(c.slider)->GetKnobOffset(c.value);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f) << c.slider << " " << c.value;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-6f) << c.slider << " " << c.value;
    }
}

TEST(SLBadInput, ASliderOfHeightZeroIgnoresThePointerWithOneWarning) {
    SliderGame game;
    ASSERT_TRUE(game.Menu());
    std::shared_ptr<CSlider> flat = game.Slider("Flat");
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->GetHeight(), 0.0f);
    const std::string warning = "Slider " + flat->GetPath() + " has no height: the pointer is ignored";
    LogCapture log;
    const vec2 knob = game.Knob("Flat")->GetPositionAbsolute();
    flat->MouseClick(0, {1150, 100});
    flat->MouseClick(3, {1150, 300});
    SDragGestureEventInfo drag;
    drag.Position = {knob.x + 5, knob.y + 5};
    flat->DoDragStart(&drag);
    EXPECT_FALSE(flat->IsDragging());
    drag.Position = {knob.x + 5, knob.y + 200};
    flat->DoDragUpdate(&drag);
    flat->DoDragEnd(&drag);
    game.Frames(30);
    EXPECT_EQ(log.Count(warning), 1u) << "once per slider";
    EXPECT_EQ(flat->GetCurrentState(), 0);
    EXPECT_EQ(flat->GetRemaining(), 0.0f);
    EXPECT_TRUE(std::isfinite(flat->GetValue()));
    const vec2 after = game.Knob("Flat")->GetPositionAbsolute();
    EXPECT_EQ(after, knob);
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
    EXPECT_TRUE(Journal().empty());
    // Another slider of the menu still works and warns nothing.
    game.Slider("Straight")->MouseClick(0, SliderPoint(SliderSetup("Straight"), 0.9f));
    EXPECT_EQ(game.Slider("Straight")->GetCurrentState(), 2);
    EXPECT_EQ(log.Count(warning), 1u);
}

TEST(SLBadInput, ASliderWithoutKnobGlidesAndArrivesWithNothingToMove) {
    SliderGame game;
    ASSERT_TRUE(game.Menu());
    std::shared_ptr<CSlider> slider = game.Slider("Straight");
    const FieldPtr panel = slider->GetClassTypeInfo()->FindField("Slider panel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->FromString(slider.get(), MORL_GUID::ToString(MORL_GUID()), 0));
    slider->OnPropertyChange(panel);
    ASSERT_FALSE(slider->GetKnob());
    SDragGestureEventInfo drag;
    drag.Position = SliderPoint(SliderSetup("Straight"), 0.0f, 10.0f);
    slider->DoDragStart(&drag);
    EXPECT_FALSE(slider->IsDragging()) << "nothing to take hold of";
    slider->MouseClick(0, SliderPoint(SliderSetup("Straight"), 0.9f));
    game.Frames(40);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Straight OnSliderValueChanged_1"}));
}

}  // namespace
}  // namespace slidertest
