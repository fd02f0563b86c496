// Font sizes and glyph bitmaps against the renderer's limits, over DejaVu
// Sans: a size past the font limit is refused before FreeType sizes the
// face, glyphs larger than the glyph limit are left out before their bitmap
// is made, and both limits are settings.

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"
#include "Tests/Support/HeapPeak.h"
#include "Tests/Support/LogCapture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace fonttest {
namespace {

using namespace zk;

STTFLoadRequest LimitRequest(float size, std::vector<uint32_t> charset) {
    STTFLoadRequest request;
    request.source = kDejaVuName;
    request.size = size;
    request.charset = std::move(charset);
    request.renderNow = 1;
    return request;
}

TEST(FontLimits, SizesPastTheFontLimitAreRefusedBeforeFreeTypeSizesTheFace) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    struct Case {
        const char* name;
        float size;
        bool accepted;
        const char* shown;  // the size as the log line writes it
    };
    const Case cases[] = {
        {"the limit", 768.0f, true, ""},
        {"just past the limit", 768.5f, false, "768.5"},
        {"the script of the report", 10000.0f, false, "10000"},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false, "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        ZarnelTest::HeapPeakSampler heap;
        const auto start = std::chrono::steady_clock::now();
        auto library = CFreeTypeFontLibrary::Create();
        ASSERT_TRUE(library);
        auto font = library->Open(kDejaVuName);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->Setup(c.size, 0.0f, true, false, 1.0f), c.accepted);
        // The whole interface: nothing is made for a refused size.
        std::shared_ptr<CFontInfo> info = CTTFFontInterface::GetInstance().Load(LimitRequest(c.size, {'W', 'g'}));
        EXPECT_EQ(info != nullptr, c.accepted);
        heap.Stop();
        if (c.accepted) continue;
        EXPECT_LT(heap.PeakGrowth(), size_t(8) << 20);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        const std::string line = std::string("Renderer: Font file DejaVuSans.ttf refused at size ") + c.shown +
                                 ": larger than the largest font size, 768 (MAX_FONT_SIZE)";
        EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{line, line}));
    }
}

// A glyph's box at a size, outline none, straight from FreeType.
struct SDirectGlyph {
    long width = 0, height = 0;
};
SDirectGlyph MeasureGlyph(uint32_t codePoint, float size) {
    SDirectGlyph result;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kSystemDejaVuSans, 0, &face) == 0 &&
        FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 96, 96) == 0 &&
        FT_Load_Char(face, codePoint, FT_LOAD_CROP_BITMAP) == 0) {
        result.width = face->glyph->metrics.width >> 6;
        result.height = face->glyph->metrics.height >> 6;
    }
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    return result;
}

TEST(FontLimits, GlyphsLargerThanTheGlyphLimitAreLeftOutBeforeTheirBitmapIsMade) {
    const float size = 30.0f;
    const SDirectGlyph dot = MeasureGlyph('.', size), wide = MeasureGlyph('W', size);
    ASSERT_GT(dot.width, 0);
    ASSERT_GT(wide.width, std::max(dot.width, dot.height));
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    SGfxInputLimits limits;
    limits.glyphSide = uint32_t(std::max(dot.width, dot.height));
    files.Gfx().SetLimits(limits);
    TestSupport::LogCapture log;
    std::shared_ptr<CFontInfo> info = CTTFFontInterface::GetInstance().Load(LimitRequest(size, {'.', 'W'}));
    ASSERT_TRUE(info);
    const SGlyphMetric* kept = info->FindGlyph('.');
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->source && kept->source->bitmap);
    EXPECT_EQ(kept->source->bitmap->width, dot.width);
    EXPECT_EQ(info->FindGlyph('W'), nullptr);
    const std::string sides = std::to_string(wide.width) + " x " + std::to_string(wide.height);
    EXPECT_TRUE(log.Has('e', "Renderer: Glyph U+0057 of font file DejaVuSans.ttf refused at size 30: " + sides +
                                 " pixels, larger than the largest glyph, " + std::to_string(limits.glyphSide) +
                                 " pixels a side (MAX_GLYPH_SIZE)"));
    // An outline widens every glyph by twice its width, and counts.
    limits.glyphSide = uint32_t(std::max(dot.width, dot.height) + 3);
    files.Gfx().SetLimits(limits);
    STTFLoadRequest outlined = LimitRequest(size, {'.'});
    outlined.outline = 2.0f;
    std::shared_ptr<CFontInfo> thick = CTTFFontInterface::GetInstance().Load(outlined);
    ASSERT_TRUE(thick);
    EXPECT_EQ(thick->FindGlyph('.'), nullptr);
}

TEST(FontLimits, TheFontLimitIsASetting) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    SGfxInputLimits limits;
    limits.fontSize = 12.0f;
    files.Gfx().SetLimits(limits);
    TestSupport::LogCapture log;
    EXPECT_TRUE(CTTFFontInterface::GetInstance().Load(LimitRequest(12.0f, {'A'})));
    EXPECT_FALSE(CTTFFontInterface::GetInstance().Load(LimitRequest(12.5f, {'A'})));
    EXPECT_TRUE(log.Has('e',
                        "Renderer: Font file DejaVuSans.ttf refused at size 12.5: larger than the largest font "
                        "size, 12 (MAX_FONT_SIZE)"));
}

}  // namespace
}  // namespace fonttest
