// What the widget class declares to the reflection system (fields in order
// with their flags and attributes, methods with their console flag, the 38
// events with their values) and what a fresh widget holds.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Core/Widgets/Base/WidgetBaseTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace widgetbase {
namespace {

const std::vector<std::string> kWidgetFields = {
    "No Input", "Enabled", "FitWidescreen", "Active Area Offset", "Hitmap file", "WidgetComponents", "Events.OnClick"};

std::vector<std::string> FullNames(const std::vector<FieldPtr>& fields, size_t from, size_t count) {
    std::vector<std::string> names;
    for (size_t i = from; i < from + count && i < fields.size(); ++i) names.push_back(fields[i]->GetFullName());
    return names;
}

TEST(WidgetDeclaration, FieldsFollowTheTwoDimensionalObjectsInOrder) {
    const size_t base = CHierarchyObject2D::GetStaticTypeInfo()->GetFields().size();
    for (const ClassTypeInfoPtr& type : {CWidget::GetStaticTypeInfo(), CWBDerivedWidget::GetStaticTypeInfo()}) {
        SCOPED_TRACE(type->GetName());
        const std::vector<FieldPtr>& fields = type->GetFields();
        EXPECT_EQ(FullNames(fields, base, kWidgetFields.size()), kWidgetFields);
        EXPECT_EQ(FullNames(fields, 0, base), FullNames(CHierarchyObject2D::GetStaticTypeInfo()->GetFields(), 0, base));
    }
    const std::vector<FieldPtr>& derived = CWBDerivedWidget::GetStaticTypeInfo()->GetFields();
    ASSERT_EQ(derived.size(), base + kWidgetFields.size() + 1);
    EXPECT_EQ(derived.back()->GetFullName(), "Extra");
}

struct FieldCase {
    std::string fullName;
    uint32_t mask;      // flag fields: their bit
    uint32_t flagsSet;  // system flag bits that must be set
    uint8_t precision;
    float step;
    std::string category;
    std::string description;
};

TEST(WidgetDeclaration, EachFieldCarriesItsFlagsAndAttributes) {
    const FieldCase cases[] = {
        {"No Input", 0x10, 0x1000, 2, 1.0f, "",
         "When true, the object is transparent to input, regardless of other properties. Read the documentation "
         "for more information."},
        {"Enabled", 0x8, 0x1000, 2, 1.0f, "",
         "When true, the object will receive input events. Read the documentation for more information."},
        {"FitWidescreen", 0x800000, 0x2001000, 2, 1.0f, "",
         "Please don't use. It doesn't work for all platforms coherently."},
        {"Active Area Offset", 0, 0, 1, 0.5f, "", ""},
        {"Hitmap file", 0, 0x4, 2, 1.0f, "", "Provide a filename of a hitmap file."},
        {"WidgetComponents", 0, 0x1C80, 2, 1.0f, "", ""},
        {"Events.OnClick", 0, 0x1C80, 2, 1.0f, "Logic", ""},
    };
    const ClassTypeInfoPtr type = CWidget::GetStaticTypeInfo();
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.fullName);
        const FieldPtr field = type->FindField(c.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetMask(), c.mask);
        EXPECT_EQ(field->GetFlags() & c.flagsSet, c.flagsSet);
        EXPECT_EQ(field->GetPrecision(), c.precision);
        EXPECT_FLOAT_EQ(field->GetStep(), c.step);
        EXPECT_EQ(field->GetCategory(), c.category);
        EXPECT_EQ(field->GetDescription(), c.description);
    }
    EXPECT_EQ(type->FindField("Hitmap file")->GetEditorKind(), 12);
    EXPECT_TRUE(type->FindField("Hitmap file")->GetFileFilter().empty());
    // Flag fields other than FitWidescreen carry no editor presentation bit.
    EXPECT_EQ(type->FindField("Enabled")->GetFlags() & 0x2000000u, 0u);
}

TEST(WidgetDeclaration, PrefixedEventListIsFoundByItsFullNameOnly) {
    const ClassTypeInfoPtr type = CWidget::GetStaticTypeInfo();
    EXPECT_TRUE(type->FindField("Events.OnClick"));
    EXPECT_FALSE(type->FindField("OnClick"));
    EXPECT_EQ(type->FindField("Events.OnClick")->GetName(), "OnClick");
    EXPECT_EQ(type->FindField("Events.OnClick")->GetGroup(), "Events");
}

