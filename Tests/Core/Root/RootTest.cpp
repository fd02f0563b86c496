// The engine root's life in a process of its own: before it exists, while it
// starts up (registering the queued classes) and after it is gone.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

using namespace zk;

TEST(EngineRoot, StartsRegistersAndEnds) {
    {
        ScopedLogRecorder log;
        EXPECT_EQ(CMorl::Morl(), nullptr);
        ASSERT_EQ(log->lines.size(), 1u);
        EXPECT_EQ(log->lines[0].kind, 'e');
        EXPECT_EQ(log->lines[0].message, "Try to get IMorl before initialization");
        // Without a root nothing is found and nothing is registered.
        base_reference_ptr reference;
        reference.SetGuid(NewGuid());
        EXPECT_FALSE(reference.lock());
        EXPECT_FALSE(CRTTISystem::FindType("CRttiClass", false));
        EXPECT_FALSE(CRttiClass::GetStaticTypeInfo()->IsRegistered());
    }
    {
        ScopedLogRecorder log;
        CMorl root;
        EXPECT_EQ(CMorl::Morl(), &root);
        EXPECT_TRUE(root.Initialize());
        std::vector<std::string> messages;
        for (const LogLine& line : log->lines) messages.push_back(std::string(1, line.kind) + " " + line.message);
        // Only the core is linked here: the root class, the console's two
        // command classes, the scene graph's six classes, the eighteen build
        // settings classes, the three project classes they refer to and the
        // 25 basic types.
        EXPECT_EQ(messages, (std::vector<std::string>{"m BuildClasses", "w 55 types registered in RTTI system",
                                                       "m BuildClasses Done"}));
        ASSERT_TRUE(CRTTISystem::FindType("CRttiClass", false));
        EXPECT_TRUE(CRttiClass::GetStaticTypeInfo()->IsInitialized());
        EXPECT_EQ(root.FindClassType("CRttiClass"), CRttiClass::GetStaticTypeInfo());

        log->lines.clear();
        CMorl second;
        EXPECT_EQ(CMorl::Morl(), &root);
        EXPECT_TRUE(log->Has('e', "A second engine root is ignored"));
    }
    ScopedLogRecorder log;
    EXPECT_EQ(CMorl::Morl(), nullptr);
    EXPECT_TRUE(log->Has('e', "Try to get IMorl before initialization"));
}

}  // namespace
}  // namespace reftest
