// Pictures through the renderer's texture readers against what their files
// hold: bitmaps whose headers claim more pixel bytes than the file has are
// refused from the header, naming the file, in no time and memory; a
// bitmap short of its last row's padding still reads; and a PNG at the size
// limit becomes its texels in little more than their own size.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/HeapPeak.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <chrono>
#include <cstdio>

namespace renderertest {
namespace {

using namespace zk;

// A bitmap's file and information headers (40 bytes, or the 108 of the
// fourth version with its colour masks), followed by `data` bytes.
Bytes BitmapHeader(int32_t width, int32_t height, int bits, bool fourth, size_t data) {
    const uint32_t headerSize = fourth ? 108 : 40;
    const uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
    const uint32_t offset = 14 + headerSize + palette;
    Bytes file(offset + data, 0);
    file[0] = 'B', file[1] = 'M';
    PutLe32(file, 2, uint32_t(file.size()));
    PutLe32(file, 10, offset);
    PutLe32(file, 14, headerSize);
    PutLe32(file, 18, uint32_t(width));
    PutLe32(file, 22, uint32_t(height));
    PutLe16(file, 26, 1);
    PutLe16(file, 28, uint32_t(bits));
    if (fourth) {
        PutLe32(file, 30, 3);  // bit fields
        PutLe32(file, 54, 0x00FF0000), PutLe32(file, 58, 0x0000FF00), PutLe32(file, 62, 0x000000FF);
        PutLe32(file, 66, 0xFF000000);
    }
    for (size_t i = 14 + headerSize + palette; i < file.size(); ++i) file[i] = uint8_t(i * 7);
    return file;
}

Bytes OddDepth(Bytes file) {
    PutLe16(file, 28, 0xFF20);
    PutLe32(file, 30, 0xFFFFFFFF);
    return file;
}

TEST(PictureLimits, BitmapsClaimingMorePixelsThanTheirFileHoldsAreRefusedFromTheHeader) {
    struct Case {
        const char* name;
        Bytes file;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"header.bmp", BitmapHeader(8192, 8192, 24, false, 0),
         "Picture header.bmp is refused: its header claims 201326592 bytes of pixels, the file holds 0 after its "
         "headers."},
        {"masks.bmp", BitmapHeader(8192, -8192, 32, true, 4),
         "Picture masks.bmp is refused: its header claims 268435456 bytes of pixels, the file holds 4 after its "
         "headers."},
        {"palette.bmp", BitmapHeader(4000, 3000, 8, false, 4000 * 2),
         "Picture palette.bmp is refused: its header claims 12000000 bytes of pixels, the file holds 8000 after its "
         "headers."},
        // A depth stb_image reads as four bytes a pixel, and a compression
        // code it takes for none (found by the texture readers' fuzzer).
        {"depth.bmp", OddDepth(BitmapHeader(8192, -8192, 32, true, 3)),
         "Picture depth.bmp is refused: its header claims 268435456 bytes of pixels, the file holds 3 after its "
         "headers."},
    };
    ASSERT_EQ(cases[0].file.size(), 54u);
    ASSERT_EQ(cases[1].file.size(), 126u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STextureFile file;
        file.bytes = c.file;
        TestSupport::LogCapture log;
        ZarnelTest::HeapPeakSampler heap;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ReadTextureFile(file, c.name));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        heap.Stop();
        EXPECT_LT(heap.PeakGrowth(), size_t(4) << 20);
        EXPECT_EQ(file.bytes, c.file);  // kept for another reader
        EXPECT_TRUE(log.Has('e', c.line));
    }
}

TEST(PictureLimits, BitmapsHoldingTheirRowsStillRead) {
    struct Case {
        const char* name;
        Bytes file;
    };
    // 5 x 3 pixels of 24 bits: rows of 15 bytes padded to 16.
    const Bytes whole = BitmapHeader(5, 3, 24, false, 48);
    const std::vector<Case> cases = {
        {"whole", whole},
        {"the last row's padding missing", Bytes(whole.begin(), whole.end() - 1)},
        {"eight bits with a palette", BitmapHeader(6, 2, 8, false, 16)},
        {"masks, top down", BitmapHeader(3, -2, 32, true, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STextureFile file;
        file.bytes = c.file;
        ASSERT_TRUE(ReadTextureFile(file, "rows.bmp"));
        EXPECT_EQ(file.bytes.size(), size_t(file.width) * file.height * 4);
    }
    // One byte fewer than the rows themselves is one too few.
    STextureFile cut;
    cut.bytes = Bytes(whole.begin(), whole.end() - 2);
    EXPECT_FALSE(ReadTextureFile(cut, "rows.bmp"));
}

void AppendPngChunk(Bytes& png, const char* type, const Bytes& data) {
    auto be32 = [&png](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(value >> shift));
    };
    be32(uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    be32(uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// An RGB picture of the side given, black: its rows compress about a
// thousand to one.
Bytes BlackRgbPng(uint32_t side) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header(13, 0);
    for (int i = 0; i < 4; ++i) header[size_t(i)] = header[size_t(4 + i)] = uint8_t(side >> (24 - 8 * i));
    header[8] = 8, header[9] = 2;
    AppendPngChunk(png, "IHDR", header);
    z_stream z{};
    deflateInit(&z, 9);
    Bytes row(size_t(side) * 3 + 1, 0), compressed, out(1 << 16);
    for (uint32_t y = 0; y <= side; ++y) {
        const bool last = y == side;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : uInt(row.size());
        int result;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.insert(compressed.end(), out.data(), out.data() + (out.size() - z.avail_out));
        } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    deflateEnd(&z);
    AppendPngChunk(png, "IDAT", compressed);
    AppendPngChunk(png, "IEND", {});
    return png;
}

TEST(PictureLimits, APngAtTheLimitBecomesItsTexelsInLittleMoreThanTheirSize) {
    const uint32_t side = 8192;
    ASSERT_EQ(int64_t(side) * side, Util::kMaxDecodedImagePixels);
    STextureFile file;
    file.bytes = BlackRgbPng(side);
    const size_t fileBytes = file.bytes.size(), texels = size_t(side) * side * 4;
    ZarnelTest::HeapPeakSampler heap;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ReadTextureFile(file, "black.png"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    heap.Stop();
    ASSERT_EQ(file.bytes.size(), texels);
    EXPECT_EQ(file.bytes[texels - 1], 255);
    EXPECT_EQ(file.bytes[texels - 2], 0);
    EXPECT_LE(heap.PeakGrowth(), texels + texels / 4);
    std::printf("%u x %u PNG of %zu bytes read as a texture: heap peak %.1f MB for %.1f MB of texels, %.2f s\n", side,
                side, fileBytes, double(heap.PeakGrowth()) / 1e6, double(texels) / 1e6, seconds);
}

}  // namespace
}  // namespace renderertest
