// DXT blocks through stb_dxt and the level patterns of the writers.

#include "Tests/NewRenderer/DirectX9/D3D9TextureWriters.h"

#include <cstring>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_dxt.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace d3d9test {

Bytes CompressDxt(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height, bool dxt5) {
    const uint32_t blocksWide = std::max(1u, (width + 3) / 4);
    const uint32_t blocksHigh = std::max(1u, (height + 3) / 4);
    Bytes out;
    for (uint32_t by = 0; by < blocksHigh; ++by) {
        for (uint32_t bx = 0; bx < blocksWide; ++bx) {
            uint8_t block[64];
            for (uint32_t y = 0; y < 4; ++y) {
                for (uint32_t x = 0; x < 4; ++x) {
                    const uint32_t sx = std::min(bx * 4 + x, width - 1);
                    const uint32_t sy = std::min(by * 4 + y, height - 1);
                    std::copy_n(rgba.begin() + std::ptrdiff_t((size_t(sy) * width + sx) * 4), 4,
                                block + (y * 4 + x) * 4);
                }
            }
            uint8_t packed[16];
            stb_compress_dxt_block(packed, block, dxt5 ? 1 : 0, STB_DXT_NORMAL);
            out.insert(out.end(), packed, packed + (dxt5 ? 16 : 8));
        }
    }
    return out;
}

std::vector<uint8_t> Pattern(uint32_t width, uint32_t height, uint32_t seed) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* pixel = &rgba[(size_t(y) * width + x) * 4];
            pixel[0] = uint8_t(x * 7 + seed * 31);
            pixel[1] = uint8_t(y * 5 + seed * 17);
            pixel[2] = uint8_t((x ^ y) * 3 + seed);
            pixel[3] = uint8_t(255 - ((x + y + seed) & 0x3F));
        }
    }
    return rgba;
}

}  // namespace d3d9test
