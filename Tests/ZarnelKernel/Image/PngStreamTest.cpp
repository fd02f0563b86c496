// PNG pictures decoded as they are read, against stb_image's own decode:
// every colour type and depth, palettes and transparency keys, the five
// filters, interlacing and image data split over many chunks, damaged files
// refused as stb_image refuses them, and a picture at the size limit
// decoded into little more than its own size.

#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include "Tests/Support/HeapPeak.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using PngBytes = std::vector<uint8_t>;

void PutBe32(PngBytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PngChunk(PngBytes& png, const char* type, const PngBytes& data) {
    PutBe32(png, uint32_t(data.size()));
    PngBytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBe32(png, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

struct SPngKind {
    const char* name;
    int color;
    int depth;
    bool interlaced;
    bool transparency;  // a tRNS chunk: palette alphas or a key colour
    int width, height;
};

int ChannelsOf(int color) { return color == 3 ? 1 : (color & 2 ? 3 : 1) + (color & 4 ? 1 : 0); }

// Sample c of pixel (x, y): varied in every bit of its depth.
uint32_t PatternSample(const SPngKind& kind, int x, int y, int c) {
    const uint32_t mask = kind.depth == 16 ? 0xFFFF : (1u << kind.depth) - 1;
    const uint32_t value = uint32_t(x * 37 + y * 91 + c * 53 + x * y * 7) * (kind.depth == 16 ? 263 : 1);
    return kind.color == 3 ? value % std::min(256u, mask + 1) : value & mask;
}

// One pass's rows, packed at the kind's depth, each led by its filter byte.
PngBytes PackedRows(const SPngKind& kind, int x0, int y0, int dx, int dy) {
    const int channels = ChannelsOf(kind.color);
    const int columns = (kind.width - x0 + dx - 1) / dx, rows = (kind.height - y0 + dy - 1) / dy;
    if (columns <= 0 || rows <= 0) return {};
    const size_t rowBytes = (size_t(columns) * channels * kind.depth + 7) / 8;
    const size_t step = std::max(1, channels * kind.depth / 8);
    PngBytes out, prior(rowBytes, 0);
    for (int r = 0; r < rows; ++r) {
        PngBytes row(rowBytes, 0);
        for (int i = 0; i < columns; ++i)
            for (int c = 0; c < channels; ++c) {
                const uint32_t value = PatternSample(kind, x0 + i * dx, y0 + r * dy, c);
                const size_t k = size_t(i) * channels + c;
                if (kind.depth == 16) {
                    row[2 * k] = uint8_t(value >> 8), row[2 * k + 1] = uint8_t(value);
                } else {
                    const size_t bit = k * kind.depth;
                    row[bit / 8] |= uint8_t(value << (8 - kind.depth - bit % 8));
                }
            }
        const uint8_t filter = uint8_t(r % 5);
        out.push_back(filter);
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= step ? row[i - step] : 0, b = prior[i], cc = i >= step ? prior[i - step] : 0;
            const int p = a + b - cc, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - cc);
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : cc;
            const int predicted[5] = {0, a, b, (a + b) / 2, paeth};
            out.push_back(uint8_t(row[i] - predicted[filter]));
        }
        prior = row;
    }
    return out;
}

PngBytes MakePng(const SPngKind& kind) {
    PngBytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngBytes header;
    PutBe32(header, uint32_t(kind.width));
    PutBe32(header, uint32_t(kind.height));
    header.insert(header.end(), {uint8_t(kind.depth), uint8_t(kind.color), 0, 0, uint8_t(kind.interlaced)});
    PngChunk(png, "IHDR", header);
    if (kind.color == 3) {
        const int entries = std::min(256, 1 << kind.depth);
        PngBytes palette;
        for (int i = 0; i < entries; ++i)
            palette.insert(palette.end(), {uint8_t(i * 3), uint8_t(255 - i), uint8_t(i * 7)});
        PngChunk(png, "PLTE", palette);
        if (kind.transparency) {
            PngBytes alphas;
            for (int i = 0; i < (entries + 1) / 2; ++i) alphas.push_back(uint8_t(i * 29));
            PngChunk(png, "tRNS", alphas);
        }
    } else if (kind.transparency) {
        PngBytes key;  // the colour of pixel (1, 0)
        for (int c = 0; c < ChannelsOf(kind.color); ++c) {
            const uint32_t value = PatternSample(kind, 1, 0, c);
            key.insert(key.end(), {uint8_t(value >> 8), uint8_t(value)});
        }
        PngChunk(png, "tRNS", key);
    }
    PngBytes raw;
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (int p = 0; p < (kind.interlaced ? 7 : 1); ++p) {
        const PngBytes rows = kind.interlaced ? PackedRows(kind, passes[p][0], passes[p][1], passes[p][2], passes[p][3])
                                              : PackedRows(kind, 0, 0, 1, 1);
        raw.insert(raw.end(), rows.begin(), rows.end());
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    PngBytes packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);
    // The data in chunks of 7 bytes, so that rows, the zlib header and
    // chunks meet anywhere, with an empty chunk after the first.
    for (size_t at = 0; at < packed.size(); at += 7) {
        PngChunk(png, "IDAT", PngBytes(packed.begin() + at, packed.begin() + std::min(packed.size(), at + 7)));
        if (at == 0) PngChunk(png, "IDAT", {});
    }
    PngChunk(png, "IEND", {});
    return png;
}

std::vector<SPngKind> AllKinds() {
    std::vector<SPngKind> kinds;
    const struct {
        int color;
        std::vector<int> depths;
        bool keyed;
    } types[] = {{0, {1, 2, 4, 8, 16}, true},
                 {2, {8, 16}, true},
                 {3, {1, 2, 4, 8}, true},
                 {4, {8, 16}, false},
                 {6, {8, 16}, false}};
    for (const auto& type : types)
        for (int depth : type.depths)
            for (bool interlaced : {false, true})
                for (bool transparency : {false, true}) {
                    if (transparency && !type.keyed) continue;
                    kinds.push_back({"", type.color, depth, interlaced, transparency, 13, 11});
                }
    return kinds;
}

std::string KindName(const SPngKind& kind) {
    return "colour " + std::to_string(kind.color) + ", " + std::to_string(kind.depth) + " bits" +
           (kind.interlaced ? ", interlaced" : "") + (kind.transparency ? ", tRNS" : "");
}

TEST(PngStream, EveryColourTypeDepthKeyAndInterlaceDecodesAsStbDecodesIt) {
    for (const SPngKind& kind : AllKinds()) {
        const PngBytes png = MakePng(kind);
        for (int requested = 0; requested <= 4; ++requested) {
            SCOPED_TRACE(KindName(kind) + ", " + std::to_string(requested) + " components asked");
            int w = 0, h = 0, own = 0;
            stbi_uc* expected = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &own, requested);
            ASSERT_NE(expected, nullptr) << stbi_failure_reason();
            const size_t bytes = size_t(w) * h * size_t(requested ? requested : own);
            const PngBytes want(expected, expected + bytes);
            stbi_image_free(expected);
            zk::Util::ImageInfo info;
            zk::Util::ImageVectorOutputBuffer<uint8_t> output;
            ASSERT_TRUE(zk::Util::DecodeImage(png.data(), png.size(), output, info, requested));
            EXPECT_EQ(info.format, zk::Util::ImageFormatPng);
            EXPECT_EQ(info.width, w);
            EXPECT_EQ(info.height, h);
            EXPECT_EQ(info.components, own);
            EXPECT_EQ(output.Elements(), want);
        }
    }
}

