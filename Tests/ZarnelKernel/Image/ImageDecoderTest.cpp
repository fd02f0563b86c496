// The image front end against stb_image itself (the oracle for JPEG, PNG and
// BMP) and against BPG pictures whose pixels are known.
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

namespace {

using Bytes = std::vector<uint8_t>;
using zk::Util::ImageInfo;

// --- pictures -----------------------------------------------------------

constexpr int kWidth = 19;
constexpr int kHeight = 11;

Bytes Pattern(int components) {
    Bytes pixels(static_cast<size_t>(kWidth) * kHeight * components);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < components; ++c)
                pixels[(static_cast<size_t>(y) * kWidth + x) * components + c] =
                    static_cast<uint8_t>(x * 13 + y * 7 + c * 61);
    return pixels;
}

Bytes WritePng(int components) {
    Bytes out;
    Bytes pixels = Pattern(components);
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &out, kWidth, kHeight, components, pixels.data(),
                           kWidth * components);
    return out;
}

Bytes WriteJpeg() {
    Bytes out;
    Bytes pixels = Pattern(3);
    stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &out, kWidth, kHeight, 3, pixels.data(), 90);
    return out;
}

Bytes WriteBmp(int components) {
    Bytes out;
    Bytes pixels = Pattern(components);
    stbi_write_bmp_to_func(ZarnelTest::AppendEncodedBytes, &out, kWidth, kHeight, components, pixels.data());
    return out;
}

void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The PNG with a "pHYs" chunk (CRC included) right after IHDR.
Bytes WithDensity(const Bytes& png, uint32_t x, uint32_t y) {
    Bytes chunk;
    PutBigEndian(chunk, 9);
    const char type[] = "pHYs";
    chunk.insert(chunk.end(), type, type + 4);
    PutBigEndian(chunk, x);
    PutBigEndian(chunk, y);
    chunk.push_back(1);  // per metre
    uLong crc = crc32(0, chunk.data() + 4, 13);
    PutBigEndian(chunk, static_cast<uint32_t>(crc));
    Bytes out(png.begin(), png.begin() + 8 + 25);  // signature + IHDR chunk
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

Bytes ReadFixture(const std::string& name) {
    return ZarnelTest::ReadFileByteVector(std::string(IMAGE_FIXTURES) + "/" + name);
}

std::shared_ptr<zk::IStream> StreamOver(const Bytes& bytes) {
    return zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, false, "picture");
}

// A growable output that also counts the writes it receives (each write
// appends through one Reserve to a larger size).
class CountingOutput : public zk::Util::ImageOutputBuffer {
public:
    size_t GetSize() const override { return bytes.size(); }
    void Reserve(size_t size) override {
        if (size > bytes.size()) {
            writes.push_back(size - bytes.size());
            bytes.resize(size);
        }
    }
    unsigned char* GetData() override { return bytes.empty() ? nullptr : bytes.data(); }
    Bytes bytes;
    std::vector<size_t> writes;
};

using zk::TestSupport::LogCapture;

// --- JPEG, PNG, BMP against stb_image -----------------------------------

struct StbCase {
    const char* name;
    Bytes encoded;
    int32_t format;
};

std::vector<StbCase> StbCases() {
    return {
        {"png grey", WritePng(1), zk::Util::ImageFormatPng}, {"png grey+alpha", WritePng(2), zk::Util::ImageFormatPng},
        {"png rgb", WritePng(3), zk::Util::ImageFormatPng},  {"png rgba", WritePng(4), zk::Util::ImageFormatPng},
        {"jpeg", WriteJpeg(), zk::Util::ImageFormatJpeg},    {"bmp rgb", WriteBmp(3), zk::Util::ImageFormatBmp},
        {"bmp rgba", WriteBmp(4), zk::Util::ImageFormatBmp},
    };
}

void ExpectInfo(const ImageInfo& info, int32_t format, int width, int height, int components) {
    EXPECT_EQ(info.format, format);
    EXPECT_EQ(info.width, width);
    EXPECT_EQ(info.height, height);
    EXPECT_EQ(info.components, components);
    EXPECT_EQ(info.pixelCount, int64_t(width) * height);
    EXPECT_EQ(info.byteSize, int64_t(width) * height * components);
}

