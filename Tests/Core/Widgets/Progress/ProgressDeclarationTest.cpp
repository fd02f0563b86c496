// What a hierarchy file and the editor see of the progress widgets: their
// own fields in order with kinds, flags, defaults and descriptions, no
// functions and no triggers, the registered bases, and a round trip of the
// fields through the map file and its binary twin.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/PieProgressBar.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Core/Source/Widgets/ProgressScenario.h"
#include "Tests/Core/Widgets/Progress/ProgressWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace progresstest {
namespace {

const char* const kPWImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

struct PWFieldRow {
    const char* fullName;
    int32_t editorKind;
    uint32_t flags;           // editor bits that must be set
    const char* defaultText;  // nullptr: not compared as text
    const char* description;
};

void CheckPWOwnFields(const ClassTypeInfoPtr& type, CRttiClass& fresh, const std::vector<PWFieldRow>& rows) {
    ASSERT_TRUE(type);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < own.size(); ++i) {
        const PWFieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), "") << "no definition here sets a group";
        EXPECT_EQ(own[i]->GetEditorKind(), row.editorKind);
        EXPECT_EQ(own[i]->GetFlags() & row.flags, row.flags);
        EXPECT_EQ(own[i]->GetDescription(), row.description);
        EXPECT_EQ(own[i]->GetFileFilter(), (row.flags & kFieldResourceName) ? kPWImageFilter : "");
        if (row.flags & kFieldDropDown) EXPECT_TRUE(own[i]->GetDropDownProvider()) << "the action-class list";
        if (row.defaultText) {
            std::string text;
            EXPECT_TRUE(own[i]->ToString(&fresh, text));
            EXPECT_EQ(text, row.defaultText);
        }
    }
    EXPECT_TRUE(type->GetOwnFunctions().empty());
    EXPECT_TRUE(type->GetOwnTriggers().empty());
    // The registry's default check agrees with the constructor, silently.
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    TestSupport::LogCapture log;
    EXPECT_TRUE(type->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_TRUE(log.Empty());
}

TEST(PWDeclaration, TheValueBaseHoldsTheValueAndTheDoneEvent) {
    CBaseProgressBar fresh;
    CheckPWOwnFields(CBaseProgressBar::GetStaticTypeInfo(), fresh,
                     {{"Value", kEditorFloat, 0, "0", "Current progress value."},
                      {"Events.OnDone", kEditorDropDown, kFieldDropDown, nullptr, ""}});
    EXPECT_EQ(CBaseProgressBar::GetStaticTypeInfo()->GetBaseClass(), CWidget::GetStaticTypeInfo());
    EXPECT_EQ(CBaseProgressBar::GetStaticTypeInfo()->GetClassFlags(), 0u) << "creatable, not abstract";
}

TEST(PWDeclaration, TheBarsFieldsAndANewBarsDefaults) {
    CProgressBar fresh;
    CheckPWOwnFields(
        CProgressBar::GetStaticTypeInfo(), fresh,
        {{"Horizontal Mode", kEditorBool, 0, "1", "When selected, the progress bar will expand horizontally."},
         {"Wrap Bar UV", kEditorBool, 0, "0",
          "The texture coordinates of the bar wrap, so the bar graphics stay in place while the progress changes."},
         {"Top Margin", kEditorFloat, 0, nullptr, "The top margin."},
         {"Bottom Margin", kEditorFloat, 0, nullptr, "The bottom margin."},
         {"Left Margin", kEditorFloat, 0, nullptr, "The left margin."},
         {"Right Margin", kEditorFloat, 0, nullptr, "The right margin."},
         {"Background Source", kEditorResourceName, kFieldResourceName, kPWBackgroundPng,
          "Name of the image file to be used as a texture for the background of the progress bar."},
         {"Bar Source", kEditorResourceName, kFieldResourceName, kPWBarPng,
          "Name of the image file to be used as a texture for the bar of the progress bar."},
         {"Foreground Source", kEditorResourceName, kFieldResourceName, kPWForegroundPng,
          "Name of the image file to be used as a texture for the foreground of the progress bar."}});
    EXPECT_EQ(CProgressBar::GetStaticTypeInfo()->GetBaseClass(), CBaseProgressBar::GetStaticTypeInfo());
    EXPECT_TRUE(fresh.IsHorizontal());
    EXPECT_FALSE(fresh.IsWrapBarUV());
    EXPECT_EQ(fresh.GetTopMargin(), 2.0f);
    EXPECT_EQ(fresh.GetBottomMargin(), 2.0f);
    EXPECT_EQ(fresh.GetLeftMargin(), 3.0f);
    EXPECT_EQ(fresh.GetRightMargin(), 3.0f);
    EXPECT_TRUE(fresh.IsLayoutPending());
}

