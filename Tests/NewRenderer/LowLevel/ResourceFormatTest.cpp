// Size rules of the texture formats and the vertex layouts every back end
// builds from the type bits.

#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

struct FormatCase {
    int format, width, height, pitch, levelSize;
};

TEST(TextureFormat, PitchAndLevelSizeFollowTheFormatRules) {
    const FormatCase cases[] = {
        {0, 30, 10, 120, 1200},                        // 32-bit colour
        {11, 16, 8, 64, 512},                          // packed video texels
        {2, 30, 10, 30, 300},                          // 8-bit alpha
        {3, 2, 2, 8, 8},                               // one DXT1 block for a 2 x 2 texture
        {3, 256, 256, 512, 32768},                     // 64 x 64 blocks of 8 bytes
        {3, 1, 1, 8, 8},           {5, 2, 8, 16, 32},  // max(1, 0) x 2 blocks of 16 bytes
        {7, 8, 8, 32, 64},         {10, 8, 4, 16, 16}, {12, 4, 4, 8, 8},
        {13, 4, 8, 8, 16},         {14, 8, 8, 8, 16},  // 2 bits per texel
        {15, 4, 4, 4, 4},          {1, 64, 64, 0, 0},  // no size rule
        {16, 2, 2, 0, 0},          {99, 8, 8, 0, 0},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.width << "x" << c.height);
        EXPECT_EQ(TextureRowPitch(c.format, c.width), c.pitch);
        EXPECT_EQ(TextureLevelSize(c.format, c.width, c.height), c.levelSize);
    }
}

TEST(TextureFormat, CompressedMeansThreeAndUpExceptVideo) {
    for (int format : {0, 1, 2, 11}) EXPECT_FALSE(IsCompressedTextureFormat(format)) << format;
    for (int format : {3, 4, 5, 7, 10, 12, 13, 14, 15, 16}) EXPECT_TRUE(IsCompressedTextureFormat(format)) << format;
}

struct LayoutCase {
    int type, stride, position, normal, diffuse, specular, coords;
};

TEST(VertexLayout, ComponentsFollowEachOtherInBitOrder) {
    const LayoutCase cases[] = {
        {0x01, 12, 0, 0, 0, 0, 0},   {0x05, 16, 0, 0, 12, 0, 0},   {0x15, 24, 0, 0, 12, 0, 16},
        {0x25, 32, 0, 0, 12, 0, 16}, {0x0F, 32, 0, 12, 24, 28, 0}, {0x1B, 36, 0, 12, 0, 24, 28},
        {0x31, 12, 0, 0, 0, 0, 0},  // a coordinate nibble other than 1 or 2 adds nothing
        {0x00, 0, 0, 0, 0, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << c.type);
        const SVertexLayout layout = ComputeVertexLayout(c.type);
        EXPECT_EQ(layout.stride, c.stride);
        EXPECT_EQ(layout.position, c.position);
        EXPECT_EQ(layout.normal, c.normal);
        EXPECT_EQ(layout.diffuse, c.diffuse);
        EXPECT_EQ(layout.specular, c.specular);
        EXPECT_EQ(layout.coords, c.coords);
    }
}

}  // namespace
