// What the lip-sync widget declares to the reflection system: its three own
// fields in order, without a group, with their flags, descriptions, filter
// and defaults (blend mode 1, where panels start at 0), no functions or
// triggers of its own, and its registration below the widget; and that the
// map file carries its fields there and back.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Lipsync/LipsyncWorld.h"

#include <gtest/gtest.h>

namespace lipsynctest {
namespace {

struct LSFieldRow {
    const char* name;
    uint32_t flags;  // bits that must be set
    const char* description;
    const char* defaultText;
};

TEST(LSDeclaration, ThreeOwnFieldsWithoutGroupAndBlendModeOne) {
    const LSFieldRow rows[] = {{"Alpha Blend Mode", kFieldNamedValues,
                                "The texture will blend with the background using the selected method.", "1"},
                               {"Auto Hide If Inactive", 0, "", "0"},
                               {"Character File", kFieldResourceName, "", ""}};
    CLipsync fresh;
    const std::vector<FieldPtr>& own = CLipsync::GetStaticTypeInfo()->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(rows));
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].name);
        EXPECT_EQ(own[i]->GetCategory(), "");
        EXPECT_EQ(own[i]->GetFlags() & rows[i].flags, rows[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description);
        EXPECT_FALSE(own[i]->GetDropDownProvider());
        std::string text;
        ASSERT_TRUE(own[i]->ToString(&fresh, text));
        EXPECT_EQ(text, rows[i].defaultText);
    }
    // A file name picked with the empty filter, not the image filter.
    EXPECT_EQ(own[2]->GetFileFilter(), "");
    EXPECT_EQ((own[1]->GetFlags() & (kFieldResourceName | kFieldNamedValues)), 0u);
    EXPECT_EQ(fresh.GetAlphaMode(), 1u);
    EXPECT_EQ(CPanel().GetAlphaMode(), 0u) << "the panel starts at 0";
    EXPECT_FALSE(fresh.IsPlaying() || fresh.IsSynchronised() || fresh.IsAutoHideIfInactive());
    EXPECT_EQ(fresh.GetBoolFields(), 0x9u) << "Visible and Enabled only";
}

TEST(LSDeclaration, RegisteredBelowTheWidgetWithNoMethodsOrTriggersOfItsOwn) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CLipsync", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type, CLipsync::GetStaticTypeInfo());
    EXPECT_EQ(type->GetBaseClass(), CWidget::GetStaticTypeInfo());
    EXPECT_EQ(type->GetClassFlags(), 0u);
    EXPECT_TRUE(type->GetOwnFunctions().empty());
    EXPECT_TRUE(type->GetOwnTriggers().empty());
    // Every widget field comes first.
    const auto& fields = type->GetFields();
    const auto& widgetFields = CWidget::GetStaticTypeInfo()->GetFields();
    ASSERT_EQ(fields.size(), widgetFields.size() + 3);
    for (size_t i = 0; i < widgetFields.size(); ++i) EXPECT_EQ(fields[i], widgetFields[i]);
}

TEST(LSDeclaration, TheMapCarriesTheFieldsThroughBothForms) {
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "XML in the editor" : "binary twin in the game");
        LipsyncWorld lips(editor);
        std::shared_ptr<CLipsync> mouth = lips.Mouth();
        ASSERT_TRUE(mouth);
        EXPECT_EQ(mouth->GetCharacterFile(), "kid.lipchar");
        EXPECT_EQ(mouth->GetAlphaMode(), 2u);
        EXPECT_FALSE(mouth->IsAutoHideIfInactive());
        ASSERT_TRUE(mouth->GetImage());
        EXPECT_EQ(mouth->GetImage()->GetAlphaMode(), 2);
        EXPECT_EQ(mouth->GetImage()->GetWidth(), 64.0f);
        EXPECT_EQ(mouth->GetImage()->GetHeight(), 48.0f);
        // Loading read the character and showed the rest mouth.
        EXPECT_EQ(mouth->GetMouthTable(), KidTable());
        EXPECT_EQ(lips.Shown(), kMouthRest);
        std::shared_ptr<CLSLineAction> line = lips.Line();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->m_Lipsync.lock(), mouth);
    }
}

}  // namespace
}  // namespace lipsynctest
