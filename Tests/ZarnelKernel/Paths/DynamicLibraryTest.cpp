// Loading a real shared library built beside the tests.
#include "ZarnelKernel/Source/Platform/DynamicLibrary.h"

#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include <gtest/gtest.h>

using namespace ZarnelTest;

namespace {

TEST(DynamicLibrary, LoadsLooksUpAndFrees) {
    zk::DynamicLibraryHandle library = zk::LoadDynamicLibrary(PATHS_PROBE_LIBRARY);
    ASSERT_NE(library, nullptr);
    auto answer = reinterpret_cast<int (*)()>(zk::GetDynamicLibraryFunction(library, "ZarnelProbeAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(zk::GetDynamicLibraryFunction(library, "NoSuchFunction"), nullptr);
    EXPECT_EQ(zk::GetDynamicLibraryFunction(nullptr, "ZarnelProbeAnswer"), nullptr);
    zk::FreeDynamicLibrary(library);
}

TEST(DynamicLibrary, OnlyAbsolutePathsAreLoaded) {
    struct Case {
        const char* path;
        bool logged;
    };
    const Case cases[] = {
        {"libzarnel_paths_probe.so", true},
        {"./libzarnel_paths_probe.so", true},
        {"", true},
        {"/nonexistent/libzarnel_paths_probe.so", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(zk::LoadDynamicLibrary(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Entries().size(), c.logged ? 1u : 0u) << c.path;
    }
}

}  // namespace
