// The start-up tests run in a working folder of their own: the logger writes
// its text file to "out/" there, and the tests read it back.
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    static ZarnelTest::TempFolder work("zarnel-startup-run");
    std::filesystem::current_path(work.Root());
    std::filesystem::create_directories("out");
    std::filesystem::create_directories("data");
    // Profiles are written under the data home: never the user's.
    setenv("XDG_DATA_HOME", work.Path("data").c_str(), 1);
    setenv("ZK_LOG_CONFIG", "+file", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Each start-up posts a job for the host's first dispatch pass; the
    // tests have no message loop, so they run it here.
    zk::DispatchPendingEvents();
    return result;
}
