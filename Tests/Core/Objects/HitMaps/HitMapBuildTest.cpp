// Masks built from the alpha of PNG pictures written by stb_image_write and
// decoded by the engine's loader: the precise and the dilated kinds, block
// sizes, and the thinning, growing and shrinking steps against the examples
// and against a plain cell-by-cell form of the same steps.

#include "Core/Source/ImageLoaders/ImageData.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Tests/Core/Objects/HitMaps/HitMapTestFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Grid = zk::CHitmapImage::SGrid;
using hmtest::Picture;
using zk::TestSupport::LogCapture;

constexpr int kBorder = zk::CHitmapImage::kGridBorder;

class HMBuild : public ::testing::Test {
protected:
    // An A, R, G, B picture whose alpha is 255 where the picture is set.
    std::shared_ptr<zk::SImageData> Png(const Picture& shape, uint8_t on = 255, uint8_t off = 0) {
        std::vector<uint8_t> alpha(shape.pixels.size());
        for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = shape.pixels[i] ? on : off;
        return Png(shape.width, shape.height, alpha);
    }
    std::shared_ptr<zk::SImageData> Png(int width, int height, const std::vector<uint8_t>& alpha) {
        std::shared_ptr<zk::SImageData> image =
            hmtest::LoadPng(m_Folder.Path("picture" + std::to_string(m_Count++) + ".png"), width, height, alpha);
        EXPECT_TRUE(image);
        if (image) EXPECT_EQ(image->bytesPerPixel, 4);
        return image;
    }
    ZarnelTest::TempFolder m_Folder{"hitmap-build"};
    int m_Count = 0;
};

Picture Rect(int width, int height, int left, int top, int right, int bottom) {
    Picture picture(width, height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) picture.At(x, y) = 1;
    return picture;
}

Grid GridOf(const Picture& picture) {
    Grid grid;
    grid.width = picture.width + 2 * kBorder;
    grid.height = picture.height + 2 * kBorder;
    grid.cells.assign(size_t(grid.width) * size_t(grid.height), 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) grid.At(x + kBorder, y + kBorder) = picture.At(x, y);
    return grid;
}

Picture PictureOf(const Grid& grid) {
    Picture picture(grid.width - 2 * kBorder, grid.height - 2 * kBorder);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.At(x, y) = grid.At(x + kBorder, y + kBorder);
    return picture;
}

// The growing and shrinking step written out cell by cell: the 20
// neighbours of the 5 x 5 square without its centre and corners, read from
// a copy, over rows and columns 2 to size - 3.
void ReferenceStep(Grid& grid, bool grow) {
    const Grid copy = grid;
    for (int y = 2; y < grid.height - 2; ++y)
        for (int x = 2; x < grid.width - 2; ++x) {
            if (copy.At(x, y) == (grow ? 1 : 0)) continue;
            bool change = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const bool corner = (dx == -2 || dx == 2) && (dy == -2 || dy == 2);
                    if ((dx == 0 && dy == 0) || corner) continue;
                    if (copy.At(x + dx, y + dy) == (grow ? 1 : 0)) change = true;
                }
            if (change) grid.At(x, y) = grow ? 1 : 0;
        }
}

// One thinning pass written out from the four rules.
bool ReferenceThin(Grid& grid) {
    const Grid c = grid;
    bool cleared = false;
    for (int y = 1; y < grid.height - 1; ++y)
        for (int x = 1; x < grid.width - 1; ++x) {
            if (!c.At(x, y)) continue;
            auto at = [&](int dx, int dy) { return c.At(x + dx, y + dy) != 0; };
            const bool up = !at(0, -1) && at(-1, 1) && at(0, 1) && at(1, 1);
            const bool left = !at(-1, 0) && at(1, -1) && at(1, 0) && at(1, 1);
            const bool down = !at(0, 1) && at(-1, -1) && at(0, -1) && at(1, -1);
            const bool right = !at(1, 0) && at(-1, -1) && at(-1, 0) && at(-1, 1);
            if (up || left || down || right) {
                grid.At(x, y) = 0;
                cleared = true;
            }
        }
    return !cleared;
}