TEST(ImageDecoder, InfoOfEveryStbFormatFromMemoryAndStreamMatchesStb) {
    for (const StbCase& c : StbCases()) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0, comps = 0;
        ASSERT_TRUE(stbi_info_from_memory(c.encoded.data(), static_cast<int>(c.encoded.size()), &w, &h, &comps));
        ImageInfo fromMemory, fromStream;
        ASSERT_TRUE(zk::Util::ReadImageInfo(c.encoded.data(), c.encoded.size(), fromMemory));
        ASSERT_TRUE(zk::Util::ReadImageInfo(StreamOver(c.encoded), fromStream));
        for (const ImageInfo* info : {&fromMemory, &fromStream}) {
            ExpectInfo(*info, c.format, w, h, comps);
            EXPECT_EQ(info->pixelsPerUnitX, 0);
            EXPECT_EQ(info->pixelsPerUnitY, 0);
        }
    }
}

TEST(ImageDecoder, PixelsOfEveryStbFormatAndComponentCountMatchStbThroughEveryEntryPoint) {
    for (const StbCase& c : StbCases()) {
        for (int requested = 0; requested <= 4; ++requested) {
            SCOPED_TRACE(std::string(c.name) + " requested " + std::to_string(requested));
            int w = 0, h = 0, comps = 0;
            stbi_uc* expected =
                stbi_load_from_memory(c.encoded.data(), static_cast<int>(c.encoded.size()), &w, &h, &comps, requested);
            ASSERT_NE(expected, nullptr);
            size_t bytes = static_cast<size_t>(w) * h * (requested ? requested : comps);
            Bytes want(expected, expected + bytes);
            stbi_image_free(expected);

            ImageInfo info;
            Bytes fixed(bytes);
            ASSERT_TRUE(
                zk::Util::DecodeImage(c.encoded.data(), c.encoded.size(), fixed.data(), fixed.size(), info, requested));
            EXPECT_EQ(fixed, want);
            ExpectInfo(info, c.format, w, h, comps);

            zk::Util::ImageVectorOutputBuffer<unsigned char> growable;
            ASSERT_TRUE(zk::Util::DecodeImage(c.encoded.data(), c.encoded.size(), growable, info, requested));
            EXPECT_EQ(growable.Elements(), want);

            CountingOutput fromStream;
            ASSERT_TRUE(zk::Util::DecodeImage(StreamOver(c.encoded), fromStream, info, requested));
            EXPECT_EQ(fromStream.bytes, want);
            ExpectInfo(info, c.format, w, h, comps);
        }
    }
}

TEST(ImageDecoder, RgbPngAskedForFourComponentsIsDeliveredInOneWriteAndKeepsItsOwnCount) {
    Bytes png = WritePng(3);
    CountingOutput output;
    ImageInfo info;
    ASSERT_TRUE(zk::Util::DecodeImage(png.data(), png.size(), output, info, 4));
    EXPECT_EQ(info.components, 3);
    ASSERT_EQ(output.writes.size(), 1u);
    EXPECT_EQ(output.writes[0], static_cast<size_t>(kWidth) * kHeight * 4);
    Bytes rgb = Pattern(3);
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; ++i) {
        ASSERT_EQ(0, std::memcmp(&output.bytes[i * 4], &rgb[i * 3], 3)) << "pixel " << i;
        ASSERT_EQ(output.bytes[i * 4 + 3], 255) << "pixel " << i;
    }
}

TEST(ImageDecoder, RgbaPngFillsThirtyTwoBitWordsOnePerPixel) {
    Bytes png = WritePng(4);
    zk::Util::ImageVectorOutputBuffer<unsigned int> words;
    ImageInfo info;
    ASSERT_TRUE(zk::Util::DecodeImage(png.data(), png.size(), words, info, 0));
    ASSERT_EQ(words.GetSize(), static_cast<size_t>(kWidth) * kHeight * 4);
    ASSERT_EQ(words.Elements().size(), static_cast<size_t>(kWidth) * kHeight);
    Bytes rgba = Pattern(4);
    EXPECT_EQ(0, std::memcmp(words.Elements().data(), rgba.data(), rgba.size()));
}

