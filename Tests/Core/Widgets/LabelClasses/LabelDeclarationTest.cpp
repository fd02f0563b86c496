// What a map file and the editor see of the label classes: each class's own
// fields in order with full names, kinds, flags, masks, descriptions and the
// defaults a fresh object holds; the registered bases; and the bits a fresh
// label of each class sets.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/CommentLabel.h"
#include "Core/Source/Widgets/ContextLabel.h"
#include "Core/Source/Widgets/DebugLabel.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "Core/Source/Widgets/MarginLabel.h"
#include "Core/Source/Widgets/RuntimeFontLabel.h"
#include "Core/Source/Widgets/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace labelclasses {

using namespace zk;
namespace {

const std::string kCaptionDescription =
    "Select a key from the dictionary to allow this object to display localized text.";
const std::string kImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

struct FieldRow {
    std::string fullName;
    int32_t editorKind;
    uint32_t editorFlags;  // of 0x1, 0x4, 0x8, 0x10: exactly these
    uint32_t mask;         // flag fields: their bit; 0 otherwise
    std::string description;
    std::string defaultText;  // the value of a fresh object, as a map file writes it
};

struct ClassCase {
    ClassTypeInfoPtr type;
    ClassTypeInfoPtr base;
    std::vector<FieldRow> fields;
};

constexpr uint32_t kEditorFlagBits = 0x1 | 0x4 | 0x8 | 0x10;

FieldRow Caption(uint32_t flags, const std::string& description = kCaptionDescription) {
    return {"Caption", kEditorDisplayedText, flags, 0, description, ""};
}
FieldRow TranslateText() { return {"Translate text", kEditorBool, 0x1, 0x8000, "", "1"}; }

std::vector<ClassCase> Cases() {
    const FieldRow plainCaption{"Caption", kEditorText, 0, 0, kCaptionDescription, ""};
    return {
        {CLabel::GetStaticTypeInfo(),
         CBaseLabel::GetStaticTypeInfo(),
         {Caption(0x8),
          TranslateText(),
          {"Next label", kEditorReference, 0, 0, "Label to which clamped content is moved", "0:0:0:0:0:0:0:0:0:0:0"}}},
        {CContextLabel::GetStaticTypeInfo(), CBaseLabel::GetStaticTypeInfo(), {Caption(0x8), TranslateText()}},
        {CDebugLabel::GetStaticTypeInfo(), CBaseLabel::GetStaticTypeInfo(), {plainCaption, TranslateText()}},
        {CMarginLabel::GetStaticTypeInfo(),
         CBaseLabel::GetStaticTypeInfo(),
         {Caption(0x8), TranslateText(), {"Margin", kEditorFloat, 0, 0, "Set percentage value of margin.", "0.2"}}},
        {CRuntimeFontLabel::GetStaticTypeInfo(), CBaseLabel::GetStaticTypeInfo(), {Caption(0x1 | 0x8, "")}},
        {CDynamicLabel::GetStaticTypeInfo(), CBaseLabel::GetStaticTypeInfo(), {}},
        {CText::GetStaticTypeInfo(),
         CLabel::GetStaticTypeInfo(),
         {{"Paragraph Spacing", kEditorFloat, 0, 0, "This property specifies the distance between paragraphs.", "0"}}},
        {CCommentLabel::GetStaticTypeInfo(),
         CLabel::GetStaticTypeInfo(),
         {{"Default Font", kEditorText, 0x1, 0, "", ""}, {"Default Color", kEditorColor, 0x1, 0, "", "0:0:0:0"}}},
        {CLabelWithBackground::GetStaticTypeInfo(),
         CLabel::GetStaticTypeInfo(),
         {{"Background Texture", kEditorResourceName, 0x4, 0, "", ""},
          {"Adjust background to text size", kEditorBool, 0, 0x100000, "", "1"},
          {"Background per text line", kEditorBool, 0, 0x200000, "", "0"},
          {"Background offset", kEditorVec2, 0, 0, "", "30:10"},
          {"Background alpha multiplier", kEditorFloat, 0, 0, "", "0.6"}}},
    };
}

std::shared_ptr<CRttiClass> Fresh(const ClassTypeInfoPtr& type) {
    std::shared_ptr<CRttiClass> object;
    type->CreateInstance(object, MORL_GUID(), "fresh");
    return object;
}

TEST(LCDeclaration, OwnFieldsInOrderWithKindsFlagsDescriptionsAndDefaults) {
    for (const ClassCase& c : Cases()) {
        ASSERT_TRUE(c.type);
        SCOPED_TRACE(c.type->GetName());
        EXPECT_EQ(c.type->GetBaseClass(), c.base);
        EXPECT_EQ(c.type->GetClassFlags(), 0u);
        EXPECT_TRUE(c.type->GetOwnFunctions().empty());
        EXPECT_TRUE(c.type->GetOwnTriggers().empty());
        const std::vector<FieldPtr>& own = c.type->GetOwnFields();
        ASSERT_EQ(own.size(), c.fields.size());
        std::shared_ptr<CRttiClass> fresh = Fresh(c.type);
        ASSERT_TRUE(fresh);
        for (size_t i = 0; i < own.size(); ++i) {
            const FieldRow& row = c.fields[i];
            SCOPED_TRACE(row.fullName);
            EXPECT_EQ(own[i]->GetFullName(), row.fullName);
            EXPECT_EQ(own[i]->GetGroup(), "");
            EXPECT_EQ(own[i]->GetCategory(), "");
            EXPECT_EQ(own[i]->GetEditorKind(), row.editorKind);
            EXPECT_EQ(own[i]->GetFlags() & kEditorFlagBits, row.editorFlags);
            EXPECT_EQ(own[i]->GetMask(), row.mask);
            EXPECT_EQ(own[i]->GetDescription(), row.description);
            std::string value;
            EXPECT_TRUE(own[i]->ToString(fresh.get(), value));
            EXPECT_EQ(value, row.defaultText);
        }
    }
    EXPECT_EQ(CLabelWithBackground::GetStaticTypeInfo()->GetOwnFields()[0]->GetFileFilter(), kImageFilter);
    EXPECT_TRUE(CLabelWithBackground::GetBackgroundTextureField());
    EXPECT_TRUE(CMarginLabel::GetMarginField());
}

TEST(LCDeclaration, ClassesBuiltOnTheLabelHaveItsFieldsFirst) {
    const std::vector<FieldPtr>& label = CLabel::GetStaticTypeInfo()->GetFields();
    for (const ClassTypeInfoPtr& type :
         {CText::GetStaticTypeInfo(), CCommentLabel::GetStaticTypeInfo(), CLabelWithBackground::GetStaticTypeInfo()}) {
        SCOPED_TRACE(type->GetName());
        const std::vector<FieldPtr>& fields = type->GetFields();
        ASSERT_GT(fields.size(), label.size());
        for (size_t i = 0; i < label.size(); ++i) EXPECT_EQ(fields[i]->GetFullName(), label[i]->GetFullName());
    }
    // The dynamic label has exactly the fields, functions and triggers of the base label.
    const ClassTypeInfoPtr base = CBaseLabel::GetStaticTypeInfo();
    const ClassTypeInfoPtr dynamic = CDynamicLabel::GetStaticTypeInfo();
    EXPECT_EQ(dynamic->GetFields().size(), base->GetFields().size());
    EXPECT_EQ(dynamic->GetFunctions().size(), base->GetFunctions().size());
    EXPECT_EQ(dynamic->GetTriggers().size(), base->GetTriggers().size());
}

TEST(LCDeclaration, AFreshLabelOfEveryClassTranslatesItsCaption) {
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(c.type->GetName());
        std::shared_ptr<CBaseLabel> label = rtti_pointer_cast<CBaseLabel>(Fresh(c.type));
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->IsTranslateText());
        EXPECT_EQ(label->GetVerticalAlign(), EVerticalAlign::None);
        EXPECT_TRUE(label->GetCaption().empty());
    }
    CLabelWithBackground background;
    EXPECT_EQ(background.GetBoolFields() & 0x300000u, CLabelWithBackground::kAdjustBackgroundToTextSizeBit);
    CCommentLabel comment;
    EXPECT_EQ(comment.GetDefaultColor(), (color{0.0f, 0.0f, 0.0f, 0.0f}));
    CMarginLabel margin;
    EXPECT_FLOAT_EQ(margin.GetShrinkFactor(), 1.0f);
    CText text;
    EXPECT_TRUE(text.GetParagraphs().empty());
}

}  // namespace
}  // namespace labelclasses
