// Font data: page places and texture coordinates, look-ups, page names and
// image conversion.

#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace fonttest {
namespace {

using namespace zk;

TEST(FontTextureLayout, AGlyphMustLieInsideThePage) {
    struct Case {
        int16_t x, y, width, height;
        bool placed;
    };
    const Case cases[] = {
        {246, 0, 10, 12, true},   // 246 + 10 = 256: the last column
        {247, 0, 10, 12, false},  // one column past
        {0, 120, 5, 8, true},     // 120 + 8 = 128: the last row
        {0, 121, 5, 8, false},   {-1, 0, 5, 5, false}, {3, -2, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TestSupport::LogCapture log;
        CFontTextureLayout page(256, 128, 1);
        SGlyphMetric glyph;
        glyph.codePoint = 'Q';
        glyph.x = c.x, glyph.y = c.y, glyph.width = c.width, glyph.height = c.height;
        EXPECT_EQ(page.AddCharacterMetric(&glyph, false), c.placed);
        if (c.placed) {
            ASSERT_EQ(page.GetGlyphs().size(), 1u);
            EXPECT_FLOAT_EQ(glyph.uv[0], c.x / 256.0f);
            EXPECT_FLOAT_EQ(glyph.uv[1], c.y / 128.0f);
            EXPECT_FLOAT_EQ(glyph.uv[2], (c.x + c.width) / 256.0f);
            EXPECT_FLOAT_EQ(glyph.uv[3], c.y / 128.0f);
            EXPECT_FLOAT_EQ(glyph.uv[4], (c.x + c.width) / 256.0f);
            EXPECT_FLOAT_EQ(glyph.uv[5], (c.y + c.height) / 128.0f);
            EXPECT_FLOAT_EQ(glyph.uv[6], c.x / 256.0f);
            EXPECT_FLOAT_EQ(glyph.uv[7], (c.y + c.height) / 128.0f);
        } else {
            EXPECT_TRUE(page.GetGlyphs().empty());
            EXPECT_EQ(glyph.x, -1);
            EXPECT_EQ(glyph.y, -1);
            EXPECT_EQ(glyph.width, 0);
            EXPECT_EQ(glyph.uv[4], 0.0f);
            EXPECT_TRUE(log.Contains("Character 81 from font  0 px is placed out of atlas bounds !"));
        }
    }
}

TEST(FontTextureLayout, KeptCoordinatesStayAndABakedPageKeepsItsName) {
    CFontTextureLayout page(64, 64, 4);
    SGlyphMetric glyph;
    glyph.x = 1, glyph.y = 1, glyph.width = 2, glyph.height = 2;
    glyph.uv[0] = 0.75f;
    ASSERT_TRUE(page.AddCharacterMetric(&glyph, true));
    EXPECT_EQ(glyph.uv[0], 0.75f);
    EXPECT_TRUE(page.SetName("page.png"));
    page.SetBaked(true);
    EXPECT_FALSE(page.SetName("other.png"));
    EXPECT_EQ(page.GetName(), "page.png");
    EXPECT_EQ(page.GetPitch(), 256);
}

TEST(FontTextureLayout, AGlyphOfAnotherPixelSizeIsRefused) {
    CFontInfo font;
    font.SetBytesPerPixel(4);
    SGlyphSource source;
    source.owner = &font;
    SGlyphMetric glyph;
    glyph.x = 0, glyph.y = 0, glyph.width = 2, glyph.height = 2;
    glyph.source = &source;
    CFontTextureLayout page(64, 64, 1);
    EXPECT_FALSE(page.AddCharacterMetric(&glyph, false));
    EXPECT_EQ(glyph.x, 0);
}

TEST(FontInfo, NoBreakSpaceIsLookedUpAsSpaceAndFlagsComeFromTheSource) {
    CFontInfo font;
    font.Glyphs().resize(2);
    font.Sources().resize(2);
    font.Glyphs()[0].codePoint = 32;
    font.Glyphs()[1].codePoint = 'a';
    font.Sources()[1].flags = kGlyphFixedPlace | kGlyphTextIcon;
    font.RebuildLookup();
    ASSERT_NE(font.FindGlyph(160), nullptr);
    EXPECT_EQ(font.FindGlyph(160), font.FindGlyph(32));
    EXPECT_EQ(font.FindGlyph(160)->codePoint, 32u);
    EXPECT_EQ(font.FindGlyph('b'), nullptr);
    EXPECT_EQ(font.GetGlyphFlags(font.FindGlyph('a')), 3u);
    EXPECT_EQ(font.GetGlyphFlags(nullptr), 0u);
    EXPECT_EQ(font.FindGlyph('a')->source->metric, font.FindGlyph('a'));
    // A later glyph with the same code point wins.
    font.Glyphs().emplace_back().codePoint = 'a';
    font.Sources().emplace_back();
    font.RebuildLookup();
    EXPECT_EQ(font.FindGlyph('a'), &font.Glyphs()[2]);
}

TEST(TextureImageData, CoverageBecomesWhiteWithThatAlpha) {
    CTextureImageData image(2, 1, 1, true);
    image.pixels = {0x00, 0x80};
    ASSERT_TRUE(image.ConvertTo32Bit());
    ASSERT_EQ(image.pixels.size(), 8u);
    auto pixel = [&](int i) {
        const uint8_t* p = &image.pixels[size_t(i) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    };
    EXPECT_EQ(pixel(0), 0x00FFFFFFu);
    EXPECT_EQ(pixel(1), 0x80FFFFFFu);
    EXPECT_EQ(image.pitch, 8);

    CTextureImageData empty(3, 3, 1, false);
    EXPECT_TRUE(empty.ConvertTo32Bit());
    EXPECT_EQ(empty.pitch, 12);
    EXPECT_TRUE(empty.pixels.empty());

    CTextureImageData odd(2, 2, 2, true);
    EXPECT_FALSE(odd.ConvertTo32Bit());
}

}  // namespace
}  // namespace fonttest
