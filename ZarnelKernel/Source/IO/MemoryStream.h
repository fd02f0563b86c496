#pragma once
// Streams over a block of memory: saves, cloned objects, decompressed data and
// downloads. An owned stream grows as it is written; a stream over a caller's
// block has a fixed size and must not outlive the block. Memory streams never
// log: out-of-range reads and writes are clamped, bad seeks return false.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>

namespace ZK_NS {

class MemoryStream {
public:
#if !ZK_PRIVATE_COPY
    // An owned, growable stream of size zero bytes, position 0.
    static std::shared_ptr<IStream> Create(uint32_t size, bool canWrite, const char* name = nullptr);
#endif
    // data null: an owned, growable stream of length zero bytes. copy: an owned,
    // growable copy of the length bytes at data. Otherwise a fixed stream over
    // the caller's block; it writes into the block only when canWrite is set,
    // so read-only data may be passed with canWrite false. Never fails.
    static std::shared_ptr<IStream> Create(const void* data, uint32_t length, bool canWrite, bool copy,
                                           const char* name = nullptr);
    // An empty, writable, growable stream.
    static std::shared_ptr<IStream> Create(const char* name = nullptr);
};

}  // namespace ZK_NS
