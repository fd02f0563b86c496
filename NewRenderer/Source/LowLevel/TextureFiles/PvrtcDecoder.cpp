// PVRTC (2 and 4 bits a texel): blocks in Morton order, each a modulation
// word and a colour word with two low-resolution colours A and B. The two
// colour images are upscaled bilinearly (each block's colour sits at its
// block's centre) and every texel blends them by its modulation value, in
// eighths. Neighbouring blocks wrap around the edges at 4 bits a texel and
// are clamped at 2 bits a texel.

#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"

#include <algorithm>
#include <vector>

namespace zk {

namespace {

struct Colour {
    int r, g, b, a;  // 5-bit colour, 4-bit alpha
};

Colour ColourA(uint32_t word) {
    if (word & 0x8000)
        return {int((word >> 10) & 0x1F), int((word >> 5) & 0x1F), int((word & 0x1E) | ((word & 0x1E) >> 4)), 0xF};
    return {int(((word & 0xF00) >> 7) | ((word & 0xF00) >> 11)), int(((word & 0xF0) >> 3) | ((word & 0xF0) >> 7)),
            int(((word & 0xE) << 1) | ((word & 0xE) >> 2)), int((word & 0x7000) >> 11)};
}

Colour ColourB(uint32_t word) {
    if (word & 0x80000000u) return {int((word >> 26) & 0x1F), int((word >> 21) & 0x1F), int((word >> 16) & 0x1F), 0xF};
    return {int(((word & 0xF000000) >> 23) | ((word & 0xF000000) >> 27)),
            int(((word & 0xF00000) >> 19) | ((word & 0xF00000) >> 23)),
            int(((word & 0xF0000) >> 15) | ((word & 0xF0000) >> 19)), int((word & 0x70000000) >> 27)};
}

// Block index in Morton order for power-of-two block counts.
uint32_t Twiddle(uint32_t blocksWide, uint32_t blocksHigh, uint32_t x, uint32_t y) {
    const uint32_t minimum = std::min(blocksWide, blocksHigh);
    uint32_t rest = blocksHigh > blocksWide ? y : x;
    uint32_t result = 0;
    uint32_t source = 1, target = 1;
    int shift = 0;
    while (source < minimum) {
        if (y & source) result |= target;
        if (x & source) result |= target << 1;
        source <<= 1;
        target <<= 2;
        ++shift;
    }
    return result | (rest >> shift) << (2 * shift);
}

bool PowerOfTwo(uint32_t value) { return value && !(value & (value - 1)); }

struct Image {
    uint32_t blocksWide, blocksHigh, blockWidth;
    bool wrap;
    const uint8_t* data;

    uint32_t Word(int bx, int by, int which) const {
        const uint8_t* block =
            data + size_t(Twiddle(blocksWide, blocksHigh, uint32_t(bx), uint32_t(by))) * 8 + which * 4;
        return uint32_t(block[0]) | uint32_t(block[1]) << 8 | uint32_t(block[2]) << 16 | uint32_t(block[3]) << 24;
    }
    int WrapX(int bx) const {
        return wrap ? (bx + int(blocksWide)) % int(blocksWide) : std::clamp(bx, 0, int(blocksWide) - 1);
    }
    int WrapY(int by) const {
        return wrap ? (by + int(blocksHigh)) % int(blocksHigh) : std::clamp(by, 0, int(blocksHigh) - 1);
    }
};

// Modulation of every texel of the padded picture, in eighths; 14 marks
// punch-through (weight 4, alpha 0).
void Modulations(const Image& image, std::vector<int>& values, std::vector<int>& modes, uint32_t width) {
    const int blockWidth = int(image.blockWidth);
    for (uint32_t by = 0; by < image.blocksHigh; ++by) {
        for (uint32_t bx = 0; bx < image.blocksWide; ++bx) {
            uint32_t bits = image.Word(int(bx), int(by), 0);
            const uint32_t colour = image.Word(int(bx), int(by), 1);
            int mode = int(colour & 1);
            auto at = [&](int x, int y) { return (size_t(by) * 4 + y) * width + size_t(bx) * blockWidth + x; };
            if (blockWidth == 4) {
                for (int y = 0; y < 4; ++y) {
                    for (int x = 0; x < 4; ++x, bits >>= 2) {
                        const int v = int(bits & 3);
                        values[at(x, y)] = mode ? (v == 0   ? 0
                                                   : v == 1 ? 4
                                                   : v == 2 ? 14
                                                            : 8)
                                                : (v == 0   ? 0
                                                   : v == 1 ? 3
                                                   : v == 2 ? 5
                                                            : 8);
                        modes[at(x, y)] = 0;
                    }
                }
                continue;
            }
            if (!mode) {
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 8; ++x, bits >>= 1) {
                        values[at(x, y)] = bits & 1 ? 3 : 0;
                        modes[at(x, y)] = 0;
                    }
                continue;
            }
            // Stored values on the checkerboard; the others are averaged
            // from their neighbours (both axes, horizontal or vertical only).
            if (bits & 1) {
                mode = bits & (1u << 20) ? 3 : 2;
                if (bits & (1u << 21))
                    bits |= 1u << 20;
                else
                    bits &= ~(1u << 20);
            }
            if (bits & 2)
                bits |= 1;
            else
                bits &= ~1u;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 8; ++x) {
                    modes[at(x, y)] = mode;
                    if (((x ^ y) & 1) == 0) {
                        values[at(x, y)] = int(bits & 3);
                        bits >>= 2;
                    }
                }
        }
    }
}

}  // namespace

