// The glyph atlas packer: page sizes, rounding, fonts sharing pages, glyphs
// spilling onto further pages, and glyphs that cannot be placed.

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace fonttest {
namespace {

using namespace zk;

std::unique_ptr<CFontInfo> MakeFont(int bytesPerPixel, const std::vector<std::pair<int, int>>& sizes,
                                    uint32_t flags = 0) {
    auto font = std::make_unique<CFontInfo>();
    font->SetBytesPerPixel(bytesPerPixel);
    font->SetName("packed.ttf");
    uint32_t codePoint = 'A';
    for (const auto& [width, height] : sizes) {
        SGlyphMetric& glyph = font->Glyphs().emplace_back();
        glyph.codePoint = codePoint++;
        glyph.width = int16_t(width);
        glyph.height = int16_t(height);
        SGlyphSource& source = font->Sources().emplace_back();
        source.owner = font.get();
        source.flags = flags;
    }
    font->RebuildLookup();
    return font;
}

SAtlasSettings Settings(int minimum = 64, int maximum = 2048, bool powerOfTwo = false) {
    SAtlasSettings settings;
    settings.minimumSide = minimum;
    settings.maximumSide = maximum;
    settings.powerOfTwo = powerOfTwo ? 1 : 0;
    return settings;
}

// Every glyph lies on its page inside the bounds, and no two glyphs of one
// page overlap.
void ExpectSoundPlaces(const std::vector<CFontInfo*>& fonts) {
    for (CFontInfo* font : fonts) {
        for (const SGlyphMetric& glyph : font->GetGlyphs()) {
            ASSERT_LT(glyph.page, font->GetPages().size());
            const auto& page = *font->GetPages()[glyph.page];
            EXPECT_GE(glyph.x, 0);
            EXPECT_GE(glyph.y, 0);
            EXPECT_LE(glyph.x + glyph.width, page.GetWidth());
            EXPECT_LE(glyph.y + glyph.height, page.GetHeight());
        }
        for (const auto& page : font->GetPages()) {
            const auto& glyphs = page->GetGlyphs();
            for (size_t i = 0; i < glyphs.size(); ++i)
                for (size_t j = i + 1; j < glyphs.size(); ++j) {
                    const SGlyphMetric& a = *glyphs[i];
                    const SGlyphMetric& b = *glyphs[j];
                    const bool apart =
                        a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                    ASSERT_TRUE(apart) << a.codePoint << " overlaps " << b.codePoint;
                }
        }
    }
}

TEST(GlyphAtlasPacker, OneSmallGlyphGetsAPageOfTheMinimumSide) {
    auto font = MakeFont(1, {{10, 10}});
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    ASSERT_EQ(font->GetPages().size(), 1u);
    EXPECT_EQ(font->GetPages()[0]->GetWidth(), 64);
    EXPECT_EQ(font->GetPages()[0]->GetHeight(), 64);
    const SGlyphMetric& glyph = font->GetGlyphs()[0];
    EXPECT_EQ(glyph.x, 0);
    EXPECT_EQ(glyph.y, 0);
    EXPECT_EQ(glyph.page, 0);
    EXPECT_FLOAT_EQ(glyph.uv[4], 10.0f / 64.0f);
    EXPECT_FALSE(font->GetPages()[0]->IsBaked());
}

TEST(GlyphAtlasPacker, SidesRoundToMultiplesOf32OrPowersOfTwo) {
    // One 64 x 64 glyph has a padded area of 65 x 65: the side starts at 65.
    struct Case {
        bool powerOfTwo;
        int width;
    };
    for (const Case c : {Case{false, 96}, Case{true, 128}}) {
        SCOPED_TRACE(c.powerOfTwo);
        auto font = MakeFont(1, {{64, 64}});
        ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings(32, 2048, c.powerOfTwo)));
        ASSERT_EQ(font->GetPages().size(), 1u);
        EXPECT_EQ(font->GetPages()[0]->GetWidth(), c.width);
        ExpectSoundPlaces({font.get()});
    }
}

TEST(GlyphAtlasPacker, FontsOfOnePixelSizeSharePagesAndOthersGetTheirOwn) {
    auto first = MakeFont(1, {{8, 12}, {9, 12}, {7, 11}});
    auto second = MakeFont(1, {{10, 14}, {6, 6}});
    auto colour = MakeFont(4, {{12, 12}});
    std::vector<CFontInfo*> fonts{first.get(), second.get(), colour.get()};
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(fonts, Settings()));
    ASSERT_EQ(first->GetPages().size(), 1u);
    ASSERT_EQ(second->GetPages().size(), 1u);
    ASSERT_EQ(colour->GetPages().size(), 1u);
    EXPECT_EQ(first->GetPages()[0], second->GetPages()[0]);
    EXPECT_NE(first->GetPages()[0], colour->GetPages()[0]);
    EXPECT_EQ(first->GetPages()[0]->GetGlyphs().size(), 5u);
    EXPECT_EQ(colour->GetPages()[0]->GetBytesPerPixel(), 4);
    ExpectSoundPlaces(fonts);
}

