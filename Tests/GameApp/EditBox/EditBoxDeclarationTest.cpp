// What a hierarchy file and the editor see of the edit box: its fields in
// order with flags, defaults and descriptions (their spelling kept), the
// 95-character default set, the trigger and the function.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/EditBox.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace editboxtest {
namespace {

using zk::CEditBox;

struct FieldRow {
    const char* fullName;
    uint32_t flags;  // exactly these editor flags among 0x8, 0x10, 0x40, 0x80
    std::string description;
};

TEST(EBDeclaration, FieldsInOrderWithFlagsAndDescriptions) {
    const FieldRow rows[] = {
        {"Max Width", 0, "Maxiumum width of the object."},
        {"Font Name", 0x10, "Specifies font name to use for rendering, as defined in the font script."},
        {"Valid Charset", 0x8,
         "Only characters provided in this property can be used as a valid input of this object. Doesn't affect if "
         "empty."},
        {"Invalid Charset", 0x8, "Characters provided in this property can't be typed to this object."},
        {"Active", 0, "Specifies if the control is active."},
        {"Pixel Width", 0, "When this flag is set, the width is expressed in pixels."},
        {"Horizontal Align", 0x40, "Select desired horizontal alignment from the drop-down list."},
        {"Vertical Align", 0x40, "Select desired vertical alignment from the drop-down list."},
        {"Runtime font", 0, "Generate font textures in runtime."},
        {"Events.OnAccept", 0x80, ""},
        {"Events.OnCancel", 0x80, ""},
    };
    const std::vector<zk::FieldPtr>& own = CEditBox::GetStaticTypeInfo()->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(rows));
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        EXPECT_EQ(own[i]->GetCategory(), "");
        EXPECT_EQ(own[i]->GetFlags() & 0xD8u, rows[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description);
    }
    EXPECT_TRUE(own[9]->GetDropDownProvider()) << "the action-class list";
    EXPECT_TRUE(own[10]->GetDropDownProvider());
}

TEST(EBDeclaration, OneTriggerAndAClearWithoutFlags) {
    const auto& triggers = CEditBox::GetStaticTypeInfo()->GetOwnTriggers();
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0]->GetName(), "OnAccept");
    EXPECT_EQ(CEditBox::GetOnAcceptTrigger(), triggers[0]);
    const auto& functions = CEditBox::GetStaticTypeInfo()->GetOwnFunctions();
    ASSERT_EQ(functions.size(), 1u);
    EXPECT_EQ(functions[0]->GetName(), "Clear");
    EXPECT_EQ(functions[0]->GetFlags(), 0u);
    EXPECT_EQ(functions[0]->GetArgumentCount(), 0u);
}

TEST(EBDeclaration, ANewBoxIsInactiveWithTheDefaultSets) {
    CEditBox box;
    EXPECT_FALSE(box.IsActive());
    EXPECT_FALSE(box.IsPixelWidth());
    EXPECT_FALSE(box.IsRuntimeFont());
    EXPECT_FLOAT_EQ(box.GetMaxWidth(), 16.0f);
    EXPECT_EQ(box.GetMaxCharacters(), 0);
    EXPECT_EQ(box.GetFontName(), "Default");
    EXPECT_EQ(box.GetInvalidCharset(), "");
    EXPECT_EQ(box.GetHorizontalAlign(), 0);
    EXPECT_EQ(box.GetVerticalAlign(), 0);
    EXPECT_EQ(box.GetText(), "");
    // The field's value, as the writer reads it.
    std::string valid;
    zk::FieldPtr field = CEditBox::GetStaticTypeInfo()->FindField("Valid Charset");
    ASSERT_TRUE(field);
    field->ToString(&box, valid);
    const std::string expected =
        std::string("zxcvbnmasdfghjklqwertyuiopZXCVBNMASDFGHJKLQWERTYUIOP 1234567890~!@#$%^&*()_+{}:") + '"' +
        "|<>?,./;'" + '\\' + "[]=-'";
    EXPECT_EQ(valid, expected);
    EXPECT_EQ(zk::Utf8Length(expected), 95u);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\''), 2);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\\'), 1);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), ' '), 1);
}

}  // namespace
}  // namespace editboxtest