TEST(ImageDecoder, PngDensityComesFromItsPhysChunk) {
    Bytes png = WithDensity(WritePng(3), 2835, 5669);
    ImageInfo info;
    ASSERT_TRUE(zk::Util::ReadImageInfo(png.data(), png.size(), info));
    EXPECT_EQ(info.pixelsPerUnitX, 2835);
    EXPECT_EQ(info.pixelsPerUnitY, 5669);
    ImageInfo decoded;
    zk::Util::ImageVectorOutputBuffer<unsigned char> output;
    auto stream = StreamOver(png);
    ASSERT_TRUE(stream->Seek(0, zk::SeekEnd));  // sources are read from their start
    ASSERT_TRUE(zk::Util::DecodeImage(stream, output, decoded, 0));
    EXPECT_EQ(decoded.pixelsPerUnitX, 2835);
    EXPECT_EQ(decoded.pixelsPerUnitY, 5669);
    EXPECT_EQ(output.Elements(), Pattern(3));
}

TEST(ImageDecoder, FixedOutputTooSmallFails) {
    Bytes png = WritePng(3);
    Bytes fixed(static_cast<size_t>(kWidth) * kHeight * 3 - 1);
    ImageInfo info;
    EXPECT_FALSE(zk::Util::DecodeImage(png.data(), png.size(), fixed.data(), fixed.size(), info, 0));
}

TEST(ImageDecoder, RequestedComponentsOutsideOneToFourAreRefusedWithALogLine) {
    LogCapture capture;
    Bytes png = WritePng(3);
    for (int requested : {-1, 5}) {
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        ImageInfo info;
        EXPECT_FALSE(zk::Util::DecodeImage(png.data(), png.size(), output, info, requested));
        EXPECT_EQ(output.GetSize(), 0u);
    }
    capture.Stop();
    EXPECT_EQ(capture.Messages('e').size(), 2u);
}

TEST(ImageDecoder, ATopDownBitmapOfMillionsOfRowsIsRefusedFromItsHeader) {
    // 72 bytes describing an 8 x 16,580,862 top-down bitmap (negative
    // height): decoding it would fill half a gigabyte from nothing.
    const Bytes bitmap{0x42, 0x4d, 0x46, 0,    0,    0,    0,    0,    0,    0,    0x3e, 0, 0, 0, 0x28, 0, 0, 0,
                       0x08, 0,    0,    0,    0x02, 0xff, 0x02, 0xff, 0x01, 0,    0x01, 0, 0, 0, 0,    0, 0, 0,
                       0,    0,    0,    0,    0,    0,    0,    0,    0xff, 0x02, 0,    0, 0, 0, 0,    0, 0, 0,
                       0,    0,    0xff, 0xff, 0xff, 0,    0,    0,    0,    0,    0xa5, 0, 0, 0, 0x5a, 0, 0, 0};
    ASSERT_EQ(bitmap.size(), 72u);
    LogCapture capture;
    ImageInfo info;
    zk::Util::ImageVectorOutputBuffer<unsigned char> output;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(zk::Util::DecodeImage(bitmap.data(), bitmap.size(), output, info, 4));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(output.GetSize(), 0u);
    capture.Stop();
    ASSERT_EQ(capture.Messages('e').size(), 1u);
    EXPECT_NE(capture.Messages('e')[0].find("8 x 16580862 pixels is refused"), std::string::npos)
        << capture.Messages('e')[0];
}

TEST(ImageDecoder, UnrecognisedOrShortSourcesFailToDecode) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool described;  // the description alone can still be read
    };
    Bytes png = WritePng(3);
    const Case cases[] = {
        {"15 unknown bytes", Bytes(15, 0x42), false},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', ',', ' ', 'n', 'o', ' ', 'p'}, false},
        {"bpg start cut at 10 bytes", Bytes{'B', 'P', 'G', 0xFB, 0x20, 0x00, 0x13, 0x0B, 0x00, 0x00}, false},
        {"png cut after its header", Bytes(png.begin(), png.begin() + 40), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageInfo info;
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        EXPECT_EQ(zk::Util::ReadImageInfo(c.bytes.data(), c.bytes.size(), info), c.described);
        EXPECT_FALSE(zk::Util::DecodeImage(c.bytes.data(), c.bytes.size(), output, info, 0));
        EXPECT_FALSE(zk::Util::DecodeImage(StreamOver(c.bytes), output, info, 0));
    }
}

