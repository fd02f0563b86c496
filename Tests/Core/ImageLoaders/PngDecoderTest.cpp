// The PNG decoder against stb_image over a corpus of files written into a
// temporary folder (every colour type and depth, Adam7, all filters, pHYs,
// palettes with tRNS, colour keys, split IDAT chunks), and its numbered
// errors.

#include "Core/Source/ImageLoaders/PngDecoder.h"
#include "Tests/Core/ImageLoaders/PngWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace pngtest {
namespace {

struct Decoded {
    int error = 0;
    Bytes pixels;
    uint32_t width = 0, height = 0;
};

Decoded DecodeOurs(const Bytes& file) {
    zk::PngDecoder decoder;
    Decoded result;
    decoder.Decode(result.pixels, file.data(), file.size());
    result.error = decoder.error;
    result.width = decoder.width;
    result.height = decoder.height;
    return result;
}

Bytes DecodeStb(const Bytes& file, int& width, int& height) {
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &channels, 4);
    if (!pixels) return {};
    Bytes result(pixels, pixels + size_t(width) * height * 4);
    stbi_image_free(pixels);
    return result;
}

PngSpec Spec(uint32_t w, uint32_t h, int type, int depth, bool interlace, uint32_t seed) {
    PngSpec spec;
    spec.width = w, spec.height = h, spec.colourType = type, spec.depth = depth, spec.interlace = interlace;
    if (type == 3) {
        const int entries = std::min(1 << depth, 200);
        for (int i = 0; i < entries * 3; ++i) spec.palette.push_back(uint8_t(i * 37 + 11));
        for (int i = 0; i < entries / 2; ++i) spec.trns.push_back(uint8_t(i * 29));
        spec.samples = Samples(spec, seed, entries);
    } else {
        spec.samples = Samples(spec, seed);
    }
    return spec;
}

