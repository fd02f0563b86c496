// The field-table and drop-down readers of the achievement tests.

#include "Tests/Core/GameObjects/Achievements/AchievementTestParts.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

namespace achparts {

void ExpectOwnFields(const zk::ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows, uint32_t mask,
                     zk::CHierarchyObject& fresh) {
    ASSERT_TRUE(type);
    std::vector<std::string> own;
    for (const zk::FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const SFieldRow& row : rows) expected.push_back(row.fullName);
    ASSERT_EQ(own, expected);
    for (size_t i = 0; i < rows.size(); ++i) {
        const SFieldRow& row = rows[i];
        const zk::FieldPtr& field = type->GetOwnFields()[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetFlags() & mask, row.flags);
        EXPECT_EQ(field->GetDescription(), row.description);
        std::string text;
        EXPECT_TRUE(field->ToString(&fresh, text));
        EXPECT_EQ(text, row.defaultText);
    }
}

Choices FieldChoices(const zk::ClassTypeInfoPtr& type, const char* field) {
    zk::FieldPtr found = type ? type->FindField(field) : nullptr;
    zk::DropDownProvider provider = found ? found->GetDropDownProvider() : nullptr;
    std::shared_ptr<zk::CDropDownList> list = provider ? provider() : nullptr;
    Choices choices;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        choices.emplace_back(list->GetIntValue(i), list->GetLabel(i));
    return choices;
}

}  // namespace achparts