Picture Union(const Picture& a, const Picture& b) {
    Picture out = a;
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] |= b.pixels[i];
    return out;
}

// The dilated build from the reference steps.
Picture ReferenceDilated(const Picture& shape, int factor) {
    Grid skeleton = GridOf(shape), closed = skeleton;
    while (!ReferenceThin(skeleton)) {
    }
    for (int i = 0; i < 4 / factor; ++i) ReferenceStep(skeleton, true);
    for (int i = 0; i < 10 / factor; ++i) ReferenceStep(closed, true);
    for (int i = 0; i < 10 / factor - 2; ++i) ReferenceStep(closed, false);
    return Union(PictureOf(skeleton), PictureOf(closed));
}

TEST(HMThinning, TheTableTurnsAQuarterAndComesBackAfterFour) {
    zk::CHitmapImage::SThinPatterns patterns;
    const zk::CHitmapImage::SThinPatterns start = patterns;
    // Starting orientation: centre, below row set, above clear.
    const uint16_t up = 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8;
    const uint16_t left = 1u << 4 | 1u << 2 | 1u << 5 | 1u << 8;  // right column set, left clear
    EXPECT_TRUE(zk::CHitmapImage::MatchThinPattern(patterns, up, false));
    EXPECT_TRUE(zk::CHitmapImage::MatchThinPattern(patterns, up | 1u << 0 | 1u << 5, false));
    EXPECT_FALSE(zk::CHitmapImage::MatchThinPattern(patterns, up | 1u << 1, false));
    EXPECT_FALSE(zk::CHitmapImage::MatchThinPattern(patterns, left, false));
    EXPECT_FALSE(zk::CHitmapImage::MatchThinPattern(patterns, 0, true));
    EXPECT_TRUE(zk::CHitmapImage::MatchThinPattern(patterns, left, false));
    EXPECT_FALSE(zk::CHitmapImage::MatchThinPattern(patterns, up, false));
    for (int i = 0; i < 3; ++i) zk::CHitmapImage::MatchThinPattern(patterns, 0, true);
    EXPECT_TRUE(std::equal(std::begin(patterns.codes), std::end(patterns.codes), std::begin(start.codes)));
}

TEST(HMThinning, AOnePixelLineSurvives) {
    Grid grid = GridOf(Rect(9, 12, 4, 1, 5, 11));
    const Grid before = grid;
    EXPECT_TRUE(zk::CHitmapImage::ThinMask(grid));
    EXPECT_EQ(grid.cells, before.cells);
}

TEST(HMThinning, ABandTwoThickKeepsItsEndColumnsAfterOnePass) {
    Grid grid = GridOf(Rect(16, 6, 3, 2, 13, 4));
    EXPECT_FALSE(zk::CHitmapImage::ThinMask(grid));
    Picture ends(16, 6);
    ends.At(3, 2) = ends.At(3, 3) = ends.At(12, 2) = ends.At(12, 3) = 1;
    EXPECT_EQ(PictureOf(grid), ends);
    EXPECT_TRUE(zk::CHitmapImage::ThinMask(grid));
    EXPECT_EQ(PictureOf(grid), ends);
}

TEST(HMThinning, ASquareThinsToItsDiagonals) {
    Grid grid = GridOf(Rect(60, 60, 20, 20, 40, 40));
    int passes = 0;
    while (!zk::CHitmapImage::ThinMask(grid)) ++passes;
    EXPECT_GT(passes, 1);
    Picture diagonals(60, 60);
    for (int i = 0; i < 20; ++i) diagonals.At(20 + i, 20 + i) = diagonals.At(39 - i, 20 + i) = 1;
    EXPECT_EQ(PictureOf(grid), diagonals);
}

TEST(HMThinning, PassesMatchTheRulesOnIrregularShapes) {
    const Picture shape = hmtest::Pattern(45, 37);
    Grid fast = GridOf(shape), reference = GridOf(shape);
    for (int pass = 0; pass < 6; ++pass) {
        EXPECT_EQ(zk::CHitmapImage::ThinMask(fast), ReferenceThin(reference)) << pass;
        EXPECT_EQ(fast.cells, reference.cells) << pass;
    }
}

