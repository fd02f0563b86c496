#pragma once
// Reading helpers of the CPU-side image loaders: exact reads (a short read
// is a failure, never stale bytes) and the bytes left in the stream, so that
// sizes from a header are checked before anything is allocated for them.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>

namespace zk::imageloader {

inline bool ReadExact(IStreamReader& reader, void* buffer, uint32_t count) {
    return count == 0 || reader.Read(buffer, count) == count;
}

// Bytes between the stream's position and its end; 0 without a stream.
inline uint64_t BytesLeft(IStreamReader& reader) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    if (!stream) return 0;
    const uint32_t size = stream->GetSize(), position = stream->Tell();
    return size > position ? size - position : 0;
}

inline uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The largest side and pixel count decoded, as the kernel's image decoder.
inline constexpr int64_t kMaxSide = 16384;
inline constexpr int64_t kMaxPixels = int64_t(64) * 1024 * 1024;

}  // namespace zk::imageloader
