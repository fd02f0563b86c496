// Point tests, the n-th set pixel, the 32-bit row counts and the written
// file of a mask.

#include "Core/Source/ImageLoaders/ImageData.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Tests/Core/Objects/HitMaps/HitMapTestFiles.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using hmtest::Bytes;
using hmtest::Picture;

std::shared_ptr<zk::CHitMap> MapOf(const Picture& picture) {
    return std::make_shared<zk::CHitMap>(hmtest::ReaderOver(hmtest::WriteBmp(hmtest::FieldsFor(picture), picture)));
}

uint32_t Le32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(HMQueries, TestPointTable) {
    // 10 x 4: only the corners and (5, 2) set.
    Picture picture(10, 4);
    picture.At(0, 0) = picture.At(9, 0) = picture.At(0, 3) = picture.At(9, 3) = picture.At(5, 2) = 1;
    std::shared_ptr<zk::CHitMap> map = MapOf(picture);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float u, v;
        bool hit;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f, true}, Case{1.0f, 1.0f, true}, Case{1.0f, 0.0f, true}, Case{0.0f, 1.0f, true},
          Case{0.55f, 0.5f, true}, Case{0.5f, 0.74f, true}, Case{0.49f, 0.5f, false}, Case{0.6f, 0.5f, false},
          Case{0.5f, 0.75f, false}, Case{0.95f, 0.99f, true}, Case{0.89f, 0.99f, false}, Case{0.05f, 0.3f, false},
          // Outside [0, 1] and NaN: the nearest edge.
          Case{-3.0f, -3.0f, true}, Case{7.0f, 7.0f, true}, Case{nan, nan, true}, Case{nan, 0.5f, false}})
        EXPECT_EQ(map->TestPoint(c.u, c.v), c.hit) << c.u << ", " << c.v;
}

TEST(HMQueries, AnEmptyHandleAnswersNothing) {
    zk::CHitMap empty{std::shared_ptr<zk::CHitmapImage>()};
    int x = 0, y = 0;
    EXPECT_FALSE(empty.TestPoint(0.5f, 0.5f));
    EXPECT_FALSE(empty.GetSetPixel(0, x, y));
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetSetPixelCount(), 0);
}

TEST(HMQueries, SetPixelsOfAWordAreRankedFromItsRightHandEnd) {
    Picture picture(40, 2);
    picture.At(1, 0) = picture.At(5, 0) = picture.At(10, 0) = 1;
    picture.At(33, 0) = 1;  // second word of the row
    picture.At(0, 1) = 1;
    std::shared_ptr<zk::CHitMap> map = MapOf(picture);
    ASSERT_EQ(map->GetSetPixelCount(), 5);
    struct Case {
        unsigned index;
        int x, y;
    };
    for (const Case& c : {Case{0, 10, 0}, Case{1, 5, 0}, Case{2, 1, 0}, Case{3, 33, 0}, Case{4, 0, 1}}) {
        int x = -1, y = -1;
        ASSERT_TRUE(map->GetSetPixel(c.index, x, y)) << c.index;
        EXPECT_EQ(x, c.x) << c.index;
        EXPECT_EQ(y, c.y) << c.index;
    }
    int x = -1, y = -1;
    EXPECT_FALSE(map->GetSetPixel(5, x, y));
    EXPECT_FALSE(map->GetSetPixel(~0u, x, y));
}

TEST(HMQueries, EverySetPixelIsReachedExactlyOnce) {
    const Picture picture = hmtest::Pattern(77, 31);
    std::shared_ptr<zk::CHitMap> map = MapOf(picture);
    std::set<std::pair<int, int>> expected, seen;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y)) expected.insert({x, y});
    ASSERT_EQ(map->GetSetPixelCount(), int(expected.size()));
    int lastRow = 0;
    for (unsigned i = 0; i < expected.size(); ++i) {
        int x = -1, y = -1;
        ASSERT_TRUE(map->GetSetPixel(i, x, y)) << i;
        EXPECT_GE(y, lastRow);
        lastRow = y;
        EXPECT_TRUE(seen.insert({x, y}).second) << x << ", " << y;
    }
    EXPECT_EQ(seen, expected);
}

