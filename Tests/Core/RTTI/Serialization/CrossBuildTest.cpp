// One program saves 10,000 objects to real files; a second program whose
// classes changed loads them (see CrossBuild/).

#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace sertest {
namespace {

// Exit status and standard output of a command.
std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, output};
    std::array<char, 512> piece;
    while (fgets(piece.data(), piece.size(), pipe)) output += piece.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CrossBuild, ChangedClassesLoadWhatTheOldBuildSaved) {
    ZarnelTest::TempFolder folder;
    const std::string files = "'" + (folder / "objects.sav") + "' '" + (folder / "objects.rec") + "'";
    const auto [saved, saveOutput] = RunCommand(std::string(CROSS_SAVE_PATH) + " " + files);
    ASSERT_EQ(saved, 0) << saveOutput;
    EXPECT_NE(saveOutput.find("saved 10000 objects"), std::string::npos) << saveOutput;
    const auto [loaded, loadOutput] = RunCommand(std::string(CROSS_LOAD_PATH) + " " + files);
    EXPECT_EQ(loaded, 0) << loadOutput;
    EXPECT_NE(
        loadOutput.find("chunk form: 10000 objects loaded, 10000 match, 1 retyped-field warnings, 5000 removed-trigger "
                        "warnings, 5001 log lines"),
        std::string::npos)
        << loadOutput;
    EXPECT_NE(loadOutput.find("stream form: 10000 objects loaded, 10000 match, 4999 retyped-field errors, 5000 "
                              "removed-trigger warnings, 9999 log lines"),
              std::string::npos)
        << loadOutput;
}

}  // namespace
}  // namespace sertest
