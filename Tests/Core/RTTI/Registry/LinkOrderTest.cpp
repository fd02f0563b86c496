// Linked into two test programs that hold the fixtures' units in opposite
// orders: in both, every fixture class registers below its registered base
// with its flags word, and is built.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

#include <gtest/gtest.h>

namespace kitreg {
namespace {

TEST(KitRegLinkOrder, EveryFixtureRegistersBelowItsBaseWhateverTheUnitOrder) {
    for (const SKitRegRow& row : KitRegRows()) {
        const ClassTypeInfoPtr type = CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type) << row.name;
        EXPECT_TRUE(type->IsRegistered()) << row.name;
        EXPECT_TRUE(type->IsInitialized()) << row.name;
        const ClassTypeInfoPtr base = type->GetBaseClass();
        ASSERT_TRUE(base) << row.name;
        EXPECT_EQ(base->GetName(), row.base) << row.name;
        EXPECT_TRUE(type->IsKindOf(base.get())) << row.name;
        EXPECT_EQ(type->GetDepth(), base->GetDepth() + 1) << row.name;
        EXPECT_EQ(type->GetClassFlags(), row.flagsWord) << row.name;
    }
}

}  // namespace
}  // namespace kitreg
