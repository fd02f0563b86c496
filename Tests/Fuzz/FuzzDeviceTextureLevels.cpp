// Texture files of any bytes through the readers in the engine's order, then,
// for what a reader accepts, the level preparation the device back end runs
// before each upload (bounded LZ4 unpacking, coverage checks, pixel
// conversions, ETC1 and PVRTC decoding). Every level handed on must cover
// its rows.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9ContainerLevels.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "platform/gfx9/FormatInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

namespace container = zk::d3d9container;
namespace gfx9 = plat::gfx9;

// Reads every byte the upload would copy, so the sanitizer sees any overrun.
uint32_t Touch(const uint8_t* data, uint64_t bytes) {
    uint32_t sum = 0;
    for (uint64_t i = 0; i < bytes; ++i) sum += data[i];
    return sum;
}

void PrepareContainer(const zk::STextureFile& file) {
    const gfx9::Format format = container::Format(file);
    const bool compressed = gfx9::IsCompressedFormat(format);
    const uint32_t width = compressed ? (file.width + 3) & ~3u : file.width;
    const uint32_t height = compressed ? (file.height + 3) & ~3u : file.height;
    // The loader refuses textures beyond the device's size before uploading.
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return;
    container::SScratch scratch;
    for (uint32_t level = 0; level < file.levels.size() && level < 16; ++level) {
        const uint32_t levelWidth = std::max(1u, width >> level);
        const uint32_t levelHeight = std::max(1u, height >> level);
        const uint8_t* data = nullptr;
        if (!container::PrepareLevel(file, format, level, levelWidth, levelHeight, scratch, data, "fuzz")) return;
        Touch(data, gfx9::LevelBytes(format, levelWidth, levelHeight));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zk::STextureFile file;
    file.bytes.assign(data, data + size);
    if (!zk::ReadTextureFile(file, "fuzz")) return 0;
    if (file.levels.empty()) __builtin_trap();
    switch (file.kind) {
        case zk::ETextureFileKind::Container:
            PrepareContainer(file);
            break;
        case zk::ETextureFileKind::Pkm: {
            // The reader promised the whole blocks; the loader decodes them in place.
            if (file.width > 4096 || file.height > 4096) break;
            if (file.levels[0].offset + zk::Etc1DataSize(int(file.width), int(file.height)) > file.bytes.size())
                __builtin_trap();
            std::vector<uint32_t> pixels(size_t(file.width) * file.height);
            zk::ConvertETC1(int(file.width), int(file.height), file.LevelData(0), pixels.data());
            break;
        }
        case zk::ETextureFileKind::Pvr: {
            if (uint64_t(file.levels[0].offset) + file.levels[0].size > file.bytes.size()) __builtin_trap();
            const int kind = int(file.sourceCode) - 0x10;
            if ((kind != 8 && kind != 9) || file.width > 1024 || file.height > 1024) {
                Touch(file.LevelData(0), file.levels[0].size);
                break;
            }
            // The loader refuses a level shorter than its kind decodes.
            if (file.levels[0].size < zk::PvrtcDataSize(int(file.width), int(file.height), kind == 8 ? 2 : 4)) break;
            std::vector<uint32_t> pixels(size_t(file.width) * file.height);
            if (kind == 8)
                zk::ConvertPVRTC2(int(file.width), int(file.height), file.LevelData(0), pixels.data());
            else
                zk::ConvertPVRTC4(int(file.width), int(file.height), file.LevelData(0), pixels.data());
            break;
        }
        default:
            // Every other reader checked that its first level lies in the file.
            if (uint64_t(file.levels[0].offset) + file.levels[0].size > file.bytes.size()) __builtin_trap();
            Touch(file.LevelData(0), file.levels[0].size);
            break;
    }
    return 0;
}