TEST(HMThinning, PassesWithAFrontClearWhatFullPassesClear) {
    // Overlapping discs and bars: thick parts thin over many passes.
    Picture shape(90, 70);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) {
            const bool disc =
                (x - 30) * (x - 30) + (y - 35) * (y - 35) < 400 || (x - 60) * (x - 60) + (y - 30) * (y - 30) < 225;
            shape.At(x, y) = disc || y % 17 == 3 || (x > 70 && y > 50);
        }
    Grid full = GridOf(shape), fronted = full;
    zk::CHitmapImage::SThinFront front;
    int passes = 0;
    for (bool done = false; !done; ++passes) {
        done = zk::CHitmapImage::ThinMask(full);
        EXPECT_EQ(zk::CHitmapImage::ThinMask(fronted, &front), done) << passes;
        ASSERT_EQ(fronted.cells, full.cells) << passes;
    }
    EXPECT_GT(passes, 10);
}

TEST(HMGrowth, GrowingAndShrinkingMatchTheCellByCellSteps) {
    Grid fast = GridOf(hmtest::Pattern(30, 20)), reference = fast;
    // Grow past the border to the grid's margin, then shrink back.
    for (int step = 0; step < 10; ++step) {
        zk::CHitmapImage::DilateMask(fast);
        ReferenceStep(reference, true);
        ASSERT_EQ(fast.cells, reference.cells) << "grow " << step;
    }
    for (int step = 0; step < 8; ++step) {
        zk::CHitmapImage::ErodeMask(fast);
        ReferenceStep(reference, false);
        ASSERT_EQ(fast.cells, reference.cells) << "shrink " << step;
    }
    // The outermost two rows and columns never change.
    for (int y = 0; y < fast.height; ++y)
        for (int x = 0; x < fast.width; ++x)
            if (x < 2 || y < 2 || x >= fast.width - 2 || y >= fast.height - 2) EXPECT_EQ(fast.At(x, y), 0);
}

TEST(HMGrowth, OneStepFromASinglePixelCoversTwentyNeighbours) {
    Picture dot(5, 5);
    dot.At(2, 2) = 1;
    Grid grid = GridOf(dot);
    zk::CHitmapImage::DilateMask(grid);
    Picture grown = PictureOf(grid);
    int set = 0;
    for (uint8_t p : grown.pixels) set += p;
    EXPECT_EQ(set, 21);
    EXPECT_EQ(grown.At(0, 0) + grown.At(4, 0) + grown.At(0, 4) + grown.At(4, 4), 0);
    EXPECT_EQ(grown.At(0, 1) + grown.At(1, 0) + grown.At(4, 3), 3);
}

TEST_F(HMBuild, TheSquareExample) {
    const Picture square = Rect(60, 60, 20, 20, 40, 40);
    zk::CHitmapImage mask(Png(square), 1, 0);
    ASSERT_TRUE(mask.IsLoaded());
    const Picture built = hmtest::MaskPicture(mask);
    EXPECT_EQ(built, ReferenceDilated(square, 1));

    // The closed copy: the square grown by 4 on every side, corners cut.
    Grid closed = GridOf(square);
    for (int i = 0; i < 10; ++i) zk::CHitmapImage::DilateMask(closed);
    for (int i = 0; i < 8; ++i) zk::CHitmapImage::ErodeMask(closed);
    const Picture b = PictureOf(closed);
    EXPECT_EQ(b.At(16, 30), 1);
    EXPECT_EQ(b.At(15, 30), 0);
    EXPECT_EQ(b.At(43, 30), 1);
    EXPECT_EQ(b.At(44, 30), 0);
    EXPECT_EQ(b.At(30, 16), 1);
    EXPECT_EQ(b.At(30, 43), 1);
    EXPECT_EQ(b.At(30, 44), 0);
    EXPECT_EQ(b.At(16, 16), 0);
    EXPECT_EQ(b.At(20, 20), 1);
    // Everything of B and of the grown diagonals is in the mask; nothing
    // else is.
    Grid skeleton = GridOf(square);
    while (!zk::CHitmapImage::ThinMask(skeleton)) {
    }
    for (int i = 0; i < 4; ++i) zk::CHitmapImage::DilateMask(skeleton);
    EXPECT_EQ(built, Union(b, PictureOf(skeleton)));
    // The grown diagonals reach past B's cut corners.
    EXPECT_EQ(built.At(15, 15), 1);
    EXPECT_EQ(b.At(15, 15), 0);
}