TEST(PngDecoder, MatchesStbImagePixelForPixelOverTheCorpus) {
    ZarnelTest::TempFolder folder("zarnel-png");
    struct Kind {
        int type, depth;
    };
    const Kind kinds[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                          {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    const uint32_t sizes[][2] = {{1, 1}, {7, 5}, {13, 9}, {33, 17}};
    std::vector<std::string> names;
    uint32_t seed = 1;
    for (const Kind& kind : kinds)
        for (const auto& size : sizes)
            for (bool interlace : {false, true}) {
                PngSpec spec = Spec(size[0], size[1], kind.type, kind.depth, interlace, seed++);
                spec.phys = seed % 3 == 0;
                spec.idatPieces = 1 + seed % 3;
                spec.textBetween = seed % 2 == 0;
                // Colour keys for grey and truecolour: a sample value that occurs.
                if ((kind.type == 0 || kind.type == 2) && seed % 2) {
                    const int channels = Channels(kind.type);
                    for (int c = 0; c < 3; ++c) {
                        const uint16_t v = spec.samples[c % channels];
                        spec.trns.push_back(uint8_t(v >> 8));
                        spec.trns.push_back(uint8_t(v));
                        if (kind.type == 0) break;
                    }
                }
                const std::string name = "t" + std::to_string(kind.type) + "d" + std::to_string(kind.depth) + "_" +
                                         std::to_string(size[0]) + (interlace ? "i" : "") + ".png";
                folder.Write(name, WritePng(spec));
                names.push_back(name);
            }
    // Pictures from stb_image_write too (its own filter choice and zlib).
    for (int channels = 1; channels <= 4; ++channels) {
        const int w = 19, h = 11;
        Bytes pixels(size_t(w) * h * channels);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 13 + i / 7);
        Bytes file;
        stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &file, w, h, channels, pixels.data(), w * channels);
        const std::string name = "stb" + std::to_string(channels) + ".png";
        folder.Write(name, file);
        names.push_back(name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Bytes file = ZarnelTest::ReadFileByteVector(folder.Path(name));
        int width = 0, height = 0;
        const Bytes reference = DecodeStb(file, width, height);
        ASSERT_FALSE(reference.empty()) << stbi_failure_reason();
        const Decoded ours = DecodeOurs(file);
        ASSERT_EQ(0, ours.error);
        EXPECT_EQ(uint32_t(width), ours.width);
        EXPECT_EQ(uint32_t(height), ours.height);
        EXPECT_EQ(reference, ours.pixels);
    }
}

TEST(PngDecoder, FixedAndStoredBlocksAndBadChecksumsStillDecode) {
    PngSpec spec = Spec(4, 1, 0, 8, false, 5);
    spec.filter = 0;
    const Bytes raw = FilteredScanlines(spec);
    ASSERT_EQ(5u, raw.size());
    // A stored block: LEN 5, NLEN 0xFFFA, and a wrong Adler-32.
    Bytes zlibData = {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFF};
    zlibData.insert(zlibData.end(), raw.begin(), raw.end());
    zlibData.insert(zlibData.end(), {0, 0, 0, 0});
    Bytes file = WrapPng(spec, zlibData);
    file[file.size() - 1] ^= 0xFF;  // IEND's CRC
    Decoded ours = DecodeOurs(file);
    ASSERT_EQ(0, ours.error);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(spec.samples[x], ours.pixels[4 * x]);
    // NLEN one off.
    zlibData[5] = 0xFB;
    EXPECT_EQ(21, DecodeOurs(WrapPng(spec, zlibData)).error);
    // Fixed Huffman codes (zlib's level 1 on short data uses them).
    PngSpec bigger = Spec(40, 3, 2, 8, false, 9);
    ours = DecodeOurs(WrapPng(bigger, Deflate(FilteredScanlines(bigger), 1)));
    EXPECT_EQ(0, ours.error);
}

TEST(PngDecoder, TransparencyRules) {
    // Palette with 3 tRNS entries: the first three translucent, others opaque.
    PngSpec palette;
    palette.width = 5, palette.colourType = 3, palette.depth = 8;
    palette.palette = Bytes(15, 100);
    palette.trns = {10, 20, 30};
    palette.samples = {0, 1, 2, 3, 4};
    Decoded ours = DecodeOurs(WritePng(palette));
    ASSERT_EQ(0, ours.error);
    const int alphas[5] = {10, 20, 30, 255, 255};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(alphas[x], ours.pixels[4 * x + 3]);
    // 16-bit grey key 0x1234: the equal sample is transparent, one that
    // differs only in the low byte stays opaque.
    PngSpec grey16;
    grey16.width = 2, grey16.colourType = 0, grey16.depth = 16;
    grey16.samples = {0x1234, 0x1235};
    grey16.trns = {0x12, 0x34};
    ours = DecodeOurs(WritePng(grey16));
    ASSERT_EQ(0, ours.error);
    EXPECT_EQ(Bytes({0x12, 0x12, 0x12, 0, 0x12, 0x12, 0x12, 255}), ours.pixels);
    // 2-bit grey with key 1: colour 85, alpha 0; the rest opaque.
    PngSpec grey2;
    grey2.width = 4, grey2.colourType = 0, grey2.depth = 2;
    grey2.samples = {0, 1, 2, 3};
    grey2.trns = {0, 1};
    ours = DecodeOurs(WritePng(grey2));
    ASSERT_EQ(0, ours.error);
    EXPECT_EQ(Bytes({0, 0, 0, 255, 85, 85, 85, 0, 170, 170, 170, 255, 255, 255, 255, 255}), ours.pixels);
    // 1-bit grey: 0 and 255.
    PngSpec grey1;
    grey1.width = 2, grey1.colourType = 0, grey1.depth = 1;
    grey1.samples = {0, 1};
    ours = DecodeOurs(WritePng(grey1));
    EXPECT_EQ(Bytes({0, 0, 0, 255, 255, 255, 255, 255}), ours.pixels);
}

TEST(PngDecoder, NumberedErrors) {
    const PngSpec good = Spec(3, 2, 2, 8, false, 3);
    const Bytes file = WritePng(good);
    auto with = [&](size_t at, uint8_t value) {
        Bytes b = file;
        b[at] = value;
        return b;
    };
    auto header = [&](uint32_t w, uint32_t h, int depth, int type) {
        PngSpec s = good;
        s.width = w, s.height = h, s.depth = depth, s.colourType = type;
        Bytes b = Signature();
        AddChunk(b, "IHDR", Header(s));
        AddChunk(b, "IDAT", Deflate(Bytes(8, 0)));
        AddChunk(b, "IEND", {});
        return b;
    };
    auto chunkAfterHeader = [&](const char* type, const Bytes& data, int colourType = 2) {
        PngSpec s = good;
        s.colourType = colourType;
        Bytes b = Signature();
        AddChunk(b, "IHDR", Header(s));
        AddChunk(b, type, data);
        const Bytes rest(file.begin() + 33, file.end());
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    auto zlib = [&](const Bytes& data) { return WrapPng(good, data); };
    const Bytes rawRows = FilteredScanlines(good);
    Bytes badFilter = rawRows;
    badFilter[0] = 5;
    PngSpec indexed = Spec(3, 1, 3, 8, false, 1);
    indexed.palette.resize(3 * 2);
    indexed.trns.clear();
    indexed.samples = {0, 1, 2};
    PngSpec indexed2 = indexed;
    indexed2.depth = 2;
    struct Case {
        const char* what;
        Bytes file;
        int error;
    } cases[] = {
        {"empty", {}, 48},
        {"28 bytes", Bytes(file.begin(), file.begin() + 28), 27},
        {"signature", with(1, 'Q'), 28},
        {"not IHDR", with(12, 'J'), 29},
        {"compression method", with(26, 1), 32},
        {"filter method", with(27, 1), 33},
        {"interlace 2", with(28, 2), 34},
        {"palette of 16 bits", header(2, 2, 16, 3), 37},
        {"colour type 5", header(2, 2, 8, 5), 31},
        {"huge header", header(0x7FFFFFFF, 0x7FFFFFFF, 8, 6), zk::PngDecoder::kErrorTooLarge},
        {"no IEND", Bytes(file.begin(), file.end() - 12), 30},
        {"chunk past the input", Bytes(file.begin(), file.end() - 18), 35},
        {"chunk length top bit",
         [&] {
             Bytes b = file;
             b[33] = 0x80;
             return b;
         }(),
         63},
        {"critical unknown chunk", chunkAfterHeader("ZZZZ", {1, 2}), 69},
        {"palette of 257", chunkAfterHeader("PLTE", Bytes(257 * 3, 1), 3), 38},
        {"tRNS longer than the palette", chunkAfterHeader("tRNS", {1, 2}, 3), 39},
        {"grey tRNS of 3", chunkAfterHeader("tRNS", {1, 2, 3}, 0), 40},
        {"truecolour tRNS of 2", chunkAfterHeader("tRNS", {1, 2}, 2), 41},
        {"tRNS for grey and alpha", chunkAfterHeader("tRNS", {1, 2}, 4), 42},
        {"zlib data of 1 byte", zlib({0x78}), 53},
        {"zlib check", zlib({0x78, 0x02, 0, 0}), 24},
        {"zlib method", zlib({0x79, 0x18, 0, 0}), 25},
        {"preset dictionary", zlib({0x78, 0xBB, 0, 0}), 26},
        {"block type 3", zlib({0x78, 0x01, 0x07, 0, 0}), 20},
        {"deflate cut short", zlib({0x78, 0x01}), 52},
        {"filter type 5", zlib(Deflate(badFilter)), 36},
        {"index past the palette", WritePng(indexed), 46},
        {"low-bit index past the palette", WritePng(indexed2), 47},
        {"rows missing", zlib(Deflate(Bytes(rawRows.begin(), rawRows.end() - 3))), zk::PngDecoder::kErrorDataShort},
    };
    for (const Case& c : cases) {
        const Decoded ours = DecodeOurs(c.file);
        EXPECT_EQ(c.error, ours.error) << c.what;
        EXPECT_TRUE(ours.pixels.empty()) << c.what;
    }
    zk::PngDecoder decoder;
    Bytes out;
    decoder.Decode(out, nullptr, 0);
    EXPECT_EQ(48, decoder.error);
}

// Damaged deflate streams: each byte of a real stream flipped in turn gives
// a numbered error or a picture of the right size, never a read past the
// input (the sanitizers watch).
TEST(PngDecoder, DamagedDeflateDataEndsInAnErrorOrAPicture) {
    const PngSpec spec = Spec(21, 13, 6, 8, true, 77);
    const Bytes zlibData = Deflate(FilteredScanlines(spec));
    for (size_t i = 2; i < zlibData.size(); ++i) {
        Bytes damaged = zlibData;
        damaged[i] ^= uint8_t(0x5A + i);
        const Decoded ours = DecodeOurs(WrapPng(spec, damaged));
        if (ours.error == 0)
            EXPECT_EQ(size_t(21 * 13 * 4), ours.pixels.size());
        else
            EXPECT_TRUE(ours.pixels.empty());
    }
}

}  // namespace
}  // namespace pngtest
