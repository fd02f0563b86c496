#pragma once
// The levels of an engine texture container as the device loader uploads
// them: DXT blocks as they are stored, every other kind turned into
// A8R8G8B8 texels. Unpacking, its bounds and the coverage check, and the
// conversions are the shared container functions; no device is touched here.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"
#include "platform/gfx9/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk::d3d9container {

// The device format of a container the shared reader accepted.
plat::gfx9::Format Format(const STextureFile& file);

// Scratch buffers kept across the levels of one load.
struct SScratch {
    std::vector<uint8_t> raw;
    std::vector<uint8_t> texels;
};

// The bytes of a level of that size ready for upload (rows of the format at
// RowPitch), pointing into the scratch buffers. False after a log line.
bool PrepareLevel(const STextureFile& file, plat::gfx9::Format format, uint32_t level, uint32_t width, uint32_t height,
                  SScratch& scratch, const uint8_t*& data, const std::string& name);

}  // namespace zk::d3d9container
