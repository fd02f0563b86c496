#pragma once
// The levels of an engine texture container as the device loader uploads
// them: where each level's bytes come from (stored, or LZ4-unpacked into a
// bounded buffer), the check that they cover the level, and the conversion
// of pixel kinds into A8R8G8B8 words. No device is touched here.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"
#include "platform/gfx9/Types.h"

#include <cstdint>
#include <vector>

namespace zk::d3d9container {

enum class EConversion { None, Rgba4444, SwapRedBlue, AlphaOverWhite, Etc1, Unsupported };

struct SLayout {
    plat::gfx9::Format format = plat::gfx9::Format::A8R8G8B8;
    EConversion conversion = EConversion::None;
    uint32_t sourcePixelBytes = 4;  // for the converters reading whole pixels
};

// The layout of a container the shared reader accepted.
SLayout Layout(const STextureFile& file);

// Bytes a level of that size needs before conversion.
uint64_t SourceLevelBytes(const SLayout& layout, uint32_t width, uint32_t height);

enum class ELevelResult { Ok, DecompressFail, Truncated };

// Scratch buffers kept across the levels of one load.
struct SScratch {
    std::vector<uint8_t> unpacked;
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> blocks;
};

// The bytes of a level of that size ready for upload (rows of the layout's
// format at RowPitch), pointing into the file or into the scratch buffers.
ELevelResult PrepareLevel(const STextureFile& file, const SLayout& layout, uint32_t level, uint32_t width,
                          uint32_t height, SScratch& scratch, const uint8_t*& data);

}  // namespace zk::d3d9container