TEST(HMQueries, RowCountsAre32BitsWide) {
    // A full 256 x 256 mask holds 65,536 set pixels, one more than 16 bits
    // count; then one of 16,384 x 16 (262,144).
    for (const auto& [width, height] : {std::pair{256, 256}, std::pair{16384, 16}}) {
        Picture full(width, height);
        std::fill(full.pixels.begin(), full.pixels.end(), 1);
        std::shared_ptr<zk::CHitMap> map = MapOf(full);
        const int total = width * height;
        EXPECT_EQ(map->GetSetPixelCount(), total);
        EXPECT_EQ(map->GetImage()->GetRowCounts().front(), uint32_t(width));
        int x = -1, y = -1;
        ASSERT_TRUE(map->GetSetPixel(unsigned(total - 1), x, y));
        // The last word of the last row, ranked from its right-hand end.
        EXPECT_EQ(x, width - 32);
        EXPECT_EQ(y, height - 1);
        ASSERT_TRUE(map->GetSetPixel(65535, x, y));
        EXPECT_EQ(y, 65535 / width);
        EXPECT_FALSE(map->GetSetPixel(unsigned(total), x, y));
    }
}

TEST(HMQueries, SavingA10By3MaskWrites74Bytes) {
    Picture picture(10, 3);
    picture.At(0, 0) = picture.At(9, 2) = picture.At(4, 1) = 1;
    std::shared_ptr<zk::CHitMap> map = MapOf(picture);
    ZarnelTest::TempFolder folder("hitmap-save");
    const std::string path = folder.Path("door_hitmap.bmp");
    {
        std::shared_ptr<zk::IStreamWriter> writer = zk::StreamWriter::CreateForFile(path, 1, 0, 0);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(map->GetImage()->SaveHitmap(writer));
    }
    const std::string text = folder.Read("door_hitmap.bmp");
    const Bytes file(text.begin(), text.end());
    ASSERT_EQ(file.size(), 74u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Le32(file, 2), 74u);
    EXPECT_EQ(Le32(file, 6), 0u);
    EXPECT_EQ(Le32(file, 10), 62u);
    EXPECT_EQ(Le32(file, 14), 40u);
    EXPECT_EQ(int32_t(Le32(file, 18)), 10);
    EXPECT_EQ(int32_t(Le32(file, 22)), -3);
    EXPECT_EQ(Le32(file, 26), 0x00010001u);  // one plane, one bit per pixel
    EXPECT_EQ(Le32(file, 30), 0u);
    EXPECT_EQ(Le32(file, 34), 12u);
    EXPECT_EQ(Le32(file, 38), 2835u);
    EXPECT_EQ(Le32(file, 42), 2835u);
    EXPECT_EQ(Le32(file, 46), 0u);
    EXPECT_EQ(Le32(file, 50), 0u);
    EXPECT_EQ(Le32(file, 54), 0xFF000000u);
    EXPECT_EQ(Le32(file, 58), 0xFFFFFFFFu);
    EXPECT_EQ(Bytes(file.begin() + 62, file.end()), map->GetImage()->GetBits());
    // Written and read back, the same mask; the renderer reads it too.
    zk::CHitmapImage again(hmtest::ReaderOver(file), nullptr);
    ASSERT_TRUE(again.IsLoaded());
    EXPECT_EQ(hmtest::MaskPicture(again), picture);
    EXPECT_EQ(hmtest::RendererPicture(file), picture);
}

TEST(HMQueries, AMaskThatIsNotLoadedIsNotSaved) {
    zk::CHitmapImage empty(std::shared_ptr<zk::SImageData>(), 1, 7);
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create("out");
    EXPECT_FALSE(empty.SaveHitmap(zk::StreamWriter::Create(stream, false)));
    EXPECT_EQ(stream->GetSize(), 0u);
}

}  // namespace
