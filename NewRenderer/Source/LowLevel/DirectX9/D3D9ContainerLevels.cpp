// Container levels ready for upload: bounded LZ4 unpacking, coverage checks
// and the pixel conversions of each container kind.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9ContainerLevels.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9TexturePixels.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "platform/gfx9/FormatInfo.h"

#include <lz4.h>

#include <cstring>

namespace zk::d3d9container {

namespace gfx9 = plat::gfx9;

namespace {

constexpr uint32_t kSlack = 4096;  // unpacked bytes allowed beyond a level
uint32_t RoundUp4(uint32_t value) { return (value + 3) & ~3u; }

}  // namespace

SLayout Layout(const STextureFile& file) {
    SLayout layout;
    switch (file.containerKind) {
        case 2:
            if (file.format == kTexFormatDxt1) layout.format = gfx9::Format::DXT1;
            if (file.format == kTexFormatDxt3) layout.format = gfx9::Format::DXT3;
            if (file.format == kTexFormatDxt5) layout.format = gfx9::Format::DXT5;
            break;
        case 3:
            switch (file.sourceCode & 0x7FFFFFFF) {
                case 0: layout.conversion = EConversion::Rgba4444, layout.sourcePixelBytes = 2; break;
                case 2: layout.conversion = EConversion::SwapRedBlue; break;
                case 6: layout.conversion = EConversion::AlphaOverWhite, layout.sourcePixelBytes = 1; break;
                default: layout.conversion = EConversion::Unsupported; break;
            }
            break;
        case 4: layout.conversion = file.sourceCode == 1 ? EConversion::Etc1 : EConversion::SwapRedBlue; break;
        default: break;
    }
    return layout;
}

uint64_t SourceLevelBytes(const SLayout& layout, uint32_t width, uint32_t height) {
    switch (layout.conversion) {
        case EConversion::None: return gfx9::LevelBytes(layout.format, width, height);
        case EConversion::Etc1: return d3d9pixels::Etc1Bytes(RoundUp4(width), RoundUp4(height));
        default: return uint64_t(width) * height * layout.sourcePixelBytes;
    }
}

ELevelResult PrepareLevel(const STextureFile& file, const SLayout& layout, uint32_t level, uint32_t width,
                          uint32_t height, SScratch& scratch, const uint8_t*& data) {
    const STextureFileLevel& record = file.levels[level];
    const uint64_t needed = SourceLevelBytes(layout, width, height);
    data = file.LevelData(level);
    uint64_t available = record.size;
    if (file.bytes[20] & 1) {
        // The unpacked size must cover the level, and no more than a level's
        // worth is ever allocated, whatever the file claims.
        if (record.uploadSize < int64_t(needed) || uint64_t(record.uploadSize) > needed + kSlack)
            return ELevelResult::DecompressFail;
        scratch.unpacked.resize(size_t(record.uploadSize));
        const int produced =
            LZ4_decompress_safe(reinterpret_cast<const char*>(data), reinterpret_cast<char*>(scratch.unpacked.data()),
                                int(record.size), int(scratch.unpacked.size()));
        if (produced != int(record.uploadSize)) return ELevelResult::DecompressFail;
        data = scratch.unpacked.data();
        available = scratch.unpacked.size();
    }
    if (available < needed) return ELevelResult::Truncated;
    if (layout.conversion == EConversion::None) return ELevelResult::Ok;
    scratch.pixels.assign(size_t(width) * height, 0);
    switch (layout.conversion) {
        case EConversion::Rgba4444: d3d9pixels::ExpandRgba4444(data, width, height, scratch.pixels.data()); break;
        case EConversion::SwapRedBlue: d3d9pixels::SwapRedBlue(data, width, height, scratch.pixels.data()); break;
        case EConversion::AlphaOverWhite: d3d9pixels::AlphaOverWhite(data, width, height, scratch.pixels.data()); break;
        case EConversion::Etc1: {
            const uint32_t paddedWidth = RoundUp4(width);
            const uint32_t paddedHeight = RoundUp4(height);
            scratch.blocks.assign(size_t(paddedWidth) * paddedHeight, 0);
            d3d9pixels::DecodeEtc1(data, paddedWidth, paddedHeight, scratch.blocks.data());
            for (uint32_t row = 0; row < height; ++row)
                std::memcpy(scratch.pixels.data() + size_t(row) * width, scratch.blocks.data() + size_t(row) * paddedWidth,
                            size_t(width) * 4);
            break;
        }
        default: break;
    }
    data = reinterpret_cast<const uint8_t*>(scratch.pixels.data());
    return ELevelResult::Ok;
}

}  // namespace zk::d3d9container