TEST(WidgetDeclaration, FieldReferencesRecogniseTheirFields) {
    const ClassTypeInfoPtr type = CWidget::GetStaticTypeInfo();
    EXPECT_EQ(CWidget::GetNoInputField(), type->FindField("No Input"));
    EXPECT_EQ(CWidget::GetEnabledField(), type->FindField("Enabled"));
    EXPECT_EQ(CWidget::GetFitWidescreenField(), type->FindField("FitWidescreen"));
    EXPECT_EQ(CWidget::GetActiveAreaOffsetField(), type->FindField("Active Area Offset"));
    EXPECT_EQ(CWidget::GetHitmapFileField(), type->FindField("Hitmap file"));
    EXPECT_EQ(CWidget::GetWidgetComponentsField(), type->FindField("WidgetComponents"));
}

TEST(WidgetDeclaration, ComponentChoiceListsTheConcreteComponentClasses) {
    const FieldPtr components = CWidget::GetStaticTypeInfo()->FindField("WidgetComponents");
    ASSERT_TRUE(components && components->GetDropDownProvider());
    const std::shared_ptr<CDropDownList> list = components->GetDropDownProvider()();
    ASSERT_TRUE(list);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "...");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "CGamepadSelectComponent"), labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "CWidgetComponent"), labels.end());
    EXPECT_EQ(CRTTISystem::FindType("CGamepadSelectComponent", false)->GetBaseClass()->GetName(), "CWidgetComponent");
}

struct MethodCase {
    std::string name;
    uint32_t arguments;
    bool console;
};

TEST(WidgetDeclaration, MethodsInOrderWithTheirConsoleFlag) {
    const MethodCase cases[] = {
        {"IsEnabled", 0, true}, {"IsInputEnabled", 0, true}, {"SetEnabled", 1, true},        {"SetNoInput", 1, true},
        {"FadeOut", 1, true},   {"FadeIn", 1, true},         {"HighlighterEnded", 0, false},
    };
    const auto& own = CWidget::GetStaticTypeInfo()->GetOwnFunctions();
    ASSERT_EQ(own.size(), std::size(cases));
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(own[i]->GetName(), cases[i].name);
        EXPECT_EQ(own[i]->GetArgumentCount(), cases[i].arguments);
        EXPECT_EQ((own[i]->GetFlags() & kFunctionTextCallable) != 0, cases[i].console);
    }
}

TEST(WidgetDeclaration, ThirtyEightEventsInOrderWithTheirValues) {
    using None = void (*)();
    const auto none = GetSignatureOf<None>();
    const auto position = GetSignatureOf<void (*)(vec2)>();
    const auto drag = GetSignatureOf<void (*)(SDragGestureEventInfo*)>();
    const auto grab = GetSignatureOf<void (*)(SGrabGestureEventInfo*)>();
    const std::vector<std::pair<std::string, std::shared_ptr<CFunctionType>>> expected = {
        {"OnMouseEnter", none},
        {"OnMouseLeave", none},
        {"OnMouseMoveOver", none},
        {"OnMouseButtonDown", none},
        {"OnMouseLeftButtonDown", none},
        {"OnMouseRightButtonDown", none},
        {"OnMouseMiddleButtonDown", none},
        {"OnMouseButtonUp", none},
        {"OnMouseLeftButtonUp", none},
        {"OnMouseRightButtonUp", none},
        {"OnMouseMiddleButtonUp", none},
        {"OnClick", position},
        {"OnTouchClick", none},
        {"OnMouseClick", none},
        {"OnMouseLeftClick", none},
        {"OnMouseRightClick", none},
        {"OnMouseMiddleClick", none},
        {"OnRotateStart", none},
        {"OnRotateUpdate", none},
        {"OnRotateEnd", none},
        {"OnRotateCancel", none},
        {"OnZoomStart", none},
        {"OnZoomUpdate", none},
        {"OnZoomEnd", none},
        {"OnZoomCancel", none},
        {"OnFadeInFinished", none},
        {"OnFadeOutFinished", none},
        {"OnAccessChanged", none},
        {"OnDragStart", drag},
        {"OnDragUpdate", drag},
        {"OnDragEnd", drag},
        {"OnDragCancel", drag},
        {"OnGrabStart", grab},
        {"OnGrabUpdate", grab},
        {"OnGrabEnd", grab},
        {"OnGrabCancel", grab},
        {"OnGamepadSelect", none},
        {"OnGamepadDeselect", none},
    };
    const auto& own = CWidget::GetStaticTypeInfo()->GetOwnTriggers();
    ASSERT_EQ(own.size(), 38u);
    ASSERT_EQ(expected.size(), 38u);
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(own[i]->GetName(), expected[i].first);
        EXPECT_EQ(own[i]->GetFunctionType(), expected[i].second);
    }
    EXPECT_EQ(CWidget::GetOnAccessChangedTrigger(), own[27]);
}

