// What the toggle button, the check box and the radio group declare to the
// reflection system: their own fields in order with groups, flags,
// descriptions and defaults, their triggers with their values, and their
// registration in the class table.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Include/RTTI/FunctionTypes.h"

#include <gtest/gtest.h>

namespace toggletest {
namespace {

using namespace zk;

struct FieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // bits that must be set
    uint32_t mask;   // flag fields: their bit
    const char* description;
    const char* defaultText;  // as a fresh object holds it; null: not compared
};

const char* const kBlendDescription = "The texture will blend with the background using the selected method.";

void ExpectOwnFields(CRttiClass& fresh, const ClassTypeInfoPtr& type, const std::vector<FieldRow>& rows) {
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size()) << type->GetName();
    for (size_t i = 0; i < own.size(); ++i) {
        const FieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), row.category);
        EXPECT_EQ(own[i]->GetFlags() & row.flags, row.flags);
        if (row.mask) EXPECT_EQ(own[i]->GetMask(), row.mask);
        EXPECT_EQ(own[i]->GetDescription(), row.description);
        if ((row.flags & kFieldDropDown) != 0 && std::string(row.fullName).rfind("Events.", 0) == 0)
            EXPECT_TRUE(own[i]->GetDropDownProvider()) << "the action-class list";
        if ((row.flags & kFieldResourceName) != 0) EXPECT_EQ(own[i]->GetFileFilter(), kImageFileFilter);
        std::string text;
        if (row.defaultText && own[i]->ToString(&fresh, text)) EXPECT_EQ(text, row.defaultText);
    }
}

void ExpectTriggers(const ClassTypeInfoPtr& type,
                    const std::vector<std::pair<std::string, std::shared_ptr<CFunctionType>>>& expected) {
    const auto& own = type->GetOwnTriggers();
    ASSERT_EQ(own.size(), expected.size()) << type->GetName();
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->GetName(), expected[i].first);
        EXPECT_EQ(own[i]->GetFunctionType(), expected[i].second) << expected[i].first;
    }
}

const uint32_t kEventFlags = kFieldDropDown | kFieldNotStored;

TEST(TGDeclaration, TheToggleButtonAddsItsStateAndTwoEventListsWithoutGroup) {
    CToggleButton fresh;
    ExpectOwnFields(fresh, CToggleButton::GetStaticTypeInfo(),
                    {{"Toggled", "", 0, 0, "Flag, wheter the button should be toggled", "0"},
                     {"Events.OnPressedIn", "", kEventFlags, 0, "", nullptr},
                     {"Events.OnPressedOut", "", kEventFlags, 0, "", nullptr}});
    ExpectTriggers(CToggleButton::GetStaticTypeInfo(), {{"OnButtonToggled", GetSignatureOf<void (*)()>()},
                                                        {"OnCheckboxToggled", GetSignatureOf<void (*)(bool)>()}});
    EXPECT_TRUE(CToggleButton::GetStaticTypeInfo()->GetOwnFunctions().empty());
    // Every button field, with its group, comes first.
    const auto& fields = CToggleButton::GetStaticTypeInfo()->GetFields();
    const auto& buttonFields = CButton::GetStaticTypeInfo()->GetFields();
    ASSERT_EQ(fields.size(), buttonFields.size() + 3);
    for (size_t i = 0; i < buttonFields.size(); ++i) EXPECT_EQ(fields[i], buttonFields[i]);
    EXPECT_TRUE(CToggleButton::GetToggledField());
    EXPECT_FALSE(fresh.IsToggled());
    EXPECT_FALSE(fresh.GetRadioGroup());
}

TEST(TGDeclaration, TheCheckBoxDeclaresItsLayersInTheirOrderWithBlendModeOne) {
    CCheckbox fresh;
    ExpectOwnFields(fresh, CCheckbox::GetStaticTypeInfo(),
                    {{"Alpha Blend Mode", "", kFieldNamedValues, 0, kBlendDescription, "1"},
                     {"Checked", "", 0, 0, "", "0"},
                     {"Bkg Disabled Texture", "", kFieldResourceName, 0, "", ""},
                     {"Bkg Enabled Texture", "", kFieldResourceName, 0, "", ""},
                     {"Over Or Press Texture", "", kFieldResourceName, 0, "", ""},
                     {"Over And Press Texture", "", kFieldResourceName, 0, "", ""},
                     {"Mark Disabled Texture", "", kFieldResourceName, 0, "", ""},
                     {"Mark Enabled Texture", "", kFieldResourceName, 0, "", ""},
                     {"Plays mechanics sounds", "Logic", 0x1000, 0x800, "", "0"},
                     {"Events.OnCheck", "", kEventFlags, 0, "", nullptr},
                     {"Events.OnUncheck", "", kEventFlags, 0, "", nullptr},
                     {"Events.OnMouseEnter", "", kEventFlags, 0, "", nullptr},
                     {"Events.OnMouseLeave", "", kEventFlags, 0, "", nullptr}});
    ExpectTriggers(CCheckbox::GetStaticTypeInfo(), {{"OnCheck", GetSignatureOf<void (*)()>()},
                                                    {"OnUncheck", GetSignatureOf<void (*)()>()},
                                                    {"OnCheckboxToggled", GetSignatureOf<void (*)(bool)>()}});
    EXPECT_TRUE(CCheckbox::GetStaticTypeInfo()->GetOwnFunctions().empty());
    EXPECT_EQ(fresh.GetBoolFields(), 0x9u) << "Visible and Enabled only";
    EXPECT_EQ(fresh.GetAlphaMode(), 1u);
    EXPECT_FALSE(fresh.IsChecked() || fresh.IsPointerOver() || fresh.IsHeld() || fresh.PlaysMechanicsSounds());
}

TEST(TGDeclaration, TheRadioGroupDeclaresOnlyItsSelectionEvent) {
    CRadioGroup fresh;
    ExpectOwnFields(fresh, CRadioGroup::GetStaticTypeInfo(),
                    {{"Events.OnSelectionChanged", "", kEventFlags, 0, "", nullptr}});
    EXPECT_TRUE(CRadioGroup::GetStaticTypeInfo()->GetOwnTriggers().empty());
    EXPECT_TRUE(CRadioGroup::GetStaticTypeInfo()->GetOwnFunctions().empty());
}

TEST(TGDeclaration, TheClassesAreRegisteredWithTheirBasesAndNoFlags) {
    const std::pair<const char*, ClassTypeInfoPtr> rows[] = {{"CToggleButton", CButton::GetStaticTypeInfo()},
                                                             {"CCheckbox", CWidget::GetStaticTypeInfo()},
                                                             {"CRadioGroup", CWidget::GetStaticTypeInfo()}};
    for (const auto& [name, base] : rows) {
        const ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type) << name;
        EXPECT_EQ(type->GetBaseClass(), base) << name;
        EXPECT_EQ(type->GetClassFlags(), 0u) << name;
    }
    EXPECT_FALSE(CRTTISystem::FindType("CCheckBox", false)) << "the class keeps its own spelling";
}

}  // namespace
}  // namespace toggletest
