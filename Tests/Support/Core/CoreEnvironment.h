#pragma once
// The engine set-up every Core-level test program shares: one engine root per
// process, started before the first test, whose start-up registers every
// class the linked libraries queued. Linking ZarnelCoreTestSupport is enough.

#include "Tests/Support/LogCapture.h"

namespace ZarnelTest {

// Log entries written while the root registered the classes at start-up.
const zk::TestSupport::LogCapture& StartupLog();
// What RegisterStaticTypes answered at start-up.
bool StartupResult();

}  // namespace ZarnelTest