class FreshWidget : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("FreshWidget");
        ASSERT_TRUE(map);
        widget = CWidget::Cast(map->CreateObject("CWidget", "Fresh", nullptr));
        ASSERT_TRUE(widget);
        Journal().clear();
    }
    void TearDown() override { map->Finalize(); }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWidget> widget;
};

TEST_F(FreshWidget, HoldsTheDeclaredDefaults) {
    EXPECT_EQ(widget->GetBoolFields(), 0x9u);
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_FALSE(widget->IsNoInput());
    EXPECT_TRUE(widget->IsInputEnabled());
    EXPECT_FALSE(widget->IsFitWidescreen());
    EXPECT_EQ(widget->GetActiveAreaOffset().x, 0.0f);
    EXPECT_EQ(widget->GetActiveAreaOffset().y, 0.0f);
    EXPECT_TRUE(widget->GetHitmapFile().empty());
    EXPECT_FALSE(widget->GetHitmap());
    // The registry agrees: every field is at its default.
    for (const char* name : {"No Input", "Enabled", "FitWidescreen", "Active Area Offset", "Hitmap file"})
        EXPECT_TRUE(CWidget::GetStaticTypeInfo()->FindField(name)->IsDefault(widget.get())) << name;
}

struct AccessCase {
    const char* what;
    bool enabled;
    bool noInput;
    uint32_t word;
    int accessChanges;
};

TEST_F(FreshWidget, AccessFlagsReportOnlyRealChanges) {
    ASSERT_TRUE(ListenTo(widget, "OnAccessChanged"));
    const AccessCase cases[] = {
        {"enabled again", true, false, 0x9, 0},   {"disabled", false, false, 0x1, 1},
        {"disabled again", false, false, 0x1, 1}, {"no input", false, true, 0x11, 2},
        {"no input again", false, true, 0x11, 2}, {"both back", true, false, 0x9, 4},
    };
    for (const AccessCase& c : cases) {
        widget->SetEnabled(c.enabled);
        widget->SetNoInput(c.noInput);
        EXPECT_EQ(widget->GetBoolFields(), c.word) << c.what;
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "OnAccessChanged"), c.accessChanges) << c.what;
        EXPECT_EQ(widget->IsEnabled(), c.enabled) << c.what;
        EXPECT_EQ(widget->IsInputEnabled(), !c.noInput) << c.what;
    }
}

TEST_F(FreshWidget, AFlagChangeIsReportedAsItsFieldThenAsAnAccessChange) {
    auto derived = CWidget::Cast(map->CreateObject("CWBDerivedWidget", "Derived", nullptr));
    ASSERT_TRUE(derived);
    ASSERT_TRUE(ListenTo(derived, "OnAccessChanged"));
    Journal().clear();
    derived->SetEnabled(true);
    derived->SetNoInput(false);
    EXPECT_TRUE(Journal().empty());
    derived->SetEnabled(false);
    derived->SetNoInput(true);
    derived->SetActiveAreaOffset(vec2{1.0f, 0.0f});
    derived->SetActiveAreaOffset(vec2{1.0f, 0.0f});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"property Enabled", "OnAccessChanged", "property No Input",
                                                   "OnAccessChanged", "property Active Area Offset"}));
}

}  // namespace
}  // namespace widgetbase