// The bytes of a PNG with one chunk's type and data replaced, or a chunk
// put before IEND.
PngBytes WithChunkBeforeEnd(const PngBytes& png, const char* type, const PngBytes& data) {
    PngBytes end(png.end() - 12, png.end()), out(png.begin(), png.end() - 12);
    PngChunk(out, type, data);
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

TEST(PngStream, DamagedPicturesThatStbRefusesAreRefused) {
    const PngBytes good = MakePng({"", 2, 8, false, false, 13, 11});
    const PngBytes palette = MakePng({"", 3, 8, false, false, 13, 11});
    PngBytes badFilter = MakePng({"", 0, 8, false, false, 2, 1});
    struct Case {
        const char* name;
        PngBytes png;
    };
    auto damaged = [&](size_t at, uint8_t value) {
        PngBytes png = good;
        png[at] = value;
        return png;
    };
    // The palette chunk taken out: its 12 + 39 bytes after the header.
    PngBytes noPalette(palette.begin(), palette.begin() + 33);
    noPalette.insert(noPalette.end(), palette.begin() + 33 + 12 + 39, palette.end());
    const Case cases[] = {
        {"cut in its image data", PngBytes(good.begin(), good.begin() + ptrdiff_t(good.size() / 2))},
        {"no end chunk", PngBytes(good.begin(), good.end() - 12)},
        {"depth 3", damaged(24, 3)},
        {"colour type 1", damaged(25, 1)},
        {"interlace method 2", damaged(28, 2)},
        {"an unknown critical chunk", WithChunkBeforeEnd(good, "ZZZZ", {1, 2})},
        {"a key after the image data", WithChunkBeforeEnd(good, "tRNS", {0, 1, 0, 2, 0, 3})},
        {"a palette picture without its palette", noPalette},
        {"a palette of 257 entries", WithChunkBeforeEnd(good, "PLTE", PngBytes(771, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0, own = 0;
        stbi_uc* reference = stbi_load_from_memory(c.png.data(), int(c.png.size()), &w, &h, &own, 4);
        EXPECT_EQ(reference, nullptr);
        stbi_image_free(reference);
        zk::Util::ImageInfo info;
        zk::Util::ImageVectorOutputBuffer<uint8_t> output;
        EXPECT_FALSE(zk::Util::DecodeImage(c.png.data(), c.png.size(), output, info, 4));
    }
    // A row whose filter byte is 5; an ancillary chunk anywhere is skipped.
    PngBytes raw = {5, 1, 2}, packed(64);
    uLongf packedSize = uLongf(packed.size());
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);
    PngBytes filtered(badFilter.begin(), badFilter.begin() + 33);
    PngChunk(filtered, "IDAT", packed);
    PngChunk(filtered, "IEND", {});
    zk::Util::ImageInfo info;
    zk::Util::ImageVectorOutputBuffer<uint8_t> output;
    EXPECT_FALSE(zk::Util::DecodeImage(filtered.data(), filtered.size(), output, info, 4));
    const PngBytes noted = WithChunkBeforeEnd(good, "tEXt", {'a', 0, 'b'});
    EXPECT_TRUE(zk::Util::DecodeImage(noted.data(), noted.size(), output, info, 4));
}

// A grey picture of zero pixels, its rows compressing about a thousand to
// one: a few hundred kilobytes for the largest picture decoded.
PngBytes ZeroPictureAtTheLimit(uint32_t side) {
    PngBytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngBytes header;
    PutBe32(header, side);
    PutBe32(header, side);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    PngChunk(png, "IHDR", header);
    z_stream z{};
    deflateInit(&z, 9);
    PngBytes row(side + 1, 0), compressed, out(1 << 16);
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
    PngChunk(png, "IDAT", compressed);
    PngChunk(png, "IEND", {});
    return png;
}

TEST(PngStream, APictureAtTheLimitTakesLittleMoreThanItsDecodedSize) {
    const uint32_t side = 8192;
    ASSERT_EQ(int64_t(side) * side, zk::Util::kMaxDecodedImagePixels);
    const PngBytes png = ZeroPictureAtTheLimit(side);
    ASSERT_LT(png.size(), 512u * 1024u);
    const size_t decoded = size_t(side) * side * 4;
    zk::Util::ImageInfo info;
    ZarnelTest::HeapPeakSampler heap;
    const auto start = std::chrono::steady_clock::now();
    {
        zk::Util::ImageVectorOutputBuffer<uint8_t> output;
        ASSERT_TRUE(zk::Util::DecodeImage(png.data(), png.size(), output, info, 4));
        ASSERT_EQ(output.GetSize(), decoded);
        EXPECT_EQ(output.Elements()[decoded - 1], 255);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    heap.Stop();
    EXPECT_LE(heap.PeakGrowth(), decoded + decoded / 4);
    EXPECT_LT(seconds, 30.0);
    std::printf("%u x %u PNG of %zu bytes: heap peak %.1f MB for %.1f MB decoded, %.2f s\n", side, side, png.size(),
                double(heap.PeakGrowth()) / 1e6, double(decoded) / 1e6, seconds);
}

}  // namespace
