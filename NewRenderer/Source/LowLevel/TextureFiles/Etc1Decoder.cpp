// ETC1 blocks: two sub-blocks (2 x 4, or 4 x 2 when the flip bit is set),
// each a base colour (individual 4-bit or differential 5+3-bit) shifted by a
// modifier table row that the 2-bit texel indices pick from.

#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"

#include <algorithm>

namespace zk {

namespace {

constexpr int kModifiers[8][4] = {{2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
                                  {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183}};

uint32_t Be32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

int Extend4(uint32_t value) { return int(value << 4 | value); }
int Extend5(uint32_t value) { return int(value << 3 | value >> 2); }
// A 3-bit two's complement delta.
int Delta3(uint32_t value) { return value & 4 ? int(value) - 8 : int(value); }
uint8_t Clamp(int value) { return uint8_t(std::clamp(value, 0, 255)); }

// One block into 16 texels, R, G, B, A, row by row.
void DecodeBlock(uint32_t high, uint32_t low, uint8_t texels[16][4]) {
    int base[2][3];
    if (high & 2) {
        for (int c = 0; c < 3; ++c) {
            const uint32_t first = (high >> (27 - 8 * c)) & 0x1F;
            const int second = int(first) + Delta3((high >> (24 - 8 * c)) & 7);
            base[0][c] = Extend5(first);
            base[1][c] = Extend5(uint32_t(second) & 0x1F);
        }
    } else {
        for (int c = 0; c < 3; ++c) {
            base[0][c] = Extend4((high >> (28 - 8 * c)) & 0xF);
            base[1][c] = Extend4((high >> (24 - 8 * c)) & 0xF);
        }
    }
    const int table[2] = {int((high >> 5) & 7), int((high >> 2) & 7)};
    const bool flip = (high & 1) != 0;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const int bit = x * 4 + y;
            const int index = int(((low >> (bit + 16)) & 1) << 1 | ((low >> bit) & 1));
            const int sub = flip ? (y >= 2) : (x >= 2);
            const int modifier = kModifiers[table[sub]][index];
            uint8_t* texel = texels[y * 4 + x];
            for (int c = 0; c < 3; ++c) texel[c] = Clamp(base[sub][c] + modifier);
            texel[3] = 255;
        }
    }
}

}  // namespace

void DecodeETC1(int width, int height, const uint8_t* blocks, uint8_t* rgba) {
    if (width <= 0 || height <= 0) return;
    const int blocksWide = width / 4;
    const int blocksHigh = height / 4;
    uint8_t texels[16][4];
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx) {
            const uint8_t* block = blocks + (size_t(by) * blocksWide + bx) * 8;
            DecodeBlock(Be32(block), Be32(block + 4), texels);
            for (int y = 0; y < 4; ++y) {
                uint8_t* row = rgba + ((size_t(by) * 4 + y) * size_t(width) + size_t(bx) * 4) * 4;
                std::copy(&texels[y * 4][0], &texels[y * 4][0] + 16, row);
            }
        }
    }
}

}  // namespace zk
