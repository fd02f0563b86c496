#pragma once
// The engine init lock: held by the root's start-up and shut-down, so the two
// never overlap.

#include "ZarnelKernel/Source/Threading/Mutex.h"

namespace zk {

Mutex& EngineInitLock();

}  // namespace zk
