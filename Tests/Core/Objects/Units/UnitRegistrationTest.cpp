// The classes of the scene and motion units after a real engine start: each
// row of the unit's class table is found by its registered name, carries the
// base and flags of its row and creates an object of its own class. A child
// process shows that at exit every class's static type-information pointer
// is null again and no class's type information outlives the registry.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Tests/Core/Objects/Units/UnitClassTable.h"
#include "Tests/Core/Objects/Units/UnitEngine.h"
#include "Tests/Support/ProbeProcess.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace unitstest {
namespace {

TEST(UnitClassTable, NamesEachClassOnce) {
    std::set<std::string> names;
    for (const SUnitClassRow& row : kUnitClasses) EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

TEST(UnitRegistration, EveryClassIsCreatedByItsRegisteredNameOnTheBaseOfItsRow) {
    CUnitEngine engine;
    zk::CMorl* root = engine.Start();
    ASSERT_TRUE(root);
    for (const SUnitClassRow& row : kUnitClasses) {
        SCOPED_TRACE(row.name);
        const zk::ClassTypeInfoPtr type = root->FindClassType(row.name);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetName(), row.name);
        EXPECT_TRUE(type->IsRegistered());
        EXPECT_EQ(type->GetClassFlags(), row.flags);
        const zk::ClassTypeInfoPtr base = type->GetBaseClass();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->GetName(), row.base);

        std::shared_ptr<zk::CRttiClass> object;
        type->CreateInstance(object, zk::NewGuid(), std::string("Made") + row.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetClassTypeInfo(), type);
        EXPECT_EQ(object->GetClassTypeInfoRaw(), type.get());
        EXPECT_TRUE(object->IsKindOf(base.get()));
        EXPECT_EQ(object->GetName(), std::string("Made") + row.name);
    }
}

TEST(UnitRegistration, AtExitNoClassKeepsItsTypeInformation) {
    ZarnelTest::TempFolder folder("zarnel-units-exit");
    ASSERT_TRUE(folder.Made());
    std::vector<std::string> arguments = {UNITS_EXIT_PROBE_PAYLOAD};
    for (const SUnitClassRow& row : kUnitClasses) arguments.emplace_back(row.name);
    const ProbeResult result = RunProbe(UNITS_EXIT_PROBE, folder.Root(), {}, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const SUnitClassRow& row : kUnitClasses) {
        const std::string name = row.name;
        // While the program runs the object reads its class's pointer; once
        // the engine's statics are gone it reads null, and the type
        // information itself is released.
        EXPECT_NE(result.out.find("before " + name + " raw=set\n"), std::string::npos) << result.out << result.err;
        EXPECT_NE(result.out.find("after " + name + " raw=null type=released\n"), std::string::npos)
            << result.out << result.err;
    }
}

}  // namespace
}  // namespace unitstest
