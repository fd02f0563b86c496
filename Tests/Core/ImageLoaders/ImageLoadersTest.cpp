// The CPU-side image loaders over files written into a temporary folder:
// BMP rows and palettes, DDS pixels and DXT blocks against hand-worked
// vectors, JPEG and PNG pixel order, and damaged files refused with a log
// line and no image.

#include "Core/Source/ImageLoaders/Bitmap.h"
#include "Core/Source/ImageLoaders/dds.h"
#include "Core/Source/ImageLoaders/jpg.h"
#include "Core/Source/ImageLoaders/png.h"
#include "Tests/Core/ImageLoaders/PngWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

namespace pngtest {
namespace {

using zk::TestSupport::LogCapture;

void PutLe(Bytes& b, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = uint8_t(value >> (8 * i));
}

class ImageLoaderFiles : public ::testing::Test {
protected:
    // A reader over the file as written to the folder.
    std::shared_ptr<zk::IStreamReader> Reader(const std::string& name, const Bytes& bytes) {
        folder.Write(name, bytes);
        const Bytes stored = ZarnelTest::ReadFileByteVector(folder.Path(name));
        auto stream = zk::MemoryStream::Create(stored.data(), uint32_t(stored.size()), false, true, name.c_str());
        auto reader = std::make_shared<zk::BaseStreamReader>();
        reader->Initialize(reader, stream, true);
        return reader;
    }
    ZarnelTest::TempFolder folder{"zarnel-image-loaders"};
};

// A BMP of 8 or 24 bits a pixel; pixel (x, y) of the file's rows (bottom
// up) is x + 10y (8-bit index) or (x, y, 200) as B, G, R.
Bytes MakeBmp(int32_t width, int32_t height, int bits, uint32_t compression = 0, size_t cut = 0) {
    const size_t stride = (size_t(bits) * std::abs(width) / 8 + 3) / 4 * 4;
    const size_t palette = bits == 8 ? 1024 : 0;
    Bytes b(54 + palette + stride * std::abs(height), 0);
    b[0] = 'B', b[1] = 'M';
    PutLe(b, 10, uint32_t(54 + palette), 4);
    PutLe(b, 14, 40, 4);
    PutLe(b, 18, uint32_t(width), 4);
    PutLe(b, 22, uint32_t(height), 4);
    PutLe(b, 26, 1, 2);
    PutLe(b, 28, uint32_t(bits), 2);
    PutLe(b, 30, compression, 4);
    for (int i = 0; i < 256 && bits == 8; ++i) {
        b[54 + 4 * i] = uint8_t(i), b[55 + 4 * i] = uint8_t(2 * i), b[56 + 4 * i] = uint8_t(255 - i);
    }
    for (int y = 0; y < std::abs(height) && bits >= 8; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = b.data() + 54 + palette + y * stride + x * (bits / 8);
            if (bits == 8)
                p[0] = uint8_t(x + 10 * y);
            else
                p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200;
        }
    b.resize(b.size() - cut);
    return b;
}

TEST_F(ImageLoaderFiles, BitmapRowsPaletteAndFormatNames) {
    // 3 pixels wide: 9 data bytes and 3 padding bytes a row; the first
    // output row is the file's last.
    auto image = zk::Bitmap::Load(Reader("rgb.bmp", MakeBmp(3, 2, 24)));
    ASSERT_TRUE(image);
    EXPECT_EQ(3, image->bytesPerPixel);
    EXPECT_EQ(18, image->dataSize);
    EXPECT_EQ("RGB", image->formatName);
    EXPECT_EQ(1, image->levelCount);
    EXPECT_EQ(Bytes({200, 1, 0, 200, 1, 1, 200, 1, 2}), Bytes(image->data, image->data + 9));
    EXPECT_EQ(Bytes({200, 0, 0}), Bytes(image->data + 9, image->data + 12));

    image = zk::Bitmap::Load(Reader("index.bmp", MakeBmp(2, 2, 8)));
    ASSERT_TRUE(image);
    // Index 10 (x 0 of the file's second row) is the picture's first pixel.
    EXPECT_EQ(Bytes({255 - 10, 20, 10}), Bytes(image->data, image->data + 3));
    for (auto [code, name] : {std::pair{3u, "BITFIELDS"}, {1u, "RLE8"}, {6u, "Unknown"}, {9u, "Unknown"}}) {
        image = zk::Bitmap::Load(Reader("named.bmp", MakeBmp(2, 2, 24, code)));
        ASSERT_TRUE(image);
        EXPECT_EQ(name, image->formatName);
    }
}

TEST_F(ImageLoaderFiles, BitmapRefusals) {
    Bytes mb = MakeBmp(2, 2, 24);
    mb[0] = 'M', mb[1] = 'B';
    struct Case {
        const char* what;
        Bytes file;
        std::string message;
    } cases[] = {
        {"MB", mb, "Bitmap loading failed. Icorrect file format!"},
        {"4 bits", MakeBmp(4, 2, 4), "Bitmap loading failed. Icorrect file format (BPP < 8)!"},
        {"negative height", MakeBmp(2, -2, 24), "Bitmap loading failed. Unsupported file format!"},
        {"huge height",
         [] {
             Bytes b = MakeBmp(2, 2, 24);
             PutLe(b, 22, 0x7FFFFFFF, 4);
             return b;
         }(),
         "Bitmap loading failed. Unsupported file format!"},
        {"short body", MakeBmp(5, 5, 24, 0, 7), "Bitmap loading failed. Unsupported file format!"},
        {"short header", Bytes(20, 'B'), "Bitmap loading failed. Icorrect file format!"},
    };
    for (const Case& c : cases) {
        auto reader = Reader("bad.bmp", c.file);
        LogCapture log;
        EXPECT_FALSE(zk::Bitmap::Load(reader)) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
    }
}

Bytes MakeDds(uint32_t width, uint32_t height, const char* fourCC, const Bytes& data, uint32_t mips = 0,
              uint32_t linearSize = 0) {
    Bytes b(128, 0);
    PutLe(b, 0, 0x20534444, 4);
    PutLe(b, 4, 124, 4);
    PutLe(b, 12, height, 4);
    PutLe(b, 16, width, 4);
    PutLe(b, 20, linearSize ? linearSize : uint32_t(data.size()), 4);
    PutLe(b, 28, mips, 4);
    if (fourCC) {
        PutLe(b, 80, 4, 4);
        for (int i = 0; i < 4; ++i) b[84 + i] = uint8_t(fourCC[i]);
    } else {
        PutLe(b, 80, 0x41, 4);
        PutLe(b, 88, 32, 4);
        PutLe(b, 92, 0xFF0000, 4);
        PutLe(b, 96, 0xFF00, 4);
        PutLe(b, 100, 0xFF, 4);
        PutLe(b, 104, 0xFF000000, 4);
    }
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

using Texel = std::array<int, 4>;
Texel At(const zk::SImageData& image, int x, int y) {
    const uint8_t* p = image.data + (size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(ImageLoaderFiles, DxtBlocksMatchKnownVectors) {
    // c0 = pure red 0xF800, c1 = pure blue 0x001F; four-colour mode.
    // Indices row 0: 0, 1, 2, 3.
    const Bytes fourColour = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0};
    auto image = zk::DDS::Load(Reader("four.dds", MakeDds(4, 4, "DXT1", fourColour)));
    ASSERT_TRUE(image);
    EXPECT_EQ("DXT1", image->formatName);
    EXPECT_EQ(Texel({255, 248, 0, 0}), At(*image, 0, 0));
    EXPECT_EQ(Texel({255, 0, 0, 248}), At(*image, 1, 0));
    EXPECT_EQ(Texel({255, 165, 0, 82}), At(*image, 2, 0));  // (2 c0 + c1) / 3
    EXPECT_EQ(Texel({255, 82, 0, 165}), At(*image, 3, 0));
    // c0 = c1: three-colour mode, index 3 transparent black.
    const Bytes threeColour = {0x00, 0xF8, 0x00, 0xF8, 0xC0, 0, 0, 0};
    image = zk::DDS::Load(Reader("three.dds", MakeDds(4, 4, "DXT1", threeColour)));
    ASSERT_TRUE(image);
    EXPECT_EQ(Texel({255, 248, 0, 0}), At(*image, 0, 0));
    EXPECT_EQ(Texel({0, 0, 0, 0}), At(*image, 3, 0));
    // DXT3 alpha nibbles 0..F in texel order.
    Bytes dxt3 = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    dxt3.insert(dxt3.end(), fourColour.begin(), fourColour.end());
    image = zk::DDS::Load(Reader("alpha3.dds", MakeDds(4, 4, "DXT3", dxt3)));
    ASSERT_TRUE(image);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(i * 17, At(*image, i % 4, i / 4)[0]) << i;
    // DXT5: a0 200 > a1 100; indices 0, 1, 2, 7 for the first texels.
    Bytes dxt5 = {200, 100, 0x08 | (2 << 6), 0x0E, 0, 0, 0, 0};  // 0, 1, 2, 7
    dxt5.insert(dxt5.end(), fourColour.begin(), fourColour.end());
    image = zk::DDS::Load(Reader("alpha5.dds", MakeDds(4, 4, "DXT5", dxt5, 9)));
    ASSERT_TRUE(image);
    EXPECT_EQ(10, image->levelCount);
    EXPECT_EQ(200, At(*image, 0, 0)[0]);
    EXPECT_EQ(100, At(*image, 1, 0)[0]);
    EXPECT_EQ((6 * 200 + 100) / 7, At(*image, 2, 0)[0]);
    EXPECT_EQ((200 + 6 * 100) / 7, At(*image, 3, 0)[0]);
    // a0 <= a1: six-step table with 0 and 255.
    Bytes dxt5b = {100, 200, uint8_t(6 | 7 << 3), 0, 0, 0, 0, 0};
    dxt5b.insert(dxt5b.end(), fourColour.begin(), fourColour.end());
    image = zk::DDS::Load(Reader("alpha5b.dds", MakeDds(4, 4, "DXT5", dxt5b)));
    ASSERT_TRUE(image);
    EXPECT_EQ(0, At(*image, 0, 0)[0]);
    EXPECT_EQ(255, At(*image, 1, 0)[0]);
}

TEST_F(ImageLoaderFiles, DdsPixelsAndClippedBlocks) {
    Bytes pixels;
    for (int i = 0; i < 6; ++i) pixels.insert(pixels.end(), {uint8_t(i), 20, 30, 40});  // B G R A
    auto image = zk::DDS::Load(Reader("argb.dds", MakeDds(3, 2, nullptr, pixels, 0, 12)));
    ASSERT_TRUE(image);
    EXPECT_EQ("A8R8G8B8", image->formatName);
    EXPECT_EQ(1, image->levelCount);
    EXPECT_EQ(Texel({40, 30, 20, 5}), At(*image, 2, 1));
    // 6 x 6 in DXT1: four blocks, the right and bottom ones clipped.
    Bytes blocks;
    for (int i = 0; i < 4; ++i) blocks.insert(blocks.end(), {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0});
    image = zk::DDS::Load(Reader("odd.dds", MakeDds(6, 6, "DXT1", blocks)));
    ASSERT_TRUE(image);
    EXPECT_EQ(6 * 6 * 4, image->dataSize);
    EXPECT_EQ(Texel({255, 248, 0, 0}), At(*image, 5, 5));
}

TEST_F(ImageLoaderFiles, DdsRefusals) {
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"not DDS", Bytes(200, 'D')},
        // A linear size past the picture and the file.
        {"linear size past the file", MakeDds(8, 8, "DXT1", Bytes(32, 0), 0, 0x10000000)},
        {"linear size past the picture", MakeDds(4, 4, "DXT1", Bytes(64, 0))},
        {"pitch shorter than a row", MakeDds(8, 1, nullptr, Bytes(32, 0), 0, 4)},
        {"rows missing", MakeDds(8, 8, nullptr, Bytes(32, 0), 0, 32)},
        {"BC7", MakeDds(4, 4, "BC7 ", Bytes(16, 0))},
    };
    for (const Case& c : cases) {
        auto reader = Reader("bad.dds", c.file);
        LogCapture log;
        EXPECT_FALSE(zk::DDS::Load(reader)) << c.what;
        EXPECT_TRUE(log.Contains("Bitmap loading failed. Unsupported file format!")) << c.what;
    }
    // A linear size short of the picture: the tiles it holds, the rest clear.
    Bytes red = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    auto image = zk::DDS::Load(Reader("part.dds", MakeDds(8, 4, "DXT1", red)));
    ASSERT_TRUE(image);
    EXPECT_EQ(Texel({255, 248, 0, 0}), At(*image, 3, 3));
    EXPECT_EQ(Texel({0, 0, 0, 0}), At(*image, 4, 0));
}

TEST_F(ImageLoaderFiles, JpegAndPng) {
    // A grey JPEG still gives three bytes a pixel.
    Bytes grey(16 * 8, 128), jpeg;
    stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &jpeg, 16, 8, 1, grey.data(), 95);
    auto image = zk::JPG::Load(Reader("grey.jpg", jpeg));
    ASSERT_TRUE(image);
    EXPECT_EQ(3, image->bytesPerPixel);
    EXPECT_EQ(16 * 8 * 3, image->dataSize);
    EXPECT_EQ("JPEG", image->formatName);
    EXPECT_NEAR(128, image->data[0], 2);
    EXPECT_EQ(image->data[0], image->data[1]);
    {
        auto reader = Reader("notjpeg.jpg", MakeBmp(2, 2, 24));
        LogCapture log;
        EXPECT_FALSE(zk::JPG::Load(reader));
        EXPECT_TRUE(log.Contains("Failed to load JPG image"));
    }
    // A PNG pixel (10, 20, 30, 40) reaches the image as 40, 10, 20, 30.
    PngSpec spec;
    spec.width = 1, spec.colourType = 6, spec.depth = 8, spec.samples = {10, 20, 30, 40};
    image = PNG::Load(Reader("one.png", WritePng(spec)));
    ASSERT_TRUE(image);
    EXPECT_EQ("PNG", image->formatName);
    EXPECT_EQ(4, image->dataSize);
    EXPECT_EQ(Bytes({40, 10, 20, 30}), Bytes(image->data, image->data + 4));
    // A broken PNG: no image, and the decoder's error in the log.
    Bytes broken = WritePng(spec);
    broken[28] = 2;
    auto reader = Reader("broken.png", broken);
    LogCapture log;
    EXPECT_FALSE(PNG::Load(reader));
    EXPECT_TRUE(log.Contains("error 34"));
}

}  // namespace
}  // namespace pngtest