TEST_F(HMBuild, TheThinningExamplesFromPngAlpha) {
    struct Case {
        const char* name;
        Picture shape;
        int changingPasses;  // passes that clear something
        Picture skeleton;
    };
    Picture bandEnds(16, 6);
    bandEnds.At(3, 2) = bandEnds.At(3, 3) = bandEnds.At(12, 2) = bandEnds.At(12, 3) = 1;
    Picture diagonals(60, 60);
    for (int i = 0; i < 20; ++i) diagonals.At(20 + i, 20 + i) = diagonals.At(39 - i, 20 + i) = 1;
    const std::vector<Case> cases = {
        {"vertical line", Rect(9, 12, 4, 1, 5, 11), 0, Rect(9, 12, 4, 1, 5, 11)},
        {"band two thick", Rect(16, 6, 3, 2, 13, 4), 1, bandEnds},
        {"square", Rect(60, 60, 20, 20, 40, 40), 9, diagonals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The precise kind at factor 1 holds the shape itself.
        zk::CHitmapImage mask(Png(c.shape), 1, 1);
        ASSERT_TRUE(mask.IsLoaded());
        ASSERT_EQ(hmtest::MaskPicture(mask), c.shape);
        Grid grid = mask.UnpackMask();
        EXPECT_EQ(grid.width, c.shape.width + 22);
        int passes = 0;
        while (!zk::CHitmapImage::ThinMask(grid)) ++passes;
        EXPECT_EQ(passes, c.changingPasses);
        EXPECT_EQ(PictureOf(grid), c.skeleton);
        // PackMask puts a grid back into the bit array.
        mask.PackMask(grid);
        EXPECT_EQ(hmtest::MaskPicture(mask), c.skeleton);
        // The dilated kind of the same picture.
        zk::CHitmapImage dilated(Png(c.shape), 1, 0);
        EXPECT_EQ(hmtest::MaskPicture(dilated), ReferenceDilated(c.shape, 1));
    }
}

TEST_F(HMBuild, DilatedBuildsMatchTheReferenceAtEachFactor) {
    const Picture shape = hmtest::Pattern(64, 48);
    for (int factor : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(factor);
        // Each mask pixel stands for a block; one set source pixel sets it.
        Picture source(64, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) source.At(x, y) = shape.At(x / factor, y / factor) && x % factor == 0;
        zk::CHitmapImage mask(Png(source, 51, 50), factor, 0);
        ASSERT_TRUE(mask.IsLoaded());
        Picture blocks(64 / factor, 48 / factor);
        for (int y = 0; y < blocks.height; ++y)
            for (int x = 0; x < blocks.width; ++x) blocks.At(x, y) = shape.At(x, y);
        EXPECT_EQ(hmtest::MaskPicture(mask), ReferenceDilated(blocks, factor));
    }
}

TEST_F(HMBuild, PreciseKindKeepsBlocksWhoseMeanReachesTheThreshold) {
    // 2 x 2 blocks: 255, 255, 1, 0 (mean 127) in the first, 255, 255, 2, 0
    // (mean 128) in the second.
    const std::vector<uint8_t> alpha = {255, 255, 255, 255, 1, 0, 2, 0};
    std::shared_ptr<zk::SImageData> image = Png(4, 2, alpha);
    zk::CHitmapImage precise(image, 2, 1);
    ASSERT_TRUE(precise.IsLoaded());
    Picture expected(2, 1);
    expected.At(1, 0) = 1;
    EXPECT_EQ(hmtest::MaskPicture(precise), expected);

    zk::CHitmapImage lower(image, 2, 1);
    ASSERT_TRUE(lower.ConvertToHitmapPrecise(image, 2, 127));
    expected.At(0, 0) = 1;
    EXPECT_EQ(hmtest::MaskPicture(lower), expected);
    // The dilated kind takes the largest alpha (255 > 50).
    zk::CHitmapImage dilated(image, 2, 0);
    ASSERT_TRUE(dilated.IsLoaded());
    EXPECT_EQ(hmtest::MaskPicture(dilated), expected);
}

TEST_F(HMBuild, BlocksPastTheLastWholeOneAreIgnored) {
    // 101 x 50 at factor 2: 50 x 25; only the last column is set.
    std::vector<uint8_t> alpha(101 * 50, 0);
    for (int y = 0; y < 50; ++y) alpha[size_t(y) * 101 + 100] = 255;
    zk::CHitmapImage mask(Png(101, 50, alpha), 2, 1);
    ASSERT_TRUE(mask.IsLoaded());
    EXPECT_EQ(mask.GetWidth(), 50);
    EXPECT_EQ(mask.GetHeight(), 25);
    EXPECT_EQ(hmtest::MaskPicture(mask), Picture(50, 25));
    const std::shared_ptr<zk::SImageHeader>& header = mask.GetHeader();
    EXPECT_EQ(header->dataSize, 8 * 25);
    EXPECT_EQ(header->bytesPerPixel, 1);
    EXPECT_EQ(header->formatName, "BMP");
    EXPECT_EQ(header->levelCount, 0);
    EXPECT_TRUE(mask.GetRowCounts().back() == 0);
}

TEST_F(HMBuild, AFullPictureCountsEveryPixel) {
    zk::CHitMap map(std::make_shared<zk::CHitmapImage>(Png(Rect(256, 256, 0, 0, 256, 256)), 1, 1));
    EXPECT_EQ(map.GetSetPixelCount(), 65536);
}

TEST_F(HMBuild, PicturesWithoutAlphaAndUnknownKindsGiveNoMask) {
    auto rgb = std::make_shared<zk::SImageData>();
    rgb->width = 4, rgb->height = 4, rgb->bytesPerPixel = 3, rgb->dataSize = 48;
    rgb->data = static_cast<unsigned char*>(std::calloc(48, 1));
    for (int kind : {0, 1}) {
        LogCapture log;
        zk::CHitmapImage mask(rgb, 1, kind);
        EXPECT_FALSE(mask.IsLoaded());
        const std::vector<zk::TestSupport::CapturedLogEntry> entries = hmtest::OwnEntries(log);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 'w');
        EXPECT_EQ(entries[0].message, "Wrong bitmap format (lack of alpha channel) - conversion to hitmap impossible!");
        EXPECT_EQ(entries[0].function,
                  kind == 0 ? "zk::CHitmapImage::ConvertToHitmapDilated" : "zk::CHitmapImage::ConvertToHitmapPrecise");
    }
    LogCapture log;
    zk::CHitmapImage unknown(Png(Rect(8, 8, 0, 0, 8, 8)), 1, 2);
    EXPECT_FALSE(unknown.IsLoaded());
    EXPECT_TRUE(hmtest::OwnEntries(log).empty());
    // A picture that claims more pixels than it holds is refused too.
    auto shortImage = std::make_shared<zk::SImageData>();
    shortImage->width = 100, shortImage->height = 100, shortImage->bytesPerPixel = 4, shortImage->dataSize = 16;
    shortImage->data = static_cast<unsigned char*>(std::calloc(16, 1));
    zk::CHitmapImage refused(shortImage, 1, 1);
    EXPECT_FALSE(refused.IsLoaded());
    // A factor below 1 counts as 1.
    zk::CHitmapImage one(Png(Rect(8, 8, 0, 0, 8, 8)), 0, 1);
    EXPECT_EQ(one.GetWidth(), 8);
}

}  // namespace
