// Creating objects by class name from the console.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Console/ConsoleClasses.h"

#include <gtest/gtest.h>

namespace contest {
namespace {

struct CreateCase {
    const char* name;
    const char* error;  // empty: created
    const char* createdType;
};

TEST(ExecCreate, RefusesAbstractAndNotCreatableClasses) {
    const CreateCase cases[] = {
        {"CLogA", "", "CLogA"},
        {"CAbstractShape", "create: Class 'CAbstractShape' is abstract !", nullptr},
        {"CNotCreatable", "create: Class 'CNotCreatable' can't be created by command !", nullptr},
        // Both flags: the abstract answer comes first.
        {"CTestConsole", "create: Class 'CTestConsole' is abstract !", nullptr},
        {"NoSuchClass", "create: There is no class named 'NoSuchClass'", nullptr},
    };
    for (const CreateCase& c : cases) {
        const int before = CLogA::GetStaticTypeInfo()->GetCreatedCount();
        zk::TestSupport::LogCapture log;
        exec::create(c.name);
        if (c.createdType) {
            std::shared_ptr<CRttiClass> created = exec::GetLastCreated();
            ASSERT_TRUE(created) << c.name;
            EXPECT_EQ(created->GetClassName(), c.createdType);
            EXPECT_EQ(CLogA::GetStaticTypeInfo()->GetCreatedCount(), before + 1);
            for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
                EXPECT_NE(line.kind, 'e') << line.message;
        } else {
            EXPECT_TRUE(log.Has('e', c.error)) << c.name;
        }
    }
}

TEST(ExecCreate, ShortConsoleNameOfTheRegistryCommands) {
    EXPECT_EQ(CRTTISystem::FindType("rtti", true), CRTTISystemExec::GetStaticTypeInfo());
    EXPECT_EQ(CRTTISystem::FindType("exec", true), exec::GetStaticTypeInfo());
}

TEST(ExecCreate, CurrentObjectFollowsItsIdentity) {
    std::shared_ptr<CRttiClass> object;
    CLogB::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "current");
    ASSERT_TRUE(object);
    exec::SetCurrentObject(object);
    EXPECT_FALSE(exec::GetCurrentObject());  // not registered with the root
    RegisterObject(object);
    EXPECT_EQ(exec::GetCurrentObject(), object);
    UnregisterObject(object);
    EXPECT_FALSE(exec::GetCurrentObject());
    exec::SetCurrentObject(nullptr);
}

}  // namespace
}  // namespace contest
