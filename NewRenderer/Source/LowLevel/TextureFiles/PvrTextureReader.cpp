// PVR files with a 44- or 52-byte header and one surface: uncompressed pixel
// types 0x10-0x17 and PVRTC 0x18/0x19, all uploaded as 32-bit texels.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <algorithm>

namespace zk {

using namespace texturefile;

bool ReadPvrTexture(STextureFile& file, const std::string&) {
    const std::vector<uint8_t>& bytes = file.bytes;
    if (bytes.size() < 44) return false;
    const uint8_t* header = bytes.data();
    const uint32_t headerSize = Le32(header);
    const uint32_t flags = Le32(header + 16);
    const bool cubeMap = (flags & 0x1000) != 0;
    if (headerSize == 52) {
        if (bytes.size() < 52) return false;
        const uint32_t surfaces = Le32(header + 48);
        if (!(surfaces == 1 || (surfaces == 0 && !cubeMap))) return false;
    } else if (headerSize != 44 || cubeMap) {
        return false;
    }
    const uint32_t pixelType = flags & 0xFF;
    const bool pvrtc = pixelType == 0x18 || pixelType == 0x19;
    // Twiddled texels only come compressed.
    if ((flags & 0x200) && !pvrtc) return false;
    if (pixelType < 0x10 || pixelType > 0x19) return false;
    static const int kBytesPerTexel[8] = {2, 2, 4, 2, 2, 3, 1, 2};
    const uint32_t height = Le32(header + 4);
    const uint32_t width = Le32(header + 8);
    if (width > kMaxTextureSide || height > kMaxTextureSide) return false;
    int64_t stored = 0;
    int64_t upload = 0;
    if (pvrtc) {
        const uint32_t headerBits = Le32(header + 24);
        // PVRTC has 2 or 4 bits a texel; more than 32 is a damaged header.
        if (headerBits > 32) return false;
        const int64_t bits = headerBits ? headerBits : (pixelType == 0x18 ? 2 : 4);
        const int64_t minWidth = pixelType == 0x18 ? 16 : 8;
        stored = (std::max<int64_t>(width, minWidth) * std::max<int64_t>(height, 8) * bits + 7) / 8;
        upload = int64_t(width) * height * 4;  // decoded to 32-bit texels
    } else {
        stored = int64_t(width) * height * kBytesPerTexel[pixelType - 0x10];
        upload = stored;
    }
    if (int64_t(bytes.size()) - int64_t(headerSize) < stored) return false;
    file.kind = ETextureFileKind::Pvr;
    file.format = kTexFormatArgb;
    file.width = width;
    file.height = height;
    file.sourceCode = pixelType;
    file.containerKind = 0;
    file.compressed = false;
    file.levels = {{headerSize, uint32_t(stored), upload}};
    return true;
}

}  // namespace zk