// A DHT segment of one table whose sixteen code counts add up to `codes`.
Bytes HuffmanSegment(int codes) {
    Bytes counts(16, 0);
    for (int i = 15; i >= 0 && codes > 0; --i) {
        counts[size_t(i)] = uint8_t(std::min(codes, 255));
        codes -= counts[size_t(i)];
    }
    int symbols = 0;
    for (uint8_t count : counts) symbols += count;
    const int length = 2 + 1 + 16 + symbols;
    Bytes segment{0xFF, 0xC4, uint8_t(length >> 8), uint8_t(length & 0xFF), 0x00};
    segment.insert(segment.end(), counts.begin(), counts.end());
    segment.insert(segment.end(), size_t(symbols), 0x01);
    return segment;
}

// Inserts a segment into a real JPEG right after its start-of-image marker,
// or right before its end-of-image marker (after the scan's data).
Bytes WithSegment(const Bytes& jpeg, const Bytes& segment, bool afterScan) {
    Bytes file = jpeg;
    file.insert(afterScan ? file.end() - 2 : file.begin() + 2, segment.begin(), segment.end());
    return file;
}

TEST(ImageDecoder, JpegHuffmanTablesOfMoreThan256CodesAreRefusedBeforeStbReadsThem) {
    const Bytes jpeg = WriteJpeg();
    struct Case {
        const char* name;
        Bytes file;
        bool readable;
    };
    Bytes padded = WithSegment(jpeg, HuffmanSegment(257), false);
    padded.insert(padded.begin() + 2, {0xFF, 0xFF, 0xFF});  // fill bytes before the marker
    Bytes filled = WithSegment(jpeg, HuffmanSegment(300), false);
    filled.insert(filled.begin(), 40, 0xFF);  // fill bytes before the start of the image
    const Case cases[] = {
        {"256 codes in the headers", WithSegment(jpeg, HuffmanSegment(256), false), true},
        {"257 codes in the headers", WithSegment(jpeg, HuffmanSegment(257), false), false},
        {"257 codes after fill bytes", padded, false},
        {"300 codes after 40 fill bytes at the start", filled, false},
        {"4080 codes in the headers", WithSegment(jpeg, HuffmanSegment(4080), false), false},
        {"257 codes between scans", WithSegment(jpeg, HuffmanSegment(257), true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        ImageInfo info;
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        EXPECT_EQ(zk::Util::ReadImageInfo(c.file.data(), c.file.size(), info), c.readable);
        EXPECT_EQ(zk::Util::DecodeImage(c.file.data(), c.file.size(), output, info, 0), c.readable);
        EXPECT_EQ(zk::Util::DecodeImage(StreamOver(c.file), output, info, 0), c.readable);
        capture.Stop();
        size_t refusals = 0;
        for (const std::string& line : capture.Messages('e'))
            if (line.find("more than 256 codes") != std::string::npos) ++refusals;
        EXPECT_EQ(refusals > 0, !c.readable) << refusals;
    }
}

TEST(ImageDecoder, JpegHuffmanCountsCutByTheEndOfTheFileCountAsStbReadsThem) {
    // A start of image and a DHT segment claiming 16382 bytes: one whole
    // table, then a table whose counts the file cuts after 13 zeros and
    // `full` counts of 255. stb reads the missing counts as zeros, and would
    // write past its size list for two full counts (found by the texture
    // readers' fuzzer).
    for (int full : {1, 2}) {
        SCOPED_TRACE(full);
        const Bytes table = HuffmanSegment(1);
        Bytes file{0xFF, 0xD8, 0xFF, 0xC4, 0x3F, 0xFE};
        file.insert(file.end(), table.begin() + 4, table.end());
        file.push_back(0x01);
        file.insert(file.end(), size_t(13), 0);
        file.insert(file.end(), size_t(full), 255);
        LogCapture capture;
        ImageInfo info;
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        EXPECT_FALSE(zk::Util::ReadImageInfo(file.data(), file.size(), info));
        EXPECT_FALSE(zk::Util::DecodeImage(file.data(), file.size(), output, info, 0));
        capture.Stop();
        EXPECT_EQ(capture.Has('e', "JPEG refused: a Huffman table holds more than 256 codes"), full == 2);
    }
}

TEST(ImageDecoder, SwapRedBlueExchangesFirstAndThirdByteOfThreeAndFourComponentPixelsOnly) {
    struct Case {
        int components;
        Bytes before;
        Bytes after;
    };
    const Case cases[] = {
        {3, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 2, 1, 4, 7, 6, 5, 8}},
        {2, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {1, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        Bytes pixels = c.before;
        zk::Util::SwapRedBlue(pixels.data(), 2, 1, c.components);
        EXPECT_EQ(pixels, c.after);
    }
}

// --- BPG ----------------------------------------------------------------

// The fixed start of a BPG file, padded to 16 bytes.
Bytes BpgStart(uint8_t first, uint8_t second, std::initializer_list<uint8_t> sizes) {
    Bytes out{'B', 'P', 'G', 0xFB, first, second};
    out.insert(out.end(), sizes);
    out.resize(16, 0);
    return out;
}

TEST(ImageDecoder, BpgInfoComesFromTheFixedStartOfTheFile) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
        int width, height, components;
    };
    const Case cases[] = {
        // 4:2:0, 8 bits, YCbCr; width 300 = 0x82 0x2C, height 7.
        {"no alpha", BpgStart(0x20, 0x00, {0x82, 0x2C, 0x07}), true, 300, 7, 3},
        {"alpha plane", BpgStart(0x70, 0x00, {0x82, 0x2C, 0x07}), true, 300, 7, 4},
        {"premultiplied alpha", BpgStart(0x70, 0x04, {0x05, 0x09}), true, 5, 9, 4},
        {"cmyk fourth plane", BpgStart(0x60, 0x14, {0x05, 0x09}), true, 5, 9, 3},
        // 715827882 x 1 x 3 bytes: the largest row of RGB that the 32-bit sizes hold.
        {"largest width", BpgStart(0x00, 0x00, {0x82, 0xD5, 0xAA, 0xD5, 0x2A, 0x01}), true, 715827882, 1, 3},
        {"width over 31 bits", BpgStart(0x00, 0x00, {0x88, 0x80, 0x80, 0x80, 0x00, 0x01}), false, 0, 0, 0},
        {"bad magic", Bytes{'B', 'P', 'G', 0xFA, 0x20, 0x00, 0x05, 0x05, 0, 0, 0, 0, 0, 0, 0, 0}, false, 0, 0, 0},
        {"pixel format 6", BpgStart(0xC0, 0x00, {0x05, 0x05}), false, 0, 0, 0},
        {"bit depth 15", BpgStart(0x27, 0x00, {0x05, 0x05}), false, 0, 0, 0},
        {"colour space 5", BpgStart(0x20, 0x50, {0x05, 0x05}), false, 0, 0, 0},
        {"zero width", BpgStart(0x20, 0x00, {0x00, 0x05}), false, 0, 0, 0},
        {"size over 32 bits", BpgStart(0x20, 0x00, {0x90, 0x80, 0x80, 0x80, 0x00, 0x05}), false, 0, 0, 0},
        {"pixels over 31 bits", BpgStart(0x20, 0x00, {0x84, 0x80, 0x80, 0x00, 0x84, 0x80, 0x80, 0x00}), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageInfo fromMemory, fromStream;
        EXPECT_EQ(zk::Util::ReadImageInfo(c.bytes.data(), c.bytes.size(), fromMemory), c.ok);
        EXPECT_EQ(zk::Util::ReadImageInfo(StreamOver(c.bytes), fromStream), c.ok);
        if (!c.ok) continue;
        for (const ImageInfo* info : {&fromMemory, &fromStream}) {
            ExpectInfo(*info, zk::Util::ImageFormatBpg, c.width, c.height, c.components);
            EXPECT_EQ(info->pixelsPerUnitX, 0);
            EXPECT_EQ(info->pixelsPerUnitY, 0);
        }
    }
}

// Decodes through the growable output and checks the one-write-per-row rule.
Bytes DecodeBpgRows(const Bytes& file, int requested, ImageInfo& info, int rowBytes) {
    CountingOutput output;
    EXPECT_TRUE(zk::Util::DecodeImage(file.data(), file.size(), output, info, requested));
    EXPECT_EQ(output.writes.size(), static_cast<size_t>(info.height));
    for (size_t w : output.writes) EXPECT_EQ(w, static_cast<size_t>(rowBytes));
    return output.bytes;
}

TEST(ImageDecoder, LosslessBpgPicturesDecodeToTheirExactPixelsRowByRow) {
    Bytes rgbFile = ReadFixture("rgb444_lossless.bpg");
    Bytes rgbaFile = ReadFixture("rgba444_lossless.bpg");
    Bytes rgb = ReadFixture("rgb444_lossless.rgb");
    Bytes rgba = ReadFixture("rgba444_lossless.rgba");
    ASSERT_FALSE(rgbFile.empty());
    ASSERT_FALSE(rgbaFile.empty());
    const int w = 37, h = 21;
    ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h * 3);

    ImageInfo info;
    EXPECT_EQ(DecodeBpgRows(rgbFile, 0, info, w * 3), rgb);
    ExpectInfo(info, zk::Util::ImageFormatBpg, w, h, 3);

    EXPECT_EQ(DecodeBpgRows(rgbaFile, 0, info, w * 4), rgba);
    ExpectInfo(info, zk::Util::ImageFormatBpg, w, h, 4);

    // RGBA asked of a picture without alpha: opaque.
    Bytes opaque = DecodeBpgRows(rgbFile, 4, info, w * 4);
    ASSERT_EQ(opaque.size(), static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        ASSERT_EQ(0, std::memcmp(&opaque[i * 4], &rgb[i * 3], 3)) << "pixel " << i;
        ASSERT_EQ(opaque[i * 4 + 3], 255) << "pixel " << i;
    }
    // RGB asked of a picture with alpha: the colours alone.
    EXPECT_EQ(DecodeBpgRows(rgbaFile, 3, info, w * 3), rgb);

    // The same through a stream.
    zk::Util::ImageVectorOutputBuffer<unsigned char> fromStream;
    ASSERT_TRUE(zk::Util::DecodeImage(StreamOver(rgbaFile), fromStream, info, 0));
    EXPECT_EQ(fromStream.Elements(), rgba);
}

TEST(ImageDecoder, LossyYCbCrBpgPictureComesCloseToItsSource) {
    Bytes file = ReadFixture("ycbcr420.bpg");
    Bytes source = ReadFixture("ycbcr420.rgb");
    ImageInfo info;
    ASSERT_TRUE(zk::Util::ReadImageInfo(file.data(), file.size(), info));
    ExpectInfo(info, zk::Util::ImageFormatBpg, 48, 32, 3);
    Bytes pixels = DecodeBpgRows(file, 0, info, 48 * 3);
    ASSERT_EQ(pixels.size(), source.size());
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(pixels[i] - source[i]));
    EXPECT_LE(worst, 6);
}

