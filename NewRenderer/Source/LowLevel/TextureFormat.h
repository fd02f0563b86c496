#pragma once
// Texture format codes and their size rules, and the vertex type bits with
// the layout every back end gives them.

#include <cstdint>

namespace zk {

enum : int {
    kTexFormatArgb = 0,    // 32-bit colour, bytes B, G, R, A when IsArgb
    kTexFormatAlpha8 = 2,  // 8-bit alpha
    kTexFormatDxt1 = 3,
    kTexFormatDxt3 = 5,
    kTexFormatDxt5 = 7,
    kTexFormatVideo = 11,  // packed Y, U, V, A texels of the movie decoders
};

// Bytes of one row of texels (of block rows for compressed formats); 0 for
// codes without a size rule.
int32_t TextureRowPitch(int format, int width);
// Bytes of one level of width x height texels; 0 for codes without a rule.
int32_t TextureLevelSize(int format, int width, int height);
// Codes 3 and up, except 11.
bool IsCompressedTextureFormat(int format);

// Vertex type bits.
enum : int {
    kVertexPosition = 0x1,
    kVertexNormal = 0x2,
    kVertexDiffuse = 0x4,
    kVertexSpecular = 0x8,
    kVertexTex1 = 0x10,  // one set of two floats
    kVertexTex2 = 0x20,  // two sets
    kVertexTexMask = 0xF0,
};

// The vertex types the engine draws with.
enum : int {
    kVertexTypeColored = 0x05,  // position, diffuse colour
    kVertexType2D = 0x15,       // position, diffuse, one coordinate set
    kVertexTypeMesh = 0x25,     // position, diffuse, two coordinate sets
};

// Byte offsets of the components a vertex type selects (0 when absent).
struct SVertexLayout {
    int32_t stride = 0;
    int32_t position = 0;
    int32_t normal = 0;
    int32_t diffuse = 0;
    int32_t specular = 0;
    int32_t coords = 0;
    int32_t group1 = 0;  // components 0x100-0x400: no layout rule places them
    int32_t group2 = 0;  // components 0x1000-0x4000: likewise
};

// Components are laid out in bit order, each at the stride reached so far.
SVertexLayout ComputeVertexLayout(int vertexType);

}  // namespace zk
