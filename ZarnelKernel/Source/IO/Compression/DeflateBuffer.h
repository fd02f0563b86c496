#pragma once
// One-call deflate of a memory buffer (event-tracking uploads and promotion
// reports).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZK_NS {

// Replaces out with the deflated data: bare deflate data when raw, else
// zlib-wrapped (header and Adler-32 trailer). An empty input leaves out empty
// (no header either) and succeeds. The fastest setting is used: these
// buffers are small and sent at once.
bool DeflateToBuffer(const void* data, size_t size, bool raw, std::vector<uint8_t>& out);

}  // namespace ZK_NS