TEST(PWDeclaration, ThePieAndTheScenarioProgressFields) {
    CPieProgressBar pie;
    CheckPWOwnFields(CPieProgressBar::GetStaticTypeInfo(), pie,
                     {{"Texture Name", kEditorResourceName, kFieldResourceName, "",
                       "Name of the image file to be used as a texture for this object."},
                      {"Complexity", kEditorInteger, 0, "30", ""}});
    EXPECT_EQ(CPieProgressBar::GetStaticTypeInfo()->GetBaseClass(), CBaseProgressBar::GetStaticTypeInfo());
    EXPECT_TRUE(pie.IsMeshPending());
    EXPECT_FALSE(pie.GetMesh());

    CProgressScenario scenario;
    CheckPWOwnFields(CProgressScenario::GetStaticTypeInfo(), scenario,
                     {{"Target Scenario", kEditorReference, 0, nullptr, ""}});
    EXPECT_EQ(CProgressScenario::GetStaticTypeInfo()->GetBaseClass(), CBaseProgressBar::GetStaticTypeInfo());
    EXPECT_FALSE(scenario.GetTargetScenario());
}

TEST_F(ProgressWorld, EveryFieldSurvivesTheMapFileAndItsTwin) {
    std::shared_ptr<CHierarchy> built = NewMap("Fields");
    Add(*built, "CProgressBar", "Bar", {0, 0}, 120, 30,
        {{"Value", "0.25"},
         {"Horizontal Mode", "0"},
         {"Wrap Bar UV", "1"},
         {"Top Margin", "4"},
         {"Bottom Margin", "5"},
         {"Left Margin", "6"},
         {"Right Margin", "7"},
         {"Background Source", "art/back.png"},
         {"Bar Source", ""},
         {"Foreground Source", "art/front.png"}});
    Add(*built, "CPieProgressBar", "Pie", {0, 50}, 64, 64,
        {{"Value", "0.75"}, {"Texture Name", kPWPiePng}, {"Complexity", "12"}});
    map = WriteAndLoad(built, "fields.morlmap");
    auto bar = Find<CProgressBar>(map, "Bar");
    auto pie = Find<CPieProgressBar>(map, "Pie");
    ASSERT_TRUE(bar && pie);
    EXPECT_EQ(bar->GetValue(), 0.25f);
    EXPECT_FALSE(bar->IsHorizontal());
    EXPECT_TRUE(bar->IsWrapBarUV());
    EXPECT_EQ(bar->GetTopMargin(), 4.0f);
    EXPECT_EQ(bar->GetBottomMargin(), 5.0f);
    EXPECT_EQ(bar->GetLeftMargin(), 6.0f);
    EXPECT_EQ(bar->GetRightMargin(), 7.0f);
    EXPECT_EQ(bar->GetBackgroundSource(), "art/back.png");
    EXPECT_EQ(bar->GetBarSource(), "");
    EXPECT_EQ(bar->GetForegroundSource(), "art/front.png");
    EXPECT_EQ(bar->GetWidth(), 120.0f) << "a loaded bar keeps its size";
    EXPECT_EQ(bar->GetHeight(), 30.0f);
    EXPECT_EQ(pie->GetValue(), 0.75f);
    EXPECT_EQ(pie->GetTextureName(), kPWPiePng);
    EXPECT_EQ(pie->GetComplexity(), 12);
}

}  // namespace
}  // namespace progresstest