bool DecodePVRTC(int width, int height, const uint8_t* data, int bitsPerPixel, uint8_t* rgba) {
    if (width <= 0 || height <= 0 || (bitsPerPixel != 2 && bitsPerPixel != 4)) return false;
    if (!PowerOfTwo(uint32_t(width)) || !PowerOfTwo(uint32_t(height))) return false;
    const uint32_t blockWidth = bitsPerPixel == 2 ? 8 : 4;
    const uint32_t paddedWidth = std::max<uint32_t>(uint32_t(width), blockWidth * 2);
    const uint32_t paddedHeight = std::max<uint32_t>(uint32_t(height), 8);
    const Image image{paddedWidth / blockWidth, paddedHeight / 4, blockWidth, bitsPerPixel == 4, data};
    std::vector<int> values(size_t(paddedWidth) * paddedHeight), modes(values.size());
    Modulations(image, values, modes, paddedWidth);
    static const int kStored2[4] = {0, 3, 5, 8};
    auto storedAt = [&](int x, int y) {
        x = image.wrap ? (x + int(paddedWidth)) % int(paddedWidth) : std::clamp(x, 0, int(paddedWidth) - 1);
        y = image.wrap ? (y + int(paddedHeight)) % int(paddedHeight) : std::clamp(y, 0, int(paddedHeight) - 1);
        return kStored2[values[size_t(y) * paddedWidth + x]];
    };
    // Each block's two colours, decoded once, in row order.
    std::vector<Colour> coloursA(size_t(image.blocksWide) * image.blocksHigh), coloursB(coloursA.size());
    for (uint32_t by = 0; by < image.blocksHigh; ++by)
        for (uint32_t bx = 0; bx < image.blocksWide; ++bx) {
            const uint32_t word = image.Word(int(bx), int(by), 1);
            coloursA[size_t(by) * image.blocksWide + bx] = ColourA(word);
            coloursB[size_t(by) * image.blocksWide + bx] = ColourB(word);
        }
    const int bw = int(blockWidth);
    const int weightTotal = bw * 4;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // The 2 x 2 blocks whose centres surround the texel.
            const int sx = px - bw / 2, sy = py - 2;
            const int bx0 = sx >= 0 ? sx / bw : -1, by0 = sy >= 0 ? sy / 4 : -1;
            const int fx = sx - bx0 * bw, fy = sy - by0 * 4;
            const int xs[2] = {image.WrapX(bx0), image.WrapX(bx0 + 1)};
            const int ys[2] = {image.WrapY(by0), image.WrapY(by0 + 1)};
            const int weights[4] = {(bw - fx) * (4 - fy), fx * (4 - fy), (bw - fx) * fy, fx * fy};
            int a[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0};
            for (int n = 0; n < 4; ++n) {
                const size_t block = size_t(ys[n >> 1]) * image.blocksWide + size_t(xs[n & 1]);
                const Colour& ca = coloursA[block];
                const Colour& cb = coloursB[block];
                a[0] += ca.r * weights[n], a[1] += ca.g * weights[n], a[2] += ca.b * weights[n],
                    a[3] += ca.a * weights[n];
                b[0] += cb.r * weights[n], b[1] += cb.g * weights[n], b[2] += cb.b * weights[n],
                    b[3] += cb.a * weights[n];
            }
            // Weighted sums of 5-bit colour and 4-bit alpha to 8 bits, as
            // bit replication does for a single colour.
            const int shift = weightTotal == 16 ? 4 : 5;
            int ea[4], eb[4];
            for (int c = 0; c < 3; ++c) {
                const int sa = a[c] * 16 >> shift, sb = b[c] * 16 >> shift;  // 16 x colour
                ea[c] = (sa >> 6) + (sa >> 1);
                eb[c] = (sb >> 6) + (sb >> 1);
            }
            {
                const int sa = a[3] * 16 >> shift, sb = b[3] * 16 >> shift;
                ea[3] = (sa >> 4) + sa;
                eb[3] = (sb >> 4) + sb;
            }
            const size_t index = size_t(py) * paddedWidth + px;
            int modulation = values[index];
            bool punchThrough = false;
            if (bw == 4) {
                if (modulation > 10) {
                    punchThrough = true;
                    modulation -= 10;
                }
            } else if (modes[index] == 0 || ((px ^ py) & 1) == 0) {
                modulation = kStored2[values[index]];
            } else if (modes[index] == 1) {
                modulation =
                    (storedAt(px, py - 1) + storedAt(px, py + 1) + storedAt(px - 1, py) + storedAt(px + 1, py) + 2) / 4;
            } else if (modes[index] == 2) {
                modulation = (storedAt(px - 1, py) + storedAt(px + 1, py) + 1) / 2;
            } else {
                modulation = (storedAt(px, py - 1) + storedAt(px, py + 1) + 1) / 2;
            }
            uint8_t* out = rgba + (size_t(py) * size_t(width) + size_t(px)) * 4;
            for (int c = 0; c < 4; ++c) out[c] = uint8_t((ea[c] * (8 - modulation) + eb[c] * modulation) / 8);
            if (punchThrough) out[3] = 0;
        }
    }
    return true;
}

}  // namespace zk
