#pragma once
// What the in-process tests of the real application on the demo game share:
// private runtime, data and home folders (the single-instance lock and the
// profiles are the run's own), and steps run in the dispatch pass that
// follows each frame of the application's own loop.

#include "Tests/Support/TempFolder.h"

#include <functional>

namespace HostTest {

class PrivateFolders {
public:
    PrivateFolders();

private:
    ZarnelTest::TempFolder m_temp;
};

// Runs the action in the dispatch pass after the given number of further
// frames (main thread).
void AfterFrames(int frames, std::function<void()> action);

}  // namespace HostTest
