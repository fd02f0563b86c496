// What a hierarchy file and the editor see of the scroll bar and the scroll
// area: their own fields in order with kinds, flags, defaults and
// descriptions, their triggers and reflected methods, and a round trip of
// every field through the map file and the binary twin.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scrolltest {
namespace {

const char* const kSWImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

struct SWFieldRow {
    const char* fullName;
    int32_t editorKind;
    uint32_t flags;           // editor bits that must be set
    const char* defaultText;  // nullptr: not compared as text
    const char* description;  // nullptr: none set
};

void CheckOwnFields(const ClassTypeInfoPtr& type, CRttiClass& fresh, const std::vector<SWFieldRow>& rows) {
    ASSERT_TRUE(type);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < own.size(); ++i) {
        const SWFieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), "") << "no definition here sets a group";
        EXPECT_EQ(own[i]->GetEditorKind(), row.editorKind);
        EXPECT_EQ(own[i]->GetFlags() & row.flags, row.flags);
        EXPECT_EQ(own[i]->GetDescription(), row.description ? row.description : "");
        EXPECT_EQ(own[i]->GetFileFilter(), (row.flags & kFieldResourceName) ? kSWImageFilter : "");
        if (row.flags & kFieldNamedValues) EXPECT_FALSE(own[i]->GetDropDownProvider()) << "an empty provider";
        if (row.flags & kFieldDropDown) EXPECT_TRUE(own[i]->GetDropDownProvider()) << "the action-class list";
        if (row.defaultText) {
            std::string text;
            EXPECT_TRUE(own[i]->ToString(&fresh, text));
            EXPECT_EQ(text, row.defaultText);
        }
    }
    // The registry's default check agrees with the constructor, silently.
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    TestSupport::LogCapture log;
    EXPECT_TRUE(type->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_TRUE(log.Empty());
}

std::vector<std::string> NamesOf(const std::vector<TriggerDefPtr>& triggers) {
    std::vector<std::string> names;
    for (const TriggerDefPtr& trigger : triggers) names.push_back(trigger->GetName());
    return names;
}