TEST(GlyphAtlasPacker, FixedGlyphsMakeNoPageAndBakedPagesStay) {
    auto font = MakeFont(1, {{8, 8}}, kGlyphFixedPlace);
    auto baked = std::make_shared<CFontTextureLayout>(128, 128, 1);
    baked->SetName("baked.png");
    baked->SetBaked(true);
    font->Glyphs()[0].x = 0, font->Glyphs()[0].y = 0, font->Glyphs()[0].page = 0;
    font->RegisterPage(baked);
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    ASSERT_EQ(font->GetPages().size(), 1u);
    EXPECT_EQ(font->GetPages()[0], baked);
}

TEST(GlyphAtlasPacker, PackingAgainReplacesGeneratedPagesAndKeepsBakedOnesWithTheirGlyphs) {
    auto font = MakeFont(1, {{8, 8}, {9, 9}});
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    // A baked page after the generated one; its glyph points at index 1.
    auto baked = std::make_shared<CFontTextureLayout>(32, 32, 1);
    baked->SetBaked(true);
    SGlyphMetric& fixed = font->Glyphs().emplace_back();
    fixed.codePoint = 'Z', fixed.width = 4, fixed.height = 4, fixed.x = 0, fixed.y = 0;
    font->Sources().emplace_back().owner = font.get();
    font->Sources().back().flags = kGlyphFixedPlace;
    fixed.page = font->RegisterPage(baked);
    font->RebuildLookup();
    ASSERT_EQ(fixed.page, 1);
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    ASSERT_EQ(font->GetPages().size(), 2u);
    EXPECT_EQ(font->GetPages()[fixed.page], baked);
    EXPECT_FALSE(font->GetPages()[font->GetGlyphs()[0].page]->IsBaked());
}

TEST(GlyphAtlasPacker, GlyphsBeyondTheLargestPageSpillOntoFurtherPages) {
    std::vector<std::pair<int, int>> sizes(40, {20, 20});
    auto font = MakeFont(1, sizes);
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings(32, 64)));
    EXPECT_GT(font->GetPages().size(), 2u);
    size_t placed = 0;
    for (const auto& page : font->GetPages()) {
        EXPECT_LE(page->GetWidth(), 64);
        EXPECT_LE(page->GetHeight(), 64);
        placed += page->GetGlyphs().size();
    }
    EXPECT_EQ(placed, 40u);
    ExpectSoundPlaces({font.get()});
}

TEST(GlyphAtlasPacker, ManyGlyphsOfMixedSizesGetSoundPlaces) {
    std::mt19937 random(26);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 400; ++i) sizes.emplace_back(1 + int(random() % 40), 1 + int(random() % 50));
    auto first = MakeFont(1, sizes);
    auto second = MakeFont(1, std::vector<std::pair<int, int>>(sizes.begin(), sizes.begin() + 100));
    std::vector<CFontInfo*> fonts{first.get(), second.get()};
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(fonts, Settings(64, 512)));
    ExpectSoundPlaces(fonts);
}

TEST(GlyphAtlasPacker, AGlyphWiderThanTheLargestPageFails) {
    TestSupport::LogCapture log;
    auto font = MakeFont(1, {{3000, 10}});
    EXPECT_FALSE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    EXPECT_LT(font->GetGlyphs()[0].x, 0);
    EXPECT_TRUE(log.Contains("is placed out of atlas bounds"));
}

TEST(GlyphAtlasPacker, AGlyphTallerThanTheLargestPageFailsInsteadOfLooping) {
    TestSupport::LogCapture log;
    auto font = MakeFont(1, {{5, 5}, {10, 3000}});
    EXPECT_FALSE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), Settings()));
    EXPECT_TRUE(log.Contains("does not fit an atlas page of at most 2048 px"));
}

TEST(GlyphAtlasPacker, NoFontsIsAFailure) {
    EXPECT_FALSE(CTTFFontInterface::GetInstance().GenerateAtlases(std::vector<CFontInfo*>{}, Settings()));
    EXPECT_FALSE(CTTFFontInterface::GetInstance().GenerateAtlases(static_cast<CFontInfo*>(nullptr), Settings()));
}

}  // namespace
}  // namespace fonttest
