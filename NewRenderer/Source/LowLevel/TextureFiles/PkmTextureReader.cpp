// PKM files: a 16-byte big-endian header ("PKM 10", ETC1) and the blocks of
// one level, uploaded as 32-bit texels.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <cstring>

namespace zk {

using namespace texturefile;

bool ReadPkmTexture(STextureFile& file, const std::string&) {
    constexpr uint32_t kHeaderSize = 16;
    if (file.bytes.size() < kHeaderSize) return false;
    const uint8_t* header = file.bytes.data();
    if (std::memcmp(header, "PKM ", 4) != 0 || header[4] != '1' || header[5] != '0' || Be16(header + 6) != 0)
        return false;
    const uint32_t width = Be16(header + 8);
    const uint32_t height = Be16(header + 10);
    if (width != Be16(header + 12) || height != Be16(header + 14)) return false;
    const int64_t blocks = int64_t(width / 4) * (height / 4) * 8;
    if (int64_t(file.bytes.size()) - int64_t(kHeaderSize) < blocks) return false;
    file.kind = ETextureFileKind::Pkm;
    file.format = kTexFormatArgb;
    file.width = width;
    file.height = height;
    file.sourceCode = 0;
    file.containerKind = 0;
    file.compressed = false;
    file.levels = {{kHeaderSize, uint32_t(blocks), int64_t(width) * height * 4}};
    return true;
}

}  // namespace zk