TEST(SWDeclaration, TheScrollBarsFieldsTriggersAndDefaults) {
    CScrollBar fresh;
    const std::vector<SWFieldRow> rows = {
        {"Min Value", kEditorFloat, 0, nullptr, "This property specifies the the minimum value of the scrollbar."},
        {"Max Value", kEditorFloat, 0, nullptr, "This property specifies the the maximum value of the scrollbar."},
        {"Step", kEditorFloat, 0, nullptr, "Specifies the distance moved when scrolled."},
        {"Snap Type", kEditorInteger, kFieldNamedValues, "0",
         "None - the slider is not snapped.\nInstant - the slider is snapped at once.\nAnimated - once the user "
         "releases the slider, it travels to the closest snap value."},
        {"Slider Animation Speed", kEditorFloat, 0, nullptr,
         "With snap type Animated this modifies the speed of the animation, 1.0 being 100% speed."},
        {"Value", kEditorFloat, 0, nullptr, "This property specifies the the current value of the scrollbar."},
        {"Top Arrow Height", kEditorFloat, 0, nullptr, "This property specifies the height of the top arrow."},
        {"Bottom Arrow Height", kEditorFloat, 0, nullptr,
         "This property specifies the height of the bottom arroale i taw."},
        {"Slider Height", kEditorFloat, 0, nullptr, "This property specifies the height of the scrollbar slider."},
        {"Flip Bottom Arrow", kEditorBool, 0, nullptr, "When this flag is set, the bottom arrow will be flipped."},
        {"Horizontal Scrollbar", kEditorBool, 0, nullptr, nullptr},
        {"Slider Over Foreground", kEditorBool, 0, nullptr, nullptr},
        {"Wrap Bar UV", kEditorBool, 0, nullptr,
         "The texture coordinates of the bar wrap, so the bar graphics stay in place while the value changes."},
        {"Top Arrow Source", kEditorResourceName, kFieldResourceName, kArrowPng,
         "Name of the image file to be used as a texture for the top arrow of the scroll bar."},
        {"Top Arrow Over Source", kEditorResourceName, kFieldResourceName, "",
         "Name of the image file to be used as a texture for the top arrow of the scroll bar when hovered."},
        {"Bottom Arrow Source", kEditorResourceName, kFieldResourceName, kArrowPng,
         "Name of the image file to be used as a texture for the bottom arrow of the scroll bar."},
        {"Bottom Arrow Over Source", kEditorResourceName, kFieldResourceName, "",
         "Name of the image file to be used as a texture for the bottom arrow of the scroll bar when hovered."},
        {"Slider Source", kEditorResourceName, kFieldResourceName, kSliderPng,
         "Name of the image file to be used as a texture for the slider."},
        {"Slider Over Source", kEditorResourceName, kFieldResourceName, "",
         "Name of the image file to be used as a texture for the slider when hovered."},
        {"Background Source", kEditorResourceName, kFieldResourceName, kBackgroundPng,
         "Name of the image file to be used as a texture for the background of the scroll bar."},
        {"Foreground Source", kEditorResourceName, kFieldResourceName, "",
         "Name of the image file to be used as a texture for the foreground of the scroll bar."},
        {"Sound on drag end", kEditorText, 0, "", nullptr},
        {"Arrow Over Alpha Blend Mode", kEditorInteger, kFieldNamedValues, "1",
         "The texture will blend with the background using the selected method."},
        {"Bar Source", kEditorResourceName, kFieldResourceName, "",
         "Name of the image file to be used as a texture for the bar."},
        {"Value label", kEditorReference, 0, nullptr, nullptr},
        {"Ignore slider on drag", kEditorBool, 0, nullptr, "Allows to change value on drag without starting on slider"},
    };
    CheckOwnFields(CScrollBar::GetStaticTypeInfo(), fresh, rows);
    EXPECT_EQ(CScrollBar::GetStaticTypeInfo()->GetBaseClass(), CWidget::GetStaticTypeInfo());
    EXPECT_EQ(NamesOf(CScrollBar::GetStaticTypeInfo()->GetOwnTriggers()),
              (std::vector<std::string>{"On change value", "ValueSteady"}));
    EXPECT_TRUE(CScrollBar::GetStaticTypeInfo()->GetOwnFunctions().empty());

    // A new bar runs from 0 to 1 in steps of 0.1 at 0, unsnapped and
    // vertical, with 17-unit arrows and slider and a flipped second arrow.
    EXPECT_EQ(fresh.GetMinValue(), 0.0f);
    EXPECT_EQ(fresh.GetMaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(fresh.GetStep(), 0.1f);
    EXPECT_EQ(fresh.GetValue(), 0.0f);
    EXPECT_EQ(fresh.GetSnapType(), CScrollBar::kSnapNone);
    EXPECT_FALSE(fresh.IsHorizontal());
    for (const char* field : {"Top Arrow Height", "Bottom Arrow Height", "Slider Height"})
        EXPECT_EQ(FieldText(fresh, field).substr(0, 2), "17") << field;
    EXPECT_EQ(FieldText(fresh, "Flip Bottom Arrow"), "1");
    EXPECT_EQ(FieldText(fresh, "Horizontal Scrollbar"), "0");
    EXPECT_TRUE(fresh.IsLayoutDirty());
    EXPECT_FALSE(fresh.IsAnimating() || fresh.IsDragging() || fresh.IsSoundPending());
    EXPECT_FALSE(fresh.GetValueLabel());

    std::set<int> gestures;
    fresh.GetExpectedGestures(gestures);
    EXPECT_EQ(gestures, (std::set<int>{0, 1, 8}));
    std::vector<int32_t> actions;
    fresh.GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{1, 2, 4, 5}));
    EXPECT_FALSE(fresh.OnGamepadAction(3)) << "Press is not the bar's";
}

