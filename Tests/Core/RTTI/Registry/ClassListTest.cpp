// Class-choice lists: "..." first, then the base's subtree depth first,
// abstract classes left out with their descendants kept, deprecated classes
// labelled with the bare name as value; the one-line provider helper.

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace kitreg {
namespace {

using reftest::LogCapture;

std::vector<std::string> Values(const CDropDownList& list) {
    std::vector<std::string> values;
    for (int32_t i = 0; i < list.GetCount(); ++i) values.push_back(list.GetText(i));
    return values;
}

const CClassTypeInfo* Class(const std::string& name) { return CRTTISystem::FindType(name, false).get(); }

TEST(KitRegClassLists, DepthFirstWithoutAbstractClassesAndWithDeprecatedLabels) {
    const std::shared_ptr<CDropDownList> list = ClassDropDownOf<CKitRegAbstract>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetValueType(), kValueString);
    const std::vector<std::string> values = Values(*list);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], "...");
    EXPECT_EQ(list->GetLabel(0), "...");
    // Every non-abstract class of the subtree once; CKitRegAbstract and
    // CKitRegMidAbstract are abstract, their descendants stay.
    const std::multiset<std::string> listed(values.begin() + 1, values.end());
    const std::multiset<std::string> expected = {"CKitRegLeaf", "CKitRegLeafChild",  "CKitRegPairB",  "CKitRegMidLeaf",
                                                 "CKitRegOld",  "CKitRegOldFlagged", "CKitRegSkipper"};
    EXPECT_EQ(listed, expected);
    // Depth first: each class's listed descendants come right after it.
    for (size_t i = 1; i < values.size(); ++i) {
        const CClassTypeInfo* type = Class(values[i]);
        size_t end = i + 1;
        while (end < values.size() && Class(values[end])->IsKindOf(type)) ++end;
        for (size_t j = end; j < values.size(); ++j)
            EXPECT_FALSE(Class(values[j])->IsKindOf(type)) << values[j] << " apart from its base " << values[i];
    }
    for (int32_t i = 1; i < list->GetCount(); ++i) {
        const bool deprecated = Class(list->GetText(i))->HasClassFlags(kClassDeprecated);
        EXPECT_EQ(list->GetLabel(i), list->GetText(i) + (deprecated ? " [DEPRECATED]" : "")) << list->GetText(i);
    }
}

TEST(KitRegClassLists, ProvidersOfOneLineValueTypesAndUnknownBases) {
    const std::shared_ptr<CDropDownList> references = ClassDropDownOf<CKitRegLeaf, kValueReference>();
    ASSERT_TRUE(references);
    EXPECT_EQ(references->GetValueType(), kValueReference);
    EXPECT_EQ(Values(*references).front(), "...");
    EXPECT_EQ(Values(*references).size(), 4u);  // "...", the leaf, its child and CKitRegPairB

    // A class that is not abstract lists itself first.
    const std::shared_ptr<CDropDownList> own = ClassDropDownOf<CKitRegSettings>();
    EXPECT_EQ(Values(*own), (std::vector<std::string>{"...", "CKitRegSettings"}));

    const std::shared_ptr<CDropDownList> unknown = CreateClassDropDownList("CKitRegNeverRegistered");
    EXPECT_EQ(Values(*unknown), std::vector<std::string>{"..."});

    LogCapture log;
    EXPECT_FALSE(CreateClassDropDownList("CKitRegLeaf", kValueVec2));
    EXPECT_TRUE(log.Has('e', "Creaing DDL with unsupported type: VEC2"));
}

}  // namespace
}  // namespace kitreg
