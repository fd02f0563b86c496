// Bitmaps written byte by byte against what their files hold: whole ones
// decode to their own pixels, ones whose headers or uncompressed rows run
// past the end of the file are refused from the header by both the
// description and the decoders, and run-length ones are left to stb_image.
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

namespace bitmapextenttest {

using Bytes = std::vector<uint8_t>;
using zk::TestSupport::LogCapture;
using zk::Util::ImageInfo;

void PutLe(Bytes& bytes, size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// A bitmap with the 40-byte information header: `palette` entries (B, G, R,
// 0 each), three bit-field masks for compression 3, then `data`.
Bytes Bitmap(int32_t width, int32_t height, int bits, uint32_t compression, const Bytes& palette, const Bytes& data) {
    const size_t masks = compression == 3 ? 12 : 0;
    const size_t offset = 54 + masks + palette.size();
    Bytes file(offset, 0);
    file[0] = 'B', file[1] = 'M';
    PutLe(file, 2, uint32_t(offset + data.size()), 4);
    PutLe(file, 10, uint32_t(offset), 4);
    PutLe(file, 14, 40, 4);
    PutLe(file, 18, uint32_t(width), 4);
    PutLe(file, 22, uint32_t(height), 4);
    PutLe(file, 26, 1, 2);
    PutLe(file, 28, uint32_t(bits), 2);
    PutLe(file, 30, compression, 4);
    PutLe(file, 46, uint32_t(palette.size() / 4), 4);
    if (masks) PutLe(file, 54, 0x00FF0000, 4), PutLe(file, 58, 0x0000FF00, 4), PutLe(file, 62, 0x000000FF, 4);
    std::copy(palette.begin(), palette.end(), file.begin() + ptrdiff_t(54 + masks));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

Bytes Cut(const Bytes& file, size_t drop) { return Bytes(file.begin(), file.end() - ptrdiff_t(drop)); }

uint8_t Red(int x, int y) { return uint8_t(200 - 30 * x - y); }
uint8_t Green(int x, int y) { return uint8_t(50 * y + 2 + x); }
uint8_t Blue(int x) { return uint8_t(40 * x + 1); }

// Rows of `bytesPerPixel` (3: B, G, R; 4: the same and a zero) padded to
// four bytes, stored bottom up.
Bytes DirectRows(int width, int height, int bytesPerPixel) {
    const size_t stride = (size_t(width) * bytesPerPixel + 3) / 4 * 4;
    Bytes rows(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = rows.data() + size_t(height - 1 - y) * stride + size_t(x) * bytesPerPixel;
            pixel[0] = Blue(x), pixel[1] = Green(x, y), pixel[2] = Red(x, y);
        }
    return rows;
}

Bytes DirectPixels(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgba.insert(rgba.end(), {Red(x, y), Green(x, y), Blue(x), 255});
    return rgba;
}

// Four palette entries; pixel (x, y) takes entry (x + y) % 4.
const Bytes kPalette{10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0, 5, 6, 7, 0};

Bytes IndexRows(int width, int height) {
    const size_t stride = (size_t(width) + 3) / 4 * 4;
    Bytes rows(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[size_t(height - 1 - y) * stride + size_t(x)] = uint8_t((x + y) % 4);
    return rows;
}

Bytes IndexPixels(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* entry = kPalette.data() + 4 * ((x + y) % 4);
            rgba.insert(rgba.end(), {entry[2], entry[1], entry[0], 255});
        }
    return rgba;
}

// 64 x 4 pixels of 8 bits in run-length form: each row one run of 64, then
// the end of the picture. 18 bytes, where the rows themselves take 256.
Bytes RunLengthBitmap() {
    Bytes runs;
    for (int y = 0; y < 4; ++y) runs.insert(runs.end(), {64, uint8_t(y % 4), 0, 0});
    runs.insert(runs.end(), {0, 1});
    return Bitmap(64, 4, 8, 1, kPalette, runs);
}

// The 32 bytes the picture fuzzer stalled on: a 40-byte information header
// cut at 18 of its bytes, describing 8192 x 8192 pixels of 8 bits.
const Bytes kStalledHeader{0x42, 0x4d, 0x36, 0, 0, 0, 0, 0, 0, 0, 0x34, 0, 0, 0, 0x28, 0,
                           0,    0,    0,    0x20, 0, 0, 0, 0x20, 0, 0, 0x01, 0, 0x08, 0, 0, 0};

std::shared_ptr<zk::IStream> StreamOver(const Bytes& bytes) {
    return zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, false, "picture.bmp");
}

struct Case {
    const char* name;
    Bytes file;
    // The decoded RGBA pixels of a picture that decodes; empty for a refused one.
    Bytes pixels;
    int width = 0;
    int height = 0;
    // The refusal, after "A picture" / "Picture NAME".
    std::string refusal;
};

std::vector<Case> Cases() {
    // 3 x 2 pixels of 24 bits: rows of 9 bytes padded to 12; 4 x 2 of 24
    // bits: rows of 12 bytes, no padding.
    const Bytes padded = Bitmap(3, 2, 24, 0, {}, DirectRows(3, 2, 3));
    const Bytes unpadded = Bitmap(4, 2, 24, 0, {}, DirectRows(4, 2, 3));
    const Bytes indexed = Bitmap(5, 3, 8, 0, kPalette, IndexRows(5, 3));
    const Bytes masks = Bitmap(3, 2, 32, 3, {}, DirectRows(3, 2, 4));
    return {
        {"whole, rows padded", padded, DirectPixels(3, 2), 3, 2, ""},
        {"exact length, no padding", unpadded, DirectPixels(4, 2), 4, 2, ""},
        {"8 bits with a palette", indexed, IndexPixels(5, 3), 5, 3, ""},
        {"32 bits with bit-field masks", masks, DirectPixels(3, 2), 3, 2, ""},
        {"the last row's padding missing", Cut(padded, 3), DirectPixels(3, 2), 3, 2, ""},
        {"pixel data one byte short", Cut(unpadded, 1), {}, 0, 0,
         " is refused: its header claims 24 bytes of pixels, the file holds 23 after its headers."},
        {"one byte short of the last row", Cut(padded, 4), {}, 0, 0,
         " is refused: its header claims 21 bytes of pixels, the file holds 20 after its headers."},
        {"palette rows one byte short", Cut(indexed, 4), {}, 0, 0,
         " is refused: its header claims 21 bytes of pixels, the file holds 20 after its headers."},
        {"information header cut short", Bytes(padded.begin(), padded.begin() + 40), {}, 0, 0,
         " is refused: its headers take 54 bytes, the file holds 40."},
        {"bit-field masks cut short", Bytes(masks.begin(), masks.begin() + 60), {}, 0, 0,
         " is refused: its headers take 66 bytes, the file holds 60."},
        {"the fuzzer's 8192 x 8192 header of 32 bytes", kStalledHeader, {}, 0, 0,
         " is refused: its headers take 54 bytes, the file holds 32."},
    };
}

TEST(BitmapExtent, WholeBitmapsDecodeAndOnesTheirFileCannotHoldAreRefusedFromTheHeader) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const bool decodes = !c.pixels.empty();
        LogCapture capture;
        const auto start = std::chrono::steady_clock::now();

        ImageInfo described;
        EXPECT_EQ(zk::Util::ReadImageInfo(c.file.data(), c.file.size(), described), decodes);
        ImageInfo streamDescribed;
        EXPECT_EQ(zk::Util::ReadImageInfo(StreamOver(c.file), streamDescribed), decodes);

        ImageInfo info;
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        EXPECT_EQ(zk::Util::DecodeImage(c.file.data(), c.file.size(), output, info, 4, "cases.bmp"), decodes);
        EXPECT_EQ(output.Elements(), c.pixels);

        ImageInfo streamInfo;
        zk::Util::ImageVectorOutputBuffer<unsigned char> streamOutput;
        EXPECT_EQ(zk::Util::DecodeImage(StreamOver(c.file), streamOutput, streamInfo, 4), decodes);
        EXPECT_EQ(streamOutput.Elements(), c.pixels);

        Bytes fixed(c.pixels.empty() ? 16 : c.pixels.size());
        ImageInfo fixedInfo;
        EXPECT_EQ(zk::Util::DecodeImage(c.file.data(), c.file.size(), fixed.data(), fixed.size(), fixedInfo, 4),
                  decodes);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        capture.Stop();

        if (decodes) {
            for (const ImageInfo* each : {&described, &streamDescribed, &info, &streamInfo, &fixedInfo}) {
                EXPECT_EQ(each->format, zk::Util::ImageFormatBmp);
                EXPECT_EQ(each->width, c.width);
                EXPECT_EQ(each->height, c.height);
            }
            EXPECT_EQ(fixed, c.pixels);
            EXPECT_TRUE(capture.Messages('e').empty()) << capture.Messages('e')[0];
            continue;
        }
        // Each entry point logs the refusal once, naming the picture it knows.
        const std::vector<std::string> expected = {
            "A picture" + c.refusal,        "Picture picture.bmp" + c.refusal, "Picture cases.bmp" + c.refusal,
            "Picture picture.bmp" + c.refusal, "A picture" + c.refusal,
        };
        EXPECT_EQ(capture.Messages('e'), expected);
    }
}

TEST(BitmapExtent, RunLengthBitmapsAreLeftToStbWhateverTheirRowsWouldTake) {
    const Bytes file = RunLengthBitmap();
    ASSERT_LT(file.size() - 54 - kPalette.size(), size_t(64 * 4));
    int width = 0, height = 0, own = 0;
    stbi_uc* reference = stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &own, 4);
    const Bytes expected = reference ? Bytes(reference, reference + size_t(width) * height * 4) : Bytes();
    if (reference) stbi_image_free(reference);

    LogCapture capture;
    ImageInfo info;
    zk::Util::ImageVectorOutputBuffer<unsigned char> output;
    EXPECT_EQ(zk::Util::DecodeImage(file.data(), file.size(), output, info, 4, "runs.bmp"), reference != nullptr);
    EXPECT_EQ(output.Elements(), expected);
    ImageInfo described;
    EXPECT_EQ(zk::Util::ReadImageInfo(file.data(), file.size(), described),
              stbi_info_from_memory(file.data(), int(file.size()), &width, &height, &own) != 0);
    capture.Stop();
    // Not refused by the size its rows would take uncompressed.
    EXPECT_FALSE(capture.Contains("is refused")) << capture.Size();
}

}  // namespace bitmapextenttest
