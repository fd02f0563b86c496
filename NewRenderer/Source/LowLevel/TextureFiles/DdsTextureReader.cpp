// DDS files: a 128-byte header and the top level; DXT1/3/5 blocks or 32-bit
// ARGB pixels. Further levels in the file are not read.

#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <algorithm>

namespace zk {

using namespace texturefile;

namespace {
constexpr uint32_t kDdsMagic = 0x20534444;  // "DDS "
constexpr uint32_t kDdsHeaderSize = 128;
}  // namespace

bool ReadDdsTexture(STextureFile& file, const std::string& name) {
    if (file.bytes.size() < kDdsHeaderSize) return false;
    const uint8_t* header = file.bytes.data();
    const uint32_t pixelFlags = Le32(header + 80);
    if (Le32(header) != kDdsMagic || Le32(header + 4) != 124 || (pixelFlags != 4 && pixelFlags != 0x41) ||
        !(Le32(header + 108) & 0x1000))
        return false;
    const uint32_t height = Le32(header + 12);
    const uint32_t width = Le32(header + 16);
    const uint32_t pitchOrLinearSize = Le32(header + 20);
    if (width > kMaxTextureSide || height > kMaxTextureSide) return false;
    const uint32_t fourCC = pixelFlags == 4 ? Le32(header + 84) : 0;
    int format = kTexFormatArgb;
    int blockSize = 0;
    if (pixelFlags == 4) {
        switch (fourCC) {
            case FourCC('D', 'X', 'T', '1'):
                format = kTexFormatDxt1, blockSize = 8;
                break;
            case FourCC('D', 'X', 'T', '3'):
                format = kTexFormatDxt3, blockSize = 16;
                break;
            case FourCC('D', 'X', 'T', '5'):
                format = kTexFormatDxt5, blockSize = 16;
                break;
            default:
                return false;
        }
    } else if (Le32(header + 92) != 0xFF0000 || Le32(header + 96) != 0xFF00 || Le32(header + 100) != 0xFF ||
               Le32(header + 104) != 0xFF000000) {
        return false;
    }
    const uint64_t declared = blockSize ? uint64_t(height) * pitchOrLinearSize : uint64_t(width) * 4;
    if (declared == 0)
        RendererLog(2, __FILE__, __LINE__, "ReadDdsTexture", "There is no data size specified in '%s' dds file",
                    name.c_str());
    // Uploaded rows of 32-bit pixels are padded to whole blocks of four.
    const int64_t upload =
        blockSize ? int64_t(std::max<uint32_t>(1, width / 4)) * std::max<uint32_t>(1, height / 4) * blockSize
                  : int64_t((uint64_t(width) + 3) / 4 * 4) * 4 * height;
    // The top level has to be there: a file cut short is no texture.
    const int64_t present = blockSize ? upload : int64_t(width) * 4 * height;
    if (int64_t(file.bytes.size()) - int64_t(kDdsHeaderSize) < present) return false;
    file.kind = ETextureFileKind::Dds;
    file.format = format;
    file.width = width;
    file.height = height;
    file.sourceCode = fourCC;
    file.containerKind = 0;
    file.compressed = false;
    file.levels = {{kDdsHeaderSize, uint32_t(present), upload}};
    return true;
}

}  // namespace zk
