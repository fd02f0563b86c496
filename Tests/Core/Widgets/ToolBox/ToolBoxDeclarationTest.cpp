// What the tool box and its two actions declare to the reflection system:
// the box's fields in order with flags and defaults, its two events and six
// functions with their signatures; the actions' two fields after those of
// the action base, from one shared class definition; the values through the
// engine's map writer and reader, XML and binary twin alike.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Core/Widgets/ToolBox/ToolBoxGame.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

namespace toolboxtest {
namespace {

struct STBFieldRow {
    const char* fullName;
    uint32_t flags;           // bits that must be set
    const char* defaultText;  // null: not compared
};

void ExpectToolBoxFields(CRttiClass& fresh, const ClassTypeInfoPtr& type, const std::vector<STBFieldRow>& rows) {
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size()) << type->GetName();
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        EXPECT_EQ(own[i]->GetCategory(), "");
        EXPECT_EQ(own[i]->GetFlags() & rows[i].flags, rows[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), "");
        std::string text;
        if (rows[i].defaultText) {
            ASSERT_TRUE(own[i]->ToString(&fresh, text));
            EXPECT_EQ(text, rows[i].defaultText);
        }
    }
}

TEST(TBDeclaration, TheToolBoxDeclaresItsFieldsEventsAndSixFunctions) {
    CToolBox fresh;
    const ClassTypeInfoPtr type = CToolBox::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), CPanel::GetStaticTypeInfo());
    ExpectToolBoxFields(fresh, type,
                        {{"Drag Widget", 0, nullptr},
                         {"Drag Widget Root", 0, nullptr},
                         {"Slot Roots", 0, nullptr},
                         {"Show On Slot Activated", 0, "1"},
                         {"Show Anim Time", 0, "0.5"},
                         {"Hide Anim Time", 0, "1.5"},
                         {"ShowRatio", kFieldFlag1, "1"},
                         {"Events.OnToolBoxShow", kFieldDropDown, nullptr},
                         {"Events.OnToolBoxHide", kFieldDropDown, nullptr}});
    EXPECT_TRUE(type->GetOwnFields()[7]->GetDropDownProvider()) << "the action-class list";
    EXPECT_EQ(fresh.GetShowRatio(), 1.0f);
    EXPECT_EQ(fresh.GetAnimTimeFactor(), 1.0f);
    EXPECT_EQ(fresh.GetAnimState(), CToolBox::kStill);

    const auto& triggers = type->GetOwnTriggers();
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0]->GetName(), "OnToolBoxShow");
    EXPECT_EQ(triggers[1]->GetName(), "OnToolBoxHide");

    struct SFunctionRow {
        const char* name;
        std::shared_ptr<CFunctionType> signature;
    };
    const std::shared_ptr<CFunctionType> drag = GetSignatureOf<void (*)(SDragGestureEventInfo*)>();
    const SFunctionRow expected[] = {{"OnWidgetDragStart", drag},
                                     {"OnWidgetDragUpdate", drag},
                                     {"OnWidgetDragEnd", drag},
                                     {"OnWidgetDragCancel", drag},
                                     {"OnWidgetClick", GetSignatureOf<void (*)(vec2)>()},
                                     {"OnSlotChanged", GetSignatureOf<void (*)()>()}};
    const auto& functions = type->GetOwnFunctions();
    ASSERT_EQ(functions.size(), std::size(expected));
    for (size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(functions[i]->GetName(), expected[i].name);
        EXPECT_EQ(functions[i]->GetFlags(), 0u) << expected[i].name;
        EXPECT_EQ(functions[i]->GetFunctionType(), expected[i].signature) << expected[i].name;
    }
}

TEST(TBDeclaration, BothActionsDeclareTargetAndInstantAfterTheActionBase) {
    CShowToolBoxAction show;
    CHideToolBoxAction hide;
    const std::pair<CRttiClass*, ClassTypeInfoPtr> actions[] = {{&show, CShowToolBoxAction::GetStaticTypeInfo()},
                                                                {&hide, CHideToolBoxAction::GetStaticTypeInfo()}};
    for (const auto& [fresh, type] : actions) {
        ASSERT_TRUE(type);
        SCOPED_TRACE(type->GetName());
        EXPECT_EQ(type->GetBaseClass(), CActionLogic::GetStaticTypeInfo());
        ExpectToolBoxFields(*fresh, type, {{"Target ToolBox", 0, nullptr}, {"Instant", 0, "0"}});
        std::vector<std::string> all;
        for (const FieldPtr& field : type->GetFields()) all.push_back(field->GetFullName());
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(all[all.size() - 4], "All conditions must be true");
        EXPECT_EQ(all[all.size() - 3], "Conditions");
        EXPECT_TRUE(type->GetOwnFunctions().empty());
        EXPECT_TRUE(type->GetOwnTriggers().empty());
    }
    EXPECT_FALSE(show.GetTargetToolBox());
    EXPECT_FALSE(show.IsInstant());
}

TEST(TBDeclaration, TheFieldsComeBackThroughTheMapFileAndItsTwin) {
    // "ShowRatio" is left out: every box settles hidden (0) once loaded.
    projecttest::ExpectTextFieldsComeBack(
        CToolBox::GetStaticTypeInfo(),
        {{"Show On Slot Activated", "0"}, {"Show Anim Time", "0.75"}, {"Hide Anim Time", "2.25"}});
    for (const ClassTypeInfoPtr& type :
         {CShowToolBoxAction::GetStaticTypeInfo(), CHideToolBoxAction::GetStaticTypeInfo()})
        projecttest::ExpectTextFieldsComeBack(type, {{"Instant", "1"}});
}

}  // namespace
}  // namespace toolboxtest
