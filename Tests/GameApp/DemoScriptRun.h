#pragma once
// A demo test's run of a staged script, checked as every such test checks
// it: call it through ASSERT_NO_FATAL_FAILURE, so that a run that did not
// get through ends the test.

#include "Tests/GameApp/DemoHostSupport.h"

#include <gtest/gtest.h>

namespace HostTest {

// Runs a script of the class over `seen` (which has gaveUp and stage) in
// private folders: the demo must start, end with exit code 0, and the
// script get through its steps.
template <class Script, class Seen>
void PlayDemoScript(Seen& seen) {
    PrivateFolders folders;
    const int exitCode = RunDemoWith<Script>(seen);
    ASSERT_NE(exitCode, kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped at stage " << seen.stage;
}

}  // namespace HostTest
