#pragma once
// How many identity look-ups the engine root's object registry has answered
// on the calling thread since it started. A resolved reference answers from
// its cache; tests read this count to see that it did not ask the registry
// again.

#include <cstdint>

namespace zk {

uint64_t GetObjectLookupCount();

}  // namespace zk
