#pragma once
// The one-bit BMP hit-mask format, shared by the mask reader and writer of the
// scene layer and the renderer's texel expansion, so that all of them accept
// and refuse the same files: the header checks in the order a reader meets
// them, the size bounds and the header a writer puts out.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>

namespace ZK_NS {

// File header (14 bytes) and info header (40 bytes).
inline constexpr uint32_t kHitMaskHeaderSize = 54;
// The data offset of a file with a two-entry palette (the written form).
inline constexpr uint32_t kHitMaskPaletteDataOffset = 62;
// The largest side either reader takes, the largest texture side.
inline constexpr int64_t kHitMaskMaxSide = 16384;
inline constexpr int32_t kHitMaskPixelsPerMetre = 2835;

enum class EHitMaskStatus {
    Ok,
    ShortFileHeader,
    UnknownType,
    ShortInfoSize,
    Os2Header,
    ShortInfoHeader,
    Compressed,
    PlaneCount,
    BitCount,
    UnknownPalette,
    ZeroSize,
    TooLarge,
    ShortData,  // a row cut off: for readers of the rows
};

struct SHitMaskHeader {
    int32_t width = 0;
    int32_t storedHeight = 0;  // negative: rows stored top down
    uint32_t dataOffset = 0;   // where the first stored row starts
    int64_t height = 0;        // the absolute stored height
    int64_t stride = 0;        // bytes per row, a multiple of 4
    bool invert = false;       // the palette's entry 0 is the brighter one
};

// Parses the first size bytes of a file (62 cover everything the header
// decides; fewer give the refusal of the first field that is cut off, and a
// cut-off palette reads as black and black). Checks the side bounds too:
// ZeroSize for a width or height of 0 or a negative width, TooLarge past
// kHitMaskMaxSide (the stored height INT_MIN included).
EHitMaskStatus ParseHitMaskHeader(const uint8_t* bytes, size_t size, SHitMaskHeader& header);

// TooLarge when the stored rows reach past fileSize bytes; sizes in 64 bits.
EHitMaskStatus CheckHitMaskExtent(const SHitMaskHeader& header, uint64_t fileSize);

// Where mask row row (0 the top) is stored in the file.
uint64_t HitMaskRowOffset(const SHitMaskHeader& header, int64_t row);

// The log and error text of a refusal; empty for Ok.
const char* HitMaskStatusText(EHitMaskStatus status);

// The 62 bytes in front of the rows of a width x height mask stored top
// down with the black-and-white palette.
// Bytes of one row: the pixels padded to a multiple of 32.
inline int64_t HitMaskStride(int64_t width) { return (width + 31) / 32 * 4; }

void WriteHitMaskHeader(int32_t width, int32_t height, uint8_t (&bytes)[kHitMaskPaletteDataOffset]);

}  // namespace ZK_NS
