// The engine root's life in a process of its own: before it exists, while it
// starts up (registering the queued classes) and after it is gone.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Core/CoreTestSupport.h"

#include "ZarnelKernel/Source/Threading/ProcessBarrier.h"

#include <gtest/gtest.h>

#include <thread>

namespace reftest {
namespace {

using namespace zk;

TEST(EngineRoot, StartsRegistersAndEnds) {
    {
        LogCapture log;
        EXPECT_EQ(CMorl::Morl(), nullptr);
        ASSERT_EQ(log.Size(), 1u);
        EXPECT_EQ(log.Entries()[0].kind, 'e');
        EXPECT_EQ(log.Entries()[0].message, "Try to get IMorl before initialization");
        // Without a root nothing is found and nothing is registered.
        base_reference_ptr reference;
        reference.SetGuid(NewGuid());
        EXPECT_FALSE(reference.lock());
        EXPECT_FALSE(CRTTISystem::FindType("CRttiClass", false));
        EXPECT_FALSE(CRttiClass::GetStaticTypeInfo()->IsRegistered());
    }
    {
        LogCapture log;
        CMorl root;
        EXPECT_EQ(CMorl::Morl(), &root);
        EXPECT_TRUE(root.Initialize());
        std::vector<std::string> messages;
        for (const CapturedLogEntry& line : log.Entries())
            messages.push_back(std::string(1, line.kind) + " " + line.message);
        // Only the core is linked here: its own classes and basic types.
        const std::string registered = "w " + std::to_string(reftest::kCoreClassCount + reftest::kCoreBasicTypeCount) +
                                       " types registered in RTTI system";
        EXPECT_EQ(messages, (std::vector<std::string>{"m BuildClasses", registered, "m BuildClasses Done"}));
        ASSERT_TRUE(CRTTISystem::FindType("CRttiClass", false));
        EXPECT_TRUE(CRttiClass::GetStaticTypeInfo()->IsInitialized());
        EXPECT_EQ(root.FindClassType("CRttiClass"), CRttiClass::GetStaticTypeInfo());

        log.Clear();
        CMorl second;
        EXPECT_EQ(CMorl::Morl(), &root);
        EXPECT_TRUE(log.Has('e', "A second engine root is ignored"));
    }
    LogCapture log;
    EXPECT_EQ(CMorl::Morl(), nullptr);
    EXPECT_TRUE(log.Has('e', "Try to get IMorl before initialization"));
}

// The root's thread runs the frames, so it is the one that calls remembered
// targets without counting references, even when another thread asks first.
TEST(EngineRoot, ItsThreadHoldsCallTargets) {
    { CMorl root; }
    bool workerHolds = true;
    std::thread([&workerHolds] { workerHolds = IsCallHoldThread(); }).join();
    EXPECT_FALSE(workerHolds);
    // Where the process-wide barrier is missing (ThreadSanitizer) no thread holds.
    EXPECT_EQ(IsCallHoldThread(), RegisterProcessBarrier());
}

}  // namespace
}  // namespace reftest
