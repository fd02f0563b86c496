#pragma once
// Turning 16-bit, 8-bit and block-compressed texels into 32-bit texels for
// upload. The Convert* functions write width x height texels, bytes B, G, R,
// A; the Decode* functions give bytes R, G, B, A (what the readers hand out
// when asked to decode). Callers pass sources of the full size (see the
// size functions); nothing here reads past them.

#include <cstddef>
#include <cstdint>

namespace zk {

// Bytes of ETC1 blocks for a picture (whole 4 x 4 blocks).
size_t Etc1DataSize(int width, int height);
// Bytes of PVRTC data: (max(width, 16 or 8) x max(height, 8) x bits + 7) / 8.
size_t PvrtcDataSize(int width, int height, int bitsPerPixel);

// ETC1 blocks (two big-endian 32-bit words each, rows of blocks) into R, G,
// B, A texels with alpha 255. Sides that are not multiples of 4 are clipped.
void DecodeETC1(int width, int height, const uint8_t* blocks, uint8_t* rgba);
// PVRTC at 2 or 4 bits a texel into R, G, B, A texels. False, output
// untouched, for sides that are not powers of two or other bit counts.
bool DecodePVRTC(int width, int height, const uint8_t* data, int bitsPerPixel, uint8_t* rgba);

void ConvertRGBA4444(int width, int height, const void* source, void* destination);
// Exchanges bytes 0 and 2 of every texel; source and destination may be the
// same buffer.
void SwapRedBlue(int width, int height, const void* source, void* destination);
void ConvertAlpha8(int width, int height, const void* source, void* destination);
void ConvertETC1(int width, int height, const void* source, void* destination);
bool ConvertPVRTC2(int width, int height, const void* source, void* destination);
bool ConvertPVRTC4(int width, int height, const void* source, void* destination);

}  // namespace zk
