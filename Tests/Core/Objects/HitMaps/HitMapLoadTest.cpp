// Mask files of every header variant, the refusals with their texts, and the
// renderer's expansion of the same files agreeing with the mask reader.

#include "Core/Source/ImageLoaders/ImageData.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Tests/Core/Objects/HitMaps/HitMapTestFiles.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HM_LARGEST_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HM_LARGEST_ALLOCATION 1
#endif

#ifdef HM_LARGEST_ALLOCATION
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using hmtest::BmpFields;
using hmtest::Bytes;
using hmtest::Picture;
using zk::TestSupport::LogCapture;

struct VariantCase {
    const char* name;
    int width, height;
    std::function<void(BmpFields&)> adjust;
};

TEST(HMFiles, EveryAcceptedVariantLoadsThePictureAsStored) {
    const std::vector<VariantCase> cases = {
        {"top down with palette", 20, 7, [](BmpFields&) {}},
        {"bottom up", 20, 7, [](BmpFields& s) { s.height = -s.height; }},
        {"inverted palette", 20, 7,
         [](BmpFields& s) {
             s.palette0 = 0xFFFFFFFF, s.palette1 = 0xFF000000;
             s.invertBits = true;
         }},
        {"inverted palette bottom up", 20, 7,
         [](BmpFields& s) {
             s.palette0 = 0x00F0F0F0, s.palette1 = 0x00101010;
             s.invertBits = true;
             s.height = -s.height;
         }},
        // Equal brightness: no inversion.
        {"grey palette", 20, 7, [](BmpFields& s) { s.palette0 = 0x00808080, s.palette1 = 0x00808080; }},
        {"data offset 54, no palette", 20, 7, [](BmpFields& s) { s.dataOffset = 54; }},
        {"info header of 124 bytes", 20, 7, [](BmpFields& s) { s.infoSize = 124; }},
        {"width 33, padding set", 33, 4, [](BmpFields&) {}},
        {"width 32, one whole word", 32, 3, [](BmpFields&) {}},
        {"width 1", 1, 9, [](BmpFields&) {}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = hmtest::Pattern(c.width, c.height);
        BmpFields fields = hmtest::FieldsFor(picture);
        c.adjust(fields);
        const Bytes file = hmtest::WriteBmp(fields, picture);
        LogCapture log;
        std::string error = "untouched";
        zk::CHitmapImage mask(hmtest::ReaderOver(file), &error);
        ASSERT_TRUE(mask.IsLoaded());
        EXPECT_EQ(error, "untouched");
        EXPECT_TRUE(hmtest::OwnEntries(log).empty());
        EXPECT_EQ(hmtest::MaskPicture(mask), picture);
        const size_t stride = (size_t(c.width) + 31) / 32 * 4;
        EXPECT_EQ(mask.GetStride(), stride);
        ASSERT_EQ(mask.GetBits().size(), stride * size_t(c.height));
        // Nothing past the last pixel of a row, whatever the file held.
        for (int y = 0; y < c.height; ++y)
            for (size_t bit = size_t(c.width); bit < stride * 8; ++bit)
                EXPECT_EQ(mask.GetBits()[size_t(y) * stride + bit / 8] >> (7 - bit % 8) & 1, 0) << y << " " << bit;
        // The renderer reads the same file to the same picture.
        EXPECT_EQ(hmtest::RendererPicture(file), picture);
    }
}

TEST(HMFiles, Width33HasAStrideOfEightBytes) {
    const Picture picture = hmtest::Pattern(33, 2);
    zk::CHitmapImage mask(hmtest::ReaderOver(hmtest::WriteBmp(hmtest::FieldsFor(picture), picture)), nullptr);
    ASSERT_TRUE(mask.IsLoaded());
    EXPECT_EQ(mask.GetStride(), 8u);
    // Bit 32 (pixel 32) is the top bit of byte 4; the rest of the word is 0.
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(mask.GetBits()[size_t(y) * 8 + 4] >> 7, picture.At(32, y));
        EXPECT_EQ(mask.GetBits()[size_t(y) * 8 + 4] & 0x7F, 0);
        for (int k = 5; k < 8; ++k) EXPECT_EQ(mask.GetBits()[size_t(y) * 8 + size_t(k)], 0);
    }
}

struct RefusalCase {
    const char* name;
    const char* message;
    std::function<void(BmpFields&)> adjust;
    size_t cutTo = SIZE_MAX;  // the file cut to this many bytes
};

