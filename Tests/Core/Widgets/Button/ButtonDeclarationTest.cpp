// What a hierarchy file and the editor see of the button: its own fields in
// order with groups, kinds' defaults, flags and descriptions; groups that do
// not leak into classes registered later; and the fixed answers about
// gestures, gamepad actions and display texts.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Button.h"
#include "Tests/Core/Widgets/Button/ButtonGame.h"

#include <gtest/gtest.h>

namespace buttontest {

namespace {

const char* const kImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

struct FieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // editor bits that must be set
    uint32_t mask;   // flag fields: their bit
    const char* defaultText;
    const char* description;  // nullptr: none set
};

TEST(BTDeclaration, OwnFieldsInOrderWithGroupsDefaultsFlagsAndDescriptions) {
    const FieldRow rows[] = {
        {"Font Name", "Graphics", 0x10, 0, "Default",
         "Specifies font name to use for rendering, as defined in the font script."},
        {"Caption", "Graphics", 0x8, 0, "",
         "Select a key from the dictionary to allow this object to display localized text."},
        {"Horizontal Align", "Graphics", 0x40, 0, "2", "Select desired horizontal alignment from the drop-down list."},
        {"Vertical Align", "Graphics", 0x40, 0, "2", "Select desired vertical alignment from the drop-down list."},
        {"Text Color", "Graphics", 0, 0, nullptr,
         "Select the color value for the text on the button from the pallete or edit the primaries directly."},
        {"Alpha Blend Mode", "Graphics", 0x40, 0, "0",
         "The texture will blend with the background using the selected method."},
        {"Image Color", "Graphics", 0, 0, nullptr,
         "The color value which the texture pixels will be multiplied by. White skips multiplication."},
        {"Texture Name (up)", "Graphics", 0x4, 0, "",
         "Name of the image file to be used as a texture for this button when not receiving input."},
        {"Texture Name (down)", "Graphics", 0x4, 0, "",
         "Name of the image file to be used as a texture for this button when pressed. If omitted, the texture "
         "(over) will be used."},
        {"Texture Name (over)", "Graphics", 0x4, 0, "",
         "Name of the image file to be used as a texture for this button when a pointer is over it."},
        {"Cursor Context Text", "Graphics", 0x8, 0, "", nullptr},
        {"Cursor Context Color", "Graphics", 0, 0, nullptr, nullptr},
        {"Cursor Context Background Texture", "Graphics", 0x4, 0, "", nullptr},
        {"Cursor", "Graphics", 0x40, 0, "Default", nullptr},
        {"Caption offset", "Graphics", 0, 0, nullptr, nullptr},
        {"Plays mechanics sounds", "Logic", 0, 0x800, nullptr, nullptr},
        {"Pressed", "Logic", 0, 0x1000, nullptr, "This flag specifies whether the button is pressed."},
        {"Events.OnMouseEnter", "Logic", 0x80, 0, nullptr, ""},
        {"Events.OnMouseLeave", "Logic", 0x80, 0, nullptr, ""},
    };
    CButton fresh;
    const std::vector<FieldPtr>& own = CButton::GetStaticTypeInfo()->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(rows));
    for (size_t i = 0; i < own.size(); ++i) {
        const FieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), row.category);
        EXPECT_EQ(own[i]->GetFlags() & row.flags, row.flags);
        if (row.mask) EXPECT_EQ(own[i]->GetMask(), row.mask);
        EXPECT_EQ(own[i]->GetDescription(), row.description ? row.description : "");
        if (row.defaultText) {
            std::string text;
            EXPECT_TRUE(own[i]->ToString(&fresh, text));
            EXPECT_EQ(text, row.defaultText);
        }
        if (row.flags & 0x4) EXPECT_EQ(own[i]->GetFileFilter(), kImageFilter);
        if (row.flags & 0x80) EXPECT_TRUE(own[i]->GetDropDownProvider()) << "the action-class list";
    }
    EXPECT_TRUE(CButton::GetStaticTypeInfo()->GetOwnFunctions().empty());
    EXPECT_TRUE(CButton::GetStaticTypeInfo()->GetOwnTriggers().empty());
}

TEST(BTDeclaration, AFreshButtonIsCentredWhiteWithTheDefaultCursorAndNoFlags) {
    CButton button;
    const color white{1, 1, 1, 1};
    EXPECT_EQ(button.GetTextColor(), white);
    EXPECT_EQ(button.GetImageColor(), white);
    EXPECT_EQ(button.GetHorizontalAlign(), 2);
    EXPECT_EQ(button.GetVerticalAlign(), 2);
    EXPECT_EQ(button.GetCursorName(), "Default");
    EXPECT_EQ(button.GetCursorLayer(), 3);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.PlaysMechanicsSounds());
    EXPECT_FALSE(button.IsPointerOver());
    EXPECT_TRUE(button.IsLayoutPending());
    EXPECT_EQ(button.GetPressCountdown(), 0);
    EXPECT_TRUE(button.GetTextureNameUp().empty() && button.GetTextureNameDown().empty() &&
                button.GetTextureNameOver().empty());
    EXPECT_TRUE(CButton::GetPressedField() && CButton::GetPlaysMechanicsSoundsField());
}

TEST(BTDeclaration, TheGroupsEndWithTheButton) {
    const std::vector<FieldPtr>& own = CBTDerivedButton::GetStaticTypeInfo()->GetOwnFields();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->GetCategory(), "");
}

TEST(BTDeclaration, GesturesGamepadActionsAndTheContextText) {
    CButton button;
    std::set<int> gestures;
    button.GetExpectedGestures(gestures);
    EXPECT_EQ(gestures, (std::set<int>{0, 8}));
    std::vector<int32_t> actions;
    button.GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{1, 2, 3}));
    SetField(button, "Cursor Context Text", "MENU_HINT");
    const struct {
        int32_t kind;
        const char* expected;
    } kinds[] = {{0, "unchanged"}, {1, "MENU_HINT"}, {2, "unchanged"}};
    for (const auto& c : kinds) {
        std::string text = "unchanged";
        button.GetDisplayText(c.kind, text);
        EXPECT_EQ(text, c.expected) << c.kind;
    }
    EXPECT_FALSE(button.OnGamepadAction(4));
    EXPECT_FALSE(button.OnGamepadAction(0));
}

}  // namespace
}  // namespace buttontest
