// The engine's texture container: a 28-byte header (magic, version, total
// size, offset of the first level record, size, kind, level count, code)
// followed by level records of stored size, unpacked size and stored bytes.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

using namespace texturefile;

namespace {

constexpr uint32_t kContainerMagic = FourCC('Z', 'T', 'E', 'X');
// The container's magic in older data; read as well.
constexpr uint32_t kContainerMagicOld = FourCC('V', 'O', 'Z', 'I');
constexpr int kContainerVersion = 1;
constexpr uint32_t kContainerHeaderSize = 28;

// The format the kind and code give; false for codes no back end takes.
bool ContainerFormat(uint8_t kind, uint32_t code, int& format) {
    format = kTexFormatArgb;
    switch (kind) {
        case 2:
            switch (code) {
                case FourCC('D', 'X', 'T', '1'):
                    format = kTexFormatDxt1;
                    return true;
                case FourCC('D', 'X', 'T', '3'):
                    format = kTexFormatDxt3;
                    return true;
                case FourCC('D', 'X', 'T', '5'):
                    format = kTexFormatDxt5;
                    return true;
                case FourCC('A', 'R', 'G', 'B'):
                    return true;
                default:
                    return false;
            }
        case 3: {
            const uint32_t pixelKind = code & 0x7FFFFFFF;
            return pixelKind == 0 || pixelKind == 2 || pixelKind == 6 || pixelKind == 8 || pixelKind == 9;
        }
        case 4:
            return code == 0 || code == 1;
        default:
            return true;
    }
}

}  // namespace

bool ReadContainerTexture(STextureFile& file, const std::string& name, bool allLevels) {
    const std::vector<uint8_t>& bytes = file.bytes;
    if (bytes.size() < kContainerHeaderSize) return false;
    const uint8_t* header = bytes.data();
    const uint32_t magic = Le32(header);
    if ((magic != kContainerMagic && magic != kContainerMagicOld) || Le32(header + 12) < kContainerHeaderSize ||
        Le32(header + 8) != bytes.size())
        return false;
    const int version = Le16(header + 4);
    if (version > kContainerVersion) {
        LogError(__FILE__, __LINE__, "ReadContainerTexture", 0,
                 "Can't load texture '%s', only versions up to %d are supported, file version is %d", name.c_str(),
                 kContainerVersion, version);
        return false;
    }
    int format = kTexFormatArgb;
    if (!ContainerFormat(header[21], Le32(header + 24), format)) return false;
    if (header[22] == 0) return false;
    const uint16_t count = allLevels ? header[22] : 1;
    // No level record nor its stored bytes may run past the end of the file.
    std::vector<STextureFileLevel> levels;
    levels.reserve(count);
    const uint64_t size = bytes.size();
    uint64_t position = Le32(header + 12);
    for (uint16_t level = 0; level < count; ++level) {
        if (position + 8 > size) return false;
        const uint32_t stored = Le32(header + position);
        if (position + 8 + stored > size) return false;
        levels.push_back({uint32_t(position + 8), stored, int64_t(Le32(header + position + 4))});
        position += 8 + uint64_t(stored);
    }
    file.kind = ETextureFileKind::Container;
    file.format = format;
    file.width = Le16(header + 16);
    file.height = Le16(header + 18);
    file.containerKind = header[21];
    file.compressed = header[20] != 0;
    file.sourceCode = Le32(header + 24);
    file.levels = std::move(levels);
    return true;
}

}  // namespace zk