TEST(SWDeclaration, TheScrollAreasFieldsMethodsAndDefaults) {
    CScrollArea fresh;
    const std::vector<SWFieldRow> rows = {
        {"Auto Scroll", kEditorBool, 0x1000, nullptr, ""},
        {"Auto Scroll Loop", kEditorBool, 0x1000, nullptr, ""},
        {"Auto Scroll Speed", kEditorFloat, 0, nullptr, ""},
        {"Auto Scroll Restore Time", kEditorFloat, 0, nullptr, ""},
        {"Snap Mode", kEditorBool, 0, nullptr, ""},
        {"Snap Top Offset", kEditorInteger, 0, "0", ""},
        {"Snap Bottom Offset", kEditorInteger, 0, "0", ""},
        {"Snap Sections", kEditorInteger, 0, "0", ""},
        {"Anchor to move", kEditorReference, 0, nullptr, ""},
        {"Scrollbar panel", kEditorReference, 0, nullptr, ""},
        {"Scrollbar", kEditorReference, 0, nullptr, ""},
        {"Enable Scrollbar Fade", kEditorBool, 0, nullptr, nullptr},
        {"Scrollbar FadeIn/Out Time", kEditorFloat, 0, nullptr, "Scroll bar fadein/out time."},
        {"Scrollbar Visible Time", kEditorFloat, 0, nullptr, "Time after scrollbar will be hiden when scroll ends."},
        {"Events.OnAutoScrollLoop", kEditorDropDown, kFieldDropDown, nullptr, nullptr},
        {"Events.OnAutoScrollEnd", kEditorDropDown, kFieldDropDown, nullptr, nullptr},
        {"Events.OnScrollEnd", kEditorDropDown, kFieldDropDown, nullptr, nullptr},
    };
    CheckOwnFields(CScrollArea::GetStaticTypeInfo(), fresh, rows);
    const ClassTypeInfoPtr type = CScrollArea::GetStaticTypeInfo();
    EXPECT_EQ(type->GetBaseClass(), CWidget::GetStaticTypeInfo());
    EXPECT_EQ(type->GetOwnFields()[0]->GetMask(), 0x80u);
    EXPECT_EQ(type->GetOwnFields()[1]->GetMask(), 0x100u);
    std::vector<std::string> methods;
    for (const FunctionDefPtr& function : type->GetOwnFunctions()) {
        methods.push_back(function->GetName());
        EXPECT_EQ(function->GetFlags(), 0u) << function->GetName();
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"ScrollBarChangedValue", "OnScrollBarFadeInFinished",
                                                 "OnScrollBarFadeOutFinished"}));
    EXPECT_TRUE(type->GetOwnTriggers().empty());

    // "Auto Scroll Loop" is on although "Auto Scroll" is off.
    EXPECT_FALSE(fresh.IsAutoScroll());
    EXPECT_TRUE(fresh.IsAutoScrollLoop());
    EXPECT_EQ(fresh.GetBoolFields() & 0x180u, 0x100u);
    EXPECT_EQ(fresh.GetAutoScrollSpeed(), 50.0f);
    EXPECT_EQ(fresh.GetBaseAutoScrollSpeed(), 50.0f);
    EXPECT_FALSE(fresh.GetContent() || fresh.GetIndicator() || fresh.GetScrollBar());
    EXPECT_EQ(fresh.GetScrollPosition(), 0.0f);
    EXPECT_EQ(fresh.GetContentHeight(), 0.0f);
    EXPECT_FALSE(fresh.SetScrollPosition(10.0f, false, true)) << "no content moves nowhere";
    EXPECT_FALSE(fresh.IsTweenRunning() || fresh.IsTouching() || fresh.IsListenerWanted());
}

class SWRoundTrip : public ScrollWorld {};

struct SWValueCase {
    const char* field;
    const char* text;
};