TEST(ImageDecoder, BpgAskedForFewerThanThreeComponentsIsRefusedWithALogLine) {
    Bytes file = ReadFixture("rgb444_lossless.bpg");
    LogCapture capture;
    for (int requested : {1, 2}) {
        SCOPED_TRACE(requested);
        CountingOutput output;
        ImageInfo info;
        EXPECT_FALSE(zk::Util::DecodeImage(file.data(), file.size(), output, info, requested));
        EXPECT_TRUE(output.bytes.empty());
        Bytes fixed(37 * 21 * 4);
        EXPECT_FALSE(zk::Util::DecodeImage(file.data(), file.size(), fixed.data(), fixed.size(), info, requested));
    }
    capture.Stop();
    EXPECT_EQ(capture.Messages('e').size(), 4u);
}

TEST(ImageDecoder, DamagedBpgFilesFailToDecode) {
    Bytes good = ReadFixture("rgb444_lossless.bpg");
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes headerOnly(good.begin(), good.begin() + 16);
    Bytes noSlices = good;
    noSlices.resize(20);  // the compact header, then a start of picture data only
    Bytes scrambled = good;
    for (size_t i = 40; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5A;
    Bytes badHevcHeader = good;
    badHevcHeader[10] = 0x80 | 0x7F;  // header length that runs past the file
    Bytes wrongSize = good;
    wrongSize[6] = 0x05;  // width 5 with a coded picture of 37 columns
    Bytes cmyk = good;
    cmyk[5] |= 0x04;  // fourth plane without alpha
    const Case cases[] = {
        {"truncated", truncated},
        {"header only", headerOnly},
        {"no slices", noSlices},
        {"scrambled data", scrambled},
        {"bad hevc header", badHevcHeader},
        {"wrong size", wrongSize},
        {"cmyk", cmyk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        ImageInfo info;
        EXPECT_FALSE(zk::Util::DecodeImage(c.bytes.data(), c.bytes.size(), output, info, 0));
    }
}

// --- pictures larger than the engine decodes --------------------------------

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBigEndian(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A valid grey PNG of zero pixels: rows of zeros compress about a thousand
// to one, so a small file describes a huge picture.
Bytes ZeroGreyPng(uint32_t width, uint32_t height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8 bits, grey
    AppendChunk(png, "IHDR", header);
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    Bytes row(width + 1, 0), compressed, out(1 << 16);
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        int result;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.insert(compressed.end(), out.data(), out.data() + (out.size() - z.avail_out));
        } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    deflateEnd(&z);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

TEST(ImageDecoder, PicturesBeyondTheLargestTextureOrPixelBudgetAreRefusedBeforeDecoding) {
    using zk::Util::kMaxDecodedImagePixels;
    using zk::Util::kMaxDecodedImageSide;
    const uint32_t side = static_cast<uint32_t>(kMaxDecodedImageSide);
    const uint32_t budgetSide = 8192;  // 8192 x 8192 is the pixel budget exactly
    ASSERT_EQ(int64_t(budgetSide) * budgetSide, kMaxDecodedImagePixels);
    struct Case {
        const char* name;
        uint32_t width, height;
        bool decoded;
    };
    const Case cases[] = {
        {"widest texture", side, 2, true},
        {"wider than a texture", side + 1, 2, false},
        {"taller than a texture", 2, side + 1, false},
        {"over the pixel budget", budgetSide + 1, budgetSide, false},
        {"many times the budget", 12000, 12000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes png = ZeroGreyPng(c.width, c.height);
        ASSERT_LT(png.size(), 512u * 1024u);
        ImageInfo info;
        ASSERT_TRUE(zk::Util::ReadImageInfo(png.data(), png.size(), info));  // the description stays readable
        EXPECT_EQ(uint32_t(info.width), c.width);
        LogCapture capture;
        const auto start = std::chrono::steady_clock::now();
        CountingOutput output;
        const bool decoded = zk::Util::DecodeImage(png.data(), png.size(), output, info, 4);
        capture.Stop();
        EXPECT_EQ(decoded, c.decoded);
        if (c.decoded) {
            EXPECT_EQ(output.bytes.size(), size_t(c.width) * c.height * 4);
            continue;
        }
        // Refused from the header: nothing decoded, nothing delivered.
        EXPECT_TRUE(output.bytes.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        const std::vector<std::string> errors = capture.Messages('e');
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("is refused"), std::string::npos) << errors[0];
    }
}

TEST(ImageDecoder, BpgPicturesBeyondTheLimitsAreRefusedFromTheirHeaderWithoutReadingOn) {
    struct Case {
        const char* name;
        Bytes start;
    };
    const Case cases[] = {
        // 16385 = 0x81 0x80 0x01 wide, 5 high.
        {"wider than a texture", BpgStart(0x20, 0x00, {0x81, 0x80, 0x01, 0x05})},
        // 12000 x 12000 = 0xDD 0x60 each.
        {"over the pixel budget", BpgStart(0x20, 0x00, {0xDD, 0x60, 0xDD, 0x60})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = c.start;
        file.resize(8u << 20, 0x5A);  // what a hostile file would make the decoder read and decode
        std::shared_ptr<zk::IStream> stream = StreamOver(file);
        LogCapture capture;
        CountingOutput output;
        ImageInfo info;
        EXPECT_FALSE(zk::Util::DecodeImage(stream, output, info, 3));
        Bytes fixed(64);
        EXPECT_FALSE(zk::Util::DecodeImage(file.data(), file.size(), fixed.data(), fixed.size(), info, 3));
        capture.Stop();
        EXPECT_TRUE(output.bytes.empty());
        // Stopped at the header: the stream was not read on to its end.
        EXPECT_LT(stream->Tell(), 1u << 20);
        const std::vector<std::string> errors = capture.Messages('e');
        ASSERT_EQ(errors.size(), 2u);
        for (const std::string& error : errors) EXPECT_NE(error.find("is refused"), std::string::npos) << error;
    }
}

}  // namespace
