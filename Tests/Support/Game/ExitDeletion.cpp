#include "Tests/Support/Game/ExitDeletion.h"

#include "Tests/Support/ProbeProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace projecttest {

void ExpectExitDeletionsCountNothing(const std::string& launcher, const std::string& payload,
                                     const std::vector<std::string>& classNames) {
    ZarnelTest::TempFolder folder("zarnel-exit-deletion");
    ASSERT_TRUE(folder.Made());
    std::vector<std::string> arguments = {payload};
    arguments.insert(arguments.end(), classNames.begin(), classNames.end());
    const ProbeResult result = RunProbe(launcher, folder.Root(), {}, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const std::string& name : classNames) {
        // Two made and one released while the class lived.
        EXPECT_NE(result.out.find("before " + name + " created=2 live=1\n"), std::string::npos)
            << result.out << result.err;
        EXPECT_NE(result.out.find("after " + name + " raw=null deleted created=2 live=1 registered=0\n"),
                  std::string::npos)
            << result.out << result.err;
    }
}

}  // namespace projecttest
