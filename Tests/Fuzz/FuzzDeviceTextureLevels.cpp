// Texture files of any bytes through the readers in the engine's order, then,
// for what a reader accepts, the level preparation the device back end runs
// before each upload (bounded LZ4 unpacking, coverage checks, pixel
// conversions, ETC1 decoding). Every level handed on must cover its rows.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9ContainerLevels.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9TexturePixels.h"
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
    const container::SLayout layout = container::Layout(file);
    if (layout.conversion == container::EConversion::Unsupported) return;
    const bool compressed = gfx9::IsCompressedFormat(layout.format);
    const uint32_t width = compressed ? (file.width + 3) & ~3u : file.width;
    const uint32_t height = compressed ? (file.height + 3) & ~3u : file.height;
    // The loader refuses textures beyond the device's size before uploading.
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return;
    container::SScratch scratch;
    for (uint32_t level = 0; level < file.levels.size() && level < 16; ++level) {
        const uint32_t levelWidth = std::max(1u, width >> level);
        const uint32_t levelHeight = std::max(1u, height >> level);
        const uint8_t* data = nullptr;
        if (container::PrepareLevel(file, layout, level, levelWidth, levelHeight, scratch, data) !=
            container::ELevelResult::Ok)
            return;
        Touch(data, gfx9::LevelBytes(layout.format, levelWidth, levelHeight));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zk::STextureFile file;
    file.bytes.assign(data, data + size);
    if (!zk::ReadTextureFile(file, "fuzz")) return 0;
    if (file.levels.empty()) __builtin_trap();
    switch (file.kind) {
        case zk::ETextureFileKind::Container: PrepareContainer(file); break;
        case zk::ETextureFileKind::Pkm: {
            const uint32_t width = (file.width + 3) & ~3u;
            const uint32_t height = (file.height + 3) & ~3u;
            if (width > 4096 || height > 4096) break;
            if (file.levels[0].offset + zk::d3d9pixels::Etc1Bytes(width, height) > file.bytes.size()) break;
            std::vector<uint32_t> pixels(size_t(width) * height);
            zk::d3d9pixels::DecodeEtc1(file.LevelData(0), width, height, pixels.data());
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