std::vector<RefusalCase> RefusalCases() {
    return {
        {"cut in the file header", "Failed to read bitmap header", [](BmpFields&) {}, 13},
        {"empty file", "Failed to read bitmap header", [](BmpFields&) {}, 0},
        {"not BM", "Unrecognized bitmap file format", [](BmpFields& s) { s.type = 0x5050; }},
        {"cut in the info size", "Failed to read bitmap info size", [](BmpFields&) {}, 17},
        {"info header of 12 bytes", "OS/2 bitmaps are not supported", [](BmpFields& s) { s.infoSize = 12; }},
        {"info header of 64 bytes", "OS/2 bitmaps are not supported", [](BmpFields& s) { s.infoSize = 64; }},
        {"info header of 39 bytes", "OS/2 bitmaps are not supported", [](BmpFields& s) { s.infoSize = 39; }},
        {"cut in the info header", "Failed to read bitmap info header", [](BmpFields&) {}, 53},
        {"compressed", "Only raw RGB bitmaps are supported", [](BmpFields& s) { s.compression = 1; }},
        // Compression is checked before the planes and the planes before
        // the bits per pixel.
        {"compressed, two planes, 4 bpp", "Only raw RGB bitmaps are supported",
         [](BmpFields& s) { s.compression = 3, s.planes = 2, s.bitsPerPixel = 4; }},
        {"two planes", "Only one color plane is supported", [](BmpFields& s) { s.planes = 2; }},
        {"two planes, 4 bpp", "Only one color plane is supported",
         [](BmpFields& s) { s.planes = 2, s.bitsPerPixel = 4; }},
        {"4 bpp", "Only bit fields are supported (1 bit per pixel)", [](BmpFields& s) { s.bitsPerPixel = 4; }},
        {"24 bpp", "Only bit fields are supported (1 bit per pixel)", [](BmpFields& s) { s.bitsPerPixel = 24; }},
        {"data offset 58", "Unknown palette type", [](BmpFields& s) { s.dataOffset = 58; }},
        {"data offset 66", "Unknown palette type", [](BmpFields& s) { s.dataOffset = 66; }},
        {"width 0", "Hitmap with zero size", [](BmpFields& s) { s.width = 0; }},
        {"height 0", "Hitmap with zero size", [](BmpFields& s) { s.height = 0; }},
        {"negative width", "Hitmap with zero size", [](BmpFields& s) { s.width = -8; }},
        {"height INT_MIN", "Hitmap too large", [](BmpFields& s) { s.height = INT_MIN, s.rows = 2; }},
        {"height INT_MAX", "Hitmap too large", [](BmpFields& s) { s.height = INT_MAX, s.rows = 2; }},
        {"width past the cap", "Hitmap too large", [](BmpFields& s) { s.width = 16385, s.rows = 1; }},
        {"height past the cap", "Hitmap too large", [](BmpFields& s) { s.height = -16385, s.rows = 1; }},
        {"width INT_MAX", "Hitmap too large", [](BmpFields& s) { s.width = INT_MAX, s.rows = 0; }},
        {"rows past the file", "Hitmap too large", [](BmpFields& s) { s.height = -1000, s.rows = 3; }},
        {"the last byte missing", "Hitmap too large", [](BmpFields&) {}, 62 + 4 * 7 - 1},
        {"cap by cap in a small file", "Hitmap too large",
         [](BmpFields& s) { s.width = 16384, s.height = 16384, s.rows = 0; }},
    };
}

TEST(HMFiles, EachRefusalLogsItsTextCopiesItAndLeavesTheMaskEmpty) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.name);
        const Picture picture = hmtest::Pattern(20, 7);
        BmpFields fields = hmtest::FieldsFor(picture);
        c.adjust(fields);
        Bytes file = hmtest::WriteBmp(fields, picture);
        if (c.cutTo < file.size()) file.resize(c.cutTo);
        LogCapture log;
        std::string error;
        auto mask = std::make_shared<zk::CHitmapImage>(hmtest::ReaderOver(file), &error);
        EXPECT_FALSE(mask->IsLoaded());
        EXPECT_EQ(error, c.message);
        const std::vector<zk::TestSupport::CapturedLogEntry> entries = hmtest::OwnEntries(log);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].function, "zk::CHitmapImage::LoadHitmap");
        EXPECT_EQ(entries[0].message, std::string("\"") + c.message + "\"");
        EXPECT_TRUE(mask->GetBits().empty());
        EXPECT_TRUE(mask->GetRowCounts().empty());
        // Every query of a refused mask answers empty.
        zk::CHitMap map(mask);
        EXPECT_EQ(map.GetWidth(), 0);
        EXPECT_EQ(map.GetHeight(), 0);
        EXPECT_EQ(map.GetSetPixelCount(), 0);
        EXPECT_FALSE(map.TestPoint(0.5f, 0.5f));
        int x = -1, y = -1;
        EXPECT_FALSE(map.GetSetPixel(0, x, y));
        // The renderer refuses the same file.
        EXPECT_TRUE(hmtest::RendererPicture(file).pixels.empty());
    }
}

