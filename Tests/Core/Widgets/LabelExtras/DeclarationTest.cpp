// What a hierarchy file and the editor see of the loading and version
// labels: their own fields in order with kinds, defaults, flags and
// descriptions, no "Caption" field, and translation on from the start.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/LoadingLabel.h"
#include "Core/Source/Widgets/VersionLabel.h"
#include "Tests/Core/Widgets/LabelExtras/LXWorld.h"

#include <gtest/gtest.h>

namespace labelextras {
namespace {

struct FieldRow {
    const char* name;
    int32_t editorKind;
    uint32_t flags;  // the editor flags of the declaration
    const char* defaultText;
    const char* description;
};

struct ClassRows {
    const char* className;
    std::vector<FieldRow> rows;
};

TEST(LXDeclaration, OwnFieldsInOrderWithKindsDefaultsFlagsAndDescriptions) {
    const ClassRows classes[] = {
        {"CLoadingLabel",
         {{"Time to change", kEditorFloat, 0, "0.5", ""},
          {"Prefix text", kEditorDisplayedText, kFieldDisplayedText, "Loading", ""},
          {"Progress text", kEditorDisplayedText, kFieldDisplayedText, "...", ""}}},
        {"CVersionLabel",
         {{"Version label prefix", kEditorDisplayedText, kFieldDisplayedText, "", ""},
          {"Append build date", kEditorBool, 0, "1", "When selected, build date will be appended to Version Label"}}},
    };
    LXWorld world;
    for (const ClassRows& c : classes) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = world.Root().FindClassType(c.className);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetBaseClass() ? type->GetBaseClass()->GetName() : "", "CBaseLabel");
        const std::vector<FieldPtr>& own = type->GetOwnFields();
        ASSERT_EQ(own.size(), c.rows.size());
        std::shared_ptr<CHierarchy> map = world.NewMap();
        auto object = As<CHierarchyObject>(map->CreateObject(type, "Fresh", SceneOf(map)));
        ASSERT_TRUE(object);
        for (size_t i = 0; i < own.size(); ++i) {
            const FieldRow& row = c.rows[i];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(own[i]->GetFullName(), row.name);
            EXPECT_EQ(own[i]->GetCategory(), "");
            EXPECT_EQ(own[i]->GetEditorKind(), row.editorKind);
            EXPECT_EQ(own[i]->GetFlags() & 0xFF, row.flags);
            EXPECT_EQ(own[i]->GetDescription(), row.description);
            std::string value;
            EXPECT_TRUE(own[i]->ToString(object.get(), value));
            EXPECT_EQ(value, row.defaultText);
        }
        EXPECT_FALSE(type->FindField("Caption")) << "the caption is the class's own business";
        EXPECT_FALSE(type->FindField("Translate text"));
        EXPECT_TRUE(type->FindField("Font Name")) << "the label base's fields come first";
        EXPECT_TRUE(type->GetOwnFunctions().empty());
        EXPECT_TRUE(type->GetOwnTriggers().empty());
    }
}

TEST(LXDeclaration, NewLabelsTranslateAndTheLoadingLabelSaysLoading) {
    LXWorld world;
    std::shared_ptr<CHierarchy> map = world.NewMap();
    auto loading = AddTo<CLoadingLabel>(map, "Loading");
    auto version = AddTo<CVersionLabel>(map, "Version");
    ASSERT_TRUE(loading && version);
    EXPECT_TRUE(loading->IsTranslateText());
    EXPECT_TRUE(version->IsTranslateText());
    EXPECT_EQ(loading->GetCaption(), "Loading");
    EXPECT_EQ(loading->GetPrefixText(), "Loading");
    EXPECT_EQ(loading->GetProgressText(), "...");
    EXPECT_FLOAT_EQ(loading->GetTimeToChange(), 0.5f);
    EXPECT_TRUE(version->IsAppendBuildDate());
    EXPECT_EQ(version->GetVersionLabelPrefix(), "");
    // Created (not loaded) without a project: the text is made at once.
    EXPECT_EQ(version->GetCaption().find(" (error: no project) "), 0u);
}

}  // namespace
}  // namespace labelextras
