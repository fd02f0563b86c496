#pragma once
// Sizes of the texture formats: rows of pixels or of 4x4 blocks.

#include "platform/gfx9/Types.h"

namespace plat::gfx9 {

bool IsTextureFormat(Format f);       // A8R8G8B8, X8R8G8B8, A8, DXT1/3/5
bool IsCompressedFormat(Format f);    // DXT1/3/5
bool IsRenderTargetFormat(Format f);  // A8R8G8B8, X8R8G8B8
std::uint32_t BlockBytes(Format f);   // bytes per 4x4 block (compressed formats)
std::uint32_t PixelBytes(Format f);   // bytes per pixel (uncompressed formats)

// Bytes of one row (of pixels, or of blocks for compressed formats).
std::uint32_t RowPitch(Format f, std::uint32_t width);
// Number of rows as RowPitch counts them.
std::uint32_t RowCount(Format f, std::uint32_t height);
std::uint32_t LevelBytes(Format f, std::uint32_t width, std::uint32_t height);

}  // namespace plat::gfx9
