#pragma once
// Pixel conversions of the texture loaders into 32-bit A8R8G8B8 words
// (bytes B, G, R, A in memory). Each converts width x height pixels; the
// caller guarantees the source holds that many.

#include <cstdint>

namespace zk::d3d9pixels {

// 16-bit little-endian words, red in the top four bits, alpha in the bottom
// four; each channel times 17.
void ExpandRgba4444(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target);
// Bytes R, G, B, A to A8R8G8B8 (red and blue swapped).
void SwapRedBlue(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target);
// One byte a pixel: the alpha over white.
void AlphaOverWhite(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target);
// ETC1 blocks (8 bytes each, rows of blocks, blocks of whole 4x4 pixels);
// pixels beyond the whole blocks stay as they were.
void DecodeEtc1(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target);
// Bytes of ETC1 data of whole blocks for that size.
uint64_t Etc1Bytes(uint32_t width, uint32_t height);

}  // namespace zk::d3d9pixels
