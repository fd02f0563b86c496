// The 32-bit pixel converters and the simple ones among them.

#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"

#include <algorithm>
#include <cstring>

namespace zk {

size_t Etc1DataSize(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return size_t(width / 4) * size_t(height / 4) * 8;
}

size_t PvrtcDataSize(int width, int height, int bitsPerPixel) {
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0) return 0;
    const size_t minWidth = bitsPerPixel == 2 ? 16 : 8;
    return (std::max<size_t>(size_t(width), minWidth) * std::max<size_t>(size_t(height), 8) * size_t(bitsPerPixel) +
            7) /
           8;
}

void ConvertRGBA4444(int width, int height, const void* source, void* destination) {
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint8_t* out = static_cast<uint8_t*>(destination);
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    for (size_t i = 0; i < count; ++i) {
        const uint16_t texel = uint16_t(in[2 * i] | in[2 * i + 1] << 8);
        out[4 * i + 0] = uint8_t(((texel >> 4) & 0xF) * 17);
        out[4 * i + 1] = uint8_t(((texel >> 8) & 0xF) * 17);
        out[4 * i + 2] = uint8_t(((texel >> 12) & 0xF) * 17);
        out[4 * i + 3] = uint8_t((texel & 0xF) * 17);
    }
}

void SwapRedBlue(int width, int height, const void* source, void* destination) {
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint8_t* out = static_cast<uint8_t*>(destination);
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t r = in[4 * i], g = in[4 * i + 1], b = in[4 * i + 2], a = in[4 * i + 3];
        out[4 * i] = b;
        out[4 * i + 1] = g;
        out[4 * i + 2] = r;
        out[4 * i + 3] = a;
    }
}

void ConvertAlpha8(int width, int height, const void* source, void* destination) {
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint8_t* out = static_cast<uint8_t*>(destination);
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    for (size_t i = 0; i < count; ++i) {
        out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = 0xFF;
        out[4 * i + 3] = in[i];
    }
}

void ConvertETC1(int width, int height, const void* source, void* destination) {
    DecodeETC1(width, height, static_cast<const uint8_t*>(source), static_cast<uint8_t*>(destination));
    SwapRedBlue(width, height, destination, destination);
}

bool ConvertPVRTC2(int width, int height, const void* source, void* destination) {
    if (!DecodePVRTC(width, height, static_cast<const uint8_t*>(source), 2, static_cast<uint8_t*>(destination)))
        return false;
    SwapRedBlue(width, height, destination, destination);
    return true;
}

bool ConvertPVRTC4(int width, int height, const void* source, void* destination) {
    if (!DecodePVRTC(width, height, static_cast<const uint8_t*>(source), 4, static_cast<uint8_t*>(destination)))
        return false;
    SwapRedBlue(width, height, destination, destination);
    return true;
}

}  // namespace zk
