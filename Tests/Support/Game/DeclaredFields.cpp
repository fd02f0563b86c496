// The declaration checks against the live registry.

#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace actiontest {

void ExpectDeclaredFields(const std::vector<SDeclaredClass>& classes, uint32_t exactMask) {
    for (const SDeclaredClass& row : classes) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        std::vector<std::string> own;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        std::vector<std::string> expected;
        for (const SDeclaredField& field : row.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const SDeclaredField& field : row.fields) {
            zk::FieldPtr found = type->FindField(field.fullName);
            ASSERT_TRUE(found) << field.fullName;
            const uint32_t mask = exactMask ? exactMask : field.flags;
            EXPECT_EQ(found->GetFlags() & mask, field.flags) << field.fullName;
            EXPECT_EQ(found->GetDescription(), field.description) << field.fullName;
        }
    }
}

}  // namespace actiontest