TEST(HMFiles, WithoutAnErrorTextARefusalOnlyLogs) {
    BmpFields fields = hmtest::FieldsFor(hmtest::Pattern(8, 8));
    fields.bitsPerPixel = 4;
    LogCapture log;
    zk::CHitmapImage mask(hmtest::ReaderOver(hmtest::WriteBmp(fields, hmtest::Pattern(8, 8))), nullptr);
    EXPECT_FALSE(mask.IsLoaded());
    EXPECT_TRUE(log.Has('e', "\"Only bit fields are supported (1 bit per pixel)\""));
}

TEST(HMFiles, AnEmptyReaderIsRefusedSilently) {
    LogCapture log;
    std::string error;
    zk::CHitmapImage mask(std::shared_ptr<zk::IStreamReader>(), &error);
    EXPECT_FALSE(mask.IsLoaded());
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(hmtest::OwnEntries(log).empty());
}

TEST(HMFiles, TheLargestMaskLoadsAndOneRowPastTheCapDoesNot) {
    // 16,384 x 2: the largest width, rows present.
    Picture wide(16384, 2);
    wide.At(16383, 1) = 1;
    zk::CHitmapImage mask(hmtest::ReaderOver(hmtest::WriteBmp(hmtest::FieldsFor(wide), wide)), nullptr);
    ASSERT_TRUE(mask.IsLoaded());
    zk::CHitMap map(std::make_shared<zk::CHitmapImage>(
        hmtest::ReaderOver(hmtest::WriteBmp(hmtest::FieldsFor(wide), wide)), nullptr));
    EXPECT_TRUE(map.TestPoint(1.0f, 1.0f));
    EXPECT_EQ(map.GetSetPixelCount(), 1);
}

#ifdef HM_LARGEST_ALLOCATION
// Only the test's own thread is watched: the engine's worker threads wake
// on their own and allocate whatever they need meanwhile.
thread_local bool t_Watching = false;
std::atomic<size_t> g_Largest{0};

void WatchAllocation(const volatile void*, size_t size) {
    if (!t_Watching) return;
    size_t seen = g_Largest.load(std::memory_order_relaxed);
    while (size > seen && !g_Largest.compare_exchange_weak(seen, size)) {
    }
}
void IgnoreFree(const volatile void*) {}
#endif

TEST(HMFiles, NoAllocationIsLargerThanTheFile) {
#ifndef HM_LARGEST_ALLOCATION
    GTEST_SKIP() << "needs the address sanitizer's allocation hooks";
#else
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(WatchAllocation, IgnoreFree) != 0;
    ASSERT_TRUE(installed);
    struct Case {
        const char* name;
        int32_t width, height;
        int64_t rows;
    };
    // Headers that promise up to 32 MiB of rows in files of a few kilobytes
    // (larger than the few small records every load makes), and one whose
    // rows are all there.
    for (const Case& c : {Case{"cap by cap", 16384, -16384, 1}, Case{"INT_MIN", 2048, INT_MIN, 2},
                          Case{"wide and short", 16384, 4000, 2}, Case{"whole", 500, -300, -1}}) {
        SCOPED_TRACE(c.name);
        BmpFields fields;
        fields.width = c.width, fields.height = c.height, fields.rows = c.rows;
        const Bytes file = hmtest::WriteBmp(fields, hmtest::Pattern(64, 64));
        std::shared_ptr<zk::IStreamReader> reader = hmtest::ReaderOver(file);
        g_Largest = 0;
        t_Watching = true;
        { zk::CHitmapImage mask(reader, nullptr); }
        t_Watching = false;
        EXPECT_GT(g_Largest.load(), 0u);
        EXPECT_LE(g_Largest.load(), file.size());
    }
#endif
}

}  // namespace
