// Writing a decoded YUV picture into a movie texture, shared by both movie
// decoders: packed Y, U, V, A texels, or 32-bit colour through libyuv with
// the alpha bytes from an alpha plane.

#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <cstring>

namespace zk {

std::string MovieAlphaCompanionName(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + "_alpha";
    return name.substr(0, dot) + "_alpha" + name.substr(dot);
}

namespace {

bool PlaneCovers(const SMoviePlane& plane, int width, int height) {
    return plane.data && width > 0 && height > 0 && plane.width >= width && plane.height >= height;
}

// The block both the picture's planes and the texture hold.
bool ClampBlock(const SMoviePicture& picture, int textureWidth, int textureHeight, int& width, int& height) {
    width = std::min(picture.y.width, textureWidth);
    height = std::min(picture.y.height, textureHeight);
    if (width <= 0 || height <= 0 || !picture.y.data) return false;
    // Chroma planes shorter than the luma plane asks for shrink the block.
    auto chromaLimit = [](int lumaSize, int chromaSize, int shift) { return std::min(lumaSize, chromaSize << shift); };
    width = chromaLimit(width, std::min(picture.u.width, picture.v.width), picture.xShift);
    height = chromaLimit(height, std::min(picture.u.height, picture.v.height), picture.yShift);
    return width > 0 && height > 0 && picture.u.data && picture.v.data;
}

void WritePacked(uint8_t* texels, int pitch, int width, int height, const SMoviePicture& picture,
                 const SMoviePlane* alpha, const uint8_t* table) {
    for (int y = 0; y < height; ++y) {
        uint8_t* row = texels + size_t(y) * size_t(pitch);
        const uint8_t* ys = picture.y.data + size_t(y) * size_t(picture.y.stride);
        const int cy = y >> picture.yShift;
        const uint8_t* us = picture.u.data + size_t(cy) * size_t(picture.u.stride);
        const uint8_t* vs = picture.v.data + size_t(cy) * size_t(picture.v.stride);
        const uint8_t* as = alpha ? alpha->data + size_t(y) * size_t(alpha->stride) : nullptr;
        for (int x = 0; x < width; ++x) {
            const int cx = x >> picture.xShift;
            row[4 * x + 0] = ys[x];
            row[4 * x + 1] = us[cx];
            row[4 * x + 2] = vs[cx];
            row[4 * x + 3] = as ? table[as[x]] : 255;
        }
    }
}

void Convert(uint8_t* texels, int pitch, int width, int height, bool argb, const SMoviePicture& p) {
    const char* name = argb ? "libyuv::I420ToARGB" : "libyuv::I420ToABGR";
    Profiler::BeginSample(name);
    if (p.xShift == 1 && p.yShift == 1) {
        (argb ? libyuv::I420ToARGB : libyuv::I420ToABGR)(p.y.data, p.y.stride, p.u.data, p.u.stride, p.v.data,
                                                         p.u.stride, texels, pitch, width, height);
    } else if (p.xShift == 1 && p.yShift == 0) {
        (argb ? libyuv::I422ToARGB : libyuv::I422ToABGR)(p.y.data, p.y.stride, p.u.data, p.u.stride, p.v.data,
                                                         p.u.stride, texels, pitch, width, height);
    } else {
        (argb ? libyuv::I444ToARGB : libyuv::I444ToABGR)(p.y.data, p.y.stride, p.u.data, p.u.stride, p.v.data,
                                                         p.u.stride, texels, pitch, width, height);
    }
    Profiler::EndSample();
}

void ApplyAlpha(uint8_t* texels, int pitch, int width, int height, const SMoviePlane& alpha, const uint8_t* table) {
    for (int y = 0; y < height; ++y) {
        uint8_t* row = texels + size_t(y) * size_t(pitch);
        const uint8_t* as = alpha.data + size_t(y) * size_t(alpha.stride);
        for (int x = 0; x < width; ++x) row[4 * x + 3] = table[as[x]];
    }
}

}  // namespace

void WriteMoviePicture(uint8_t* texels, int pitch, int textureWidth, int textureHeight, int format, bool argb,
                       const SMoviePicture& picture, const SMoviePlane* alpha, const uint8_t* alphaTable) {
    if (!texels || pitch < 4 * textureWidth) return;
    int width = 0, height = 0;
    if (!ClampBlock(picture, textureWidth, textureHeight, width, height)) return;
    // An alpha plane smaller than the block is not used.
    if (alpha && (!alphaTable || !PlaneCovers(*alpha, width, height))) alpha = nullptr;
    if (picture.xShift < 0 || picture.xShift > 1 || picture.yShift < 0 || picture.yShift > 1) return;

    if (format == kTexFormatVideo) {
        WritePacked(texels, pitch, width, height, picture, alpha, alphaTable);
    } else {
        Convert(texels, pitch, width, height, argb, picture);
        if (alpha) ApplyAlpha(texels, pitch, width, height, *alpha, alphaTable);
    }
    // Filtering at the picture's edge samples one texel more: repeat the
    // last column and row there.
    if (textureWidth > width) {
        for (int y = 0; y < height; ++y) {
            uint8_t* row = texels + size_t(y) * size_t(pitch);
            std::memcpy(row + 4 * width, row + 4 * (width - 1), 4);
        }
    }
    if (textureHeight > height) {
        const int columns = width + (textureWidth > width ? 1 : 0);
        std::memcpy(texels + size_t(height) * size_t(pitch), texels + size_t(height - 1) * size_t(pitch),
                    size_t(columns) * 4);
    }
}

}  // namespace zk