TEST_F(SWRoundTrip, EveryFieldComesBackFromTheMapFileAndTheTwin) {
    const SWValueCase barValues[] = {
        {"Min Value", "-2"},
        {"Max Value", "8"},
        {"Step", "0.5"},
        {"Snap Type", "1"},
        {"Slider Animation Speed", "3"},
        {"Value", "4.5"},
        {"Top Arrow Height", "11"},
        {"Bottom Arrow Height", "12"},
        {"Slider Height", "13"},
        {"Flip Bottom Arrow", "0"},
        {"Horizontal Scrollbar", "1"},
        {"Slider Over Foreground", "1"},
        {"Wrap Bar UV", "1"},
        {"Top Arrow Over Source", kArrowOverPng},
        {"Slider Over Source", kSliderOverPng},
        {"Foreground Source", kForegroundPng},
        {"Sound on drag end", "Click"},
        {"Arrow Over Alpha Blend Mode", "2"},
        {"Bar Source", kBarPng},
        {"Ignore slider on drag", "1"},
    };
    const SWValueCase areaValues[] = {
        {"Auto Scroll", "1"},
        {"Auto Scroll Loop", "0"},
        {"Auto Scroll Speed", "70"},
        {"Auto Scroll Restore Time", "1.5"},
        {"Snap Mode", "1"},
        {"Snap Top Offset", "5"},
        {"Snap Bottom Offset", "6"},
        {"Snap Sections", "4"},
        {"Enable Scrollbar Fade", "1"},
        {"Scrollbar FadeIn/Out Time", "0.25"},
        {"Scrollbar Visible Time", "4"},
    };
    std::shared_ptr<CHierarchy> built = NewMap("Fields");
    HierarchyObjectPtr bar = Add(*built, "CScrollBar", "Bar", nullptr, {10, 10}, 20, 200);
    HierarchyObjectPtr area = Add(*built, "CScrollArea", "Area", nullptr, {100, 10}, 300, 100);
    HierarchyObjectPtr content = Add(*built, "CPanel", "Content", nullptr, {100, 10}, 300, 400);
    HierarchyObjectPtr label = Add(*built, "CDynamicLabel", "Label", nullptr, {10, 220}, 60, 20);
    HierarchyObjectPtr indicator = Add(*built, "CPanel", "Indicator", nullptr, {390, 10}, 10, 20);
    auto* barObject = CHierarchyObject::From(bar);
    auto* areaObject = CHierarchyObject::From(area);
    for (const SWValueCase& c : barValues) SetField(*barObject, c.field, c.text);
    for (const SWValueCase& c : areaValues) SetField(*areaObject, c.field, c.text);
    Link(*barObject, "Value label", label);
    Link(*areaObject, "Anchor to move", content);
    Link(*areaObject, "Scrollbar panel", indicator);
    Link(*areaObject, "Scrollbar", bar);

    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        std::shared_ptr<CHierarchy> loaded = WriteAndLoad(built, twin ? "fields-twin.morlmap" : "fields.morlmap", twin);
        auto loadedBar = Find<CScrollBar>(loaded, "Bar");
        auto loadedArea = Find<CScrollArea>(loaded, "Area");
        ASSERT_TRUE(loadedBar && loadedArea);
        for (const SWValueCase& c : barValues) {
            // The area sets its bar to the top when it loads.
            const std::string expected = std::string(c.field) == "Value" ? "-2" : FieldText(*barObject, c.field);
            EXPECT_EQ(FieldText(*loadedBar, c.field), expected) << c.field;
        }
        for (const SWValueCase& c : areaValues)
            EXPECT_EQ(FieldText(*loadedArea, c.field), FieldText(*areaObject, c.field)) << c.field;
        // The links name the loaded objects.
        EXPECT_EQ(loadedBar->GetValueLabel(), Find<CDynamicLabel>(loaded, "Label"));
        EXPECT_EQ(loadedArea->GetContent(), Find<CHierarchyObject2D>(loaded, "Content"));
        EXPECT_EQ(loadedArea->GetIndicator(), Find<CWidget>(loaded, "Indicator"));
        EXPECT_EQ(loadedArea->GetScrollBar(), loadedBar);
        EXPECT_EQ(loadedArea->GetBaseAutoScrollSpeed(), 70.0f) << "copied at load";
    }
}

}  // namespace
}  // namespace scrolltest
