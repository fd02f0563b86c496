#include "ZarnelKernel/Source/IO/Compression/Lz4.h"

// The trusting decoder is the library's "fast" one, deprecated for exactly
// that reason; its one caller is documented in Lz4.h.
#define LZ4_DISABLE_DEPRECATE_WARNINGS
#include <lz4.h>
#include <lz4hc.h>

#include <cstdlib>
#include <limits>

namespace ZK_NS {

namespace {
constexpr uint32_t kLengthLimit = 0x0FFFFFFF;
constexpr uint32_t kIntLimit = static_cast<uint32_t>(std::numeric_limits<int>::max());
}  // namespace

uint32_t Lz4CompressBound(uint32_t length) { return length + length / 255 + 16; }

int Lz4Compress(const void* source, void* destination, uint32_t length) {
    if (length >= kLengthLimit) return -1;
    return LZ4_compress_default(static_cast<const char*>(source), static_cast<char*>(destination),
                                static_cast<int>(length), static_cast<int>(Lz4CompressBound(length)));
}

int Lz4CompressHC(const void* source, void* destination, uint32_t length) {
    if (length > kLengthLimit - 1) return -1;
    void* state = std::malloc(static_cast<size_t>(LZ4_sizeofStateHC()));
    if (!state) return -1;
    const int result = LZ4_compress_HC_extStateHC(state, static_cast<const char*>(source),
                                                  static_cast<char*>(destination), static_cast<int>(length),
                                                  static_cast<int>(Lz4CompressBound(length)), LZ4HC_CLEVEL_DEFAULT);
    std::free(state);
    return result;
}

int Lz4Decompress(const void* source, void* destination, uint32_t decodedLength) {
    if (decodedLength >= kLengthLimit) return -1;
    return LZ4_decompress_fast(static_cast<const char*>(source), static_cast<char*>(destination),
                               static_cast<int>(decodedLength));
}

int Lz4DecompressSafe(const void* source, uint32_t sourceLength, void* destination, uint32_t destinationCapacity) {
    if (sourceLength > kIntLimit || destinationCapacity > kIntLimit) return -1;
    const int decoded = LZ4_decompress_safe(static_cast<const char*>(source), static_cast<char*>(destination),
                                            static_cast<int>(sourceLength), static_cast<int>(destinationCapacity));
    return decoded < 0 ? -1 : decoded;
}

bool Lz4DecompressExact(const void* source, uint32_t sourceLength, void* destination, uint32_t decodedLength) {
    // The library refuses output that would not fit, so a block one byte
    // longer fails inside; a shorter one is caught by the count.
    if (decodedLength > kIntLimit) return false;
    return Lz4DecompressSafe(source, sourceLength, destination, decodedLength) == static_cast<int>(decodedLength);
}

}  // namespace ZK_NS
