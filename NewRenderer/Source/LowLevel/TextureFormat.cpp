#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <algorithm>

namespace zk {

namespace {
int BlockCount(int side) { return std::max(1, side / 4); }
}  // namespace

int32_t TextureRowPitch(int format, int width) {
    switch (format) {
        case 0:
        case 11:
            return width * 4;
        case 2:
            return width;
        case 3:
        case 10:
        case 12:
        case 13:
            return BlockCount(width) * 8;
        case 5:
        case 7:
            return BlockCount(width) * 16;
        case 14:
        case 15:
            return BlockCount(width) * 4;
        default:
            return 0;
    }
}

int32_t TextureLevelSize(int format, int width, int height) {
    switch (format) {
        case 0:
        case 11:
            return width * height * 4;
        case 2:
            return width * height;
        default:
            break;
    }
    // Block formats: one pitch per row of 4 x 4 blocks.
    return TextureRowPitch(format, width) * BlockCount(height);
}

bool IsCompressedTextureFormat(int format) { return format >= 3 && format != 11; }

SVertexLayout ComputeVertexLayout(int vertexType) {
    SVertexLayout layout;
    int stride = 0;
    if (vertexType & kVertexPosition) {
        layout.position = stride;
        stride += 12;
    }
    if (vertexType & kVertexNormal) {
        layout.normal = stride;
        stride += 12;
    }
    if (vertexType & kVertexDiffuse) {
        layout.diffuse = stride;
        stride += 4;
    }
    if (vertexType & kVertexSpecular) {
        layout.specular = stride;
        stride += 4;
    }
    switch (vertexType & kVertexTexMask) {
        case kVertexTex1:
            layout.coords = stride;
            stride += 8;
            break;
        case kVertexTex2:
            layout.coords = stride;
            stride += 16;
            break;
        default:
            break;
    }
    layout.stride = stride;
    return layout;
}

}  // namespace zk
