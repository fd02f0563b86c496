// Pixel conversions of the texture loaders, and the ETC1 block decoder.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9TexturePixels.h"

#include <algorithm>

namespace zk::d3d9pixels {

namespace {

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Intensity modifiers of ETC1 by table and pixel index (index 0, 1 add,
// 2, 3 subtract).
constexpr int kEtc1Modifiers[8][2] = {{2, 8},   {5, 17},  {9, 29},  {13, 42},
                                      {18, 60}, {24, 80}, {33, 106}, {47, 183}};

int Clamp255(int value) { return std::clamp(value, 0, 255); }

void DecodeEtc1Block(const uint8_t* block, uint32_t* target, uint32_t stride) {
    int base[2][3];
    const bool differential = (block[3] & 2) != 0;
    const bool flipped = (block[3] & 1) != 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int byte = block[channel];
        if (differential) {
            const int first = byte >> 3;
            int delta = byte & 7;
            if (delta >= 4) delta -= 8;
            const int second = std::clamp(first + delta, 0, 31);
            base[0][channel] = first << 3 | first >> 2;
            base[1][channel] = second << 3 | second >> 2;
        } else {
            base[0][channel] = (byte >> 4) * 17;
            base[1][channel] = (byte & 15) * 17;
        }
    }
    const int tables[2] = {block[3] >> 5, (block[3] >> 2) & 7};
    const uint32_t high = uint32_t(block[4]) << 8 | block[5];
    const uint32_t low = uint32_t(block[6]) << 8 | block[7];
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const int bit = x * 4 + y;
            const int index = int((high >> bit) & 1) << 1 | int((low >> bit) & 1);
            const int half = flipped ? (y >= 2) : (x >= 2);
            const int step = kEtc1Modifiers[tables[half]][index & 1];
            const int modifier = index & 2 ? -step : step;
            target[size_t(y) * stride + x] = Argb(255, uint32_t(Clamp255(base[half][0] + modifier)),
                                                  uint32_t(Clamp255(base[half][1] + modifier)),
                                                  uint32_t(Clamp255(base[half][2] + modifier)));
        }
    }
}

}  // namespace

void ExpandRgba4444(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target) {
    const uint64_t count = uint64_t(width) * height;
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t word = uint32_t(source[2 * i]) | uint32_t(source[2 * i + 1]) << 8;
        target[i] = Argb((word & 15) * 17, (word >> 12) * 17, ((word >> 8) & 15) * 17, ((word >> 4) & 15) * 17);
    }
}

void SwapRedBlue(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target) {
    const uint64_t count = uint64_t(width) * height;
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* pixel = source + 4 * i;
        target[i] = Argb(pixel[3], pixel[0], pixel[1], pixel[2]);
    }
}

void AlphaOverWhite(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target) {
    const uint64_t count = uint64_t(width) * height;
    for (uint64_t i = 0; i < count; ++i) target[i] = Argb(source[i], 255, 255, 255);
}

uint64_t Etc1Bytes(uint32_t width, uint32_t height) { return uint64_t(width / 4) * (height / 4) * 8; }

void DecodeEtc1(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* target) {
    const uint32_t blocksWide = width / 4;
    const uint32_t blocksHigh = height / 4;
    for (uint32_t by = 0; by < blocksHigh; ++by)
        for (uint32_t bx = 0; bx < blocksWide; ++bx)
            DecodeEtc1Block(source + (size_t(by) * blocksWide + bx) * 8, target + size_t(by) * 4 * width + bx * 4,
                            width);
}

}  // namespace zk::d3d9pixels
