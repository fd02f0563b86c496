#pragma once
// The callbacks the engine root runs at shut-down. They live below the root
// so that the game floor (the HUD clears its active-HUD reference through
// one) can register them.

#include <cstddef>
#include <functional>

namespace zk {

// Run in order, then cleared, by RunFinalizeCallbacks at shut-down.
void AddFinalizeCallback(std::function<void()> callback);
void RunFinalizeCallbacks();
// How many callbacks wait for the next shut-down.
size_t GetFinalizeCallbackCount();

}  // namespace zk
