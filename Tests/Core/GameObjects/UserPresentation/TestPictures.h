#pragma once
// Pictures for the player presentation tests: RGBA pixels made in code and
// compressed as one block by the LZ4 library itself.

#include <lz4.h>

#include <cstdint>
#include <vector>

namespace presentationtest {

// width x height pixels, the left half opaque red and the right half opaque
// blue, in the texel order the renderer's 32-bit textures take (bytes B, G,
// R, A: the words 0xAARRGGBB).
inline std::vector<uint8_t> SplitPicture(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            const bool left = x < width / 2;
            p[0] = left ? 0 : 255;
            p[1] = 0;
            p[2] = left ? 255 : 0;
            p[3] = 255;
        }
    return pixels;
}

inline std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> block(size_t(LZ4_compressBound(int(bytes.size()))));
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(bytes.data()),
                                          reinterpret_cast<char*>(block.data()), int(bytes.size()), int(block.size()));
    block.resize(size > 0 ? size_t(size) : 0);
    return block;
}

}  // namespace presentationtest
