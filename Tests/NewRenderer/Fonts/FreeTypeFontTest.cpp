// The FreeType layer over DejaVu Sans: metrics against direct FreeType calls
// on the same face and size, set-up rules, replacements and rendering.

#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fonttest {
namespace {

using namespace zk;

std::shared_ptr<CFreeTypeFont> OpenDejaVu(const std::shared_ptr<CFreeTypeFontLibrary>& library) {
    return std::dynamic_pointer_cast<CFreeTypeFont>(library->Open(kDejaVuName));
}

// A face opened straight from the system file, as a baseline.
class FreeTypeDirectFace {
public:
    explicit FreeTypeDirectFace(float size) {
        ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kSystemDejaVuSans, 0, &face) == 0 &&
             FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 96, 96) == 0;
    }
    ~FreeTypeDirectFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
};

TEST(FreeTypeFont, MetricsAgreeWithDirectFreeTypeCallsOnTheSameFaceAndSize) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    ASSERT_TRUE(library);
    for (const float size : {12.0f, 20.0f, 33.0f}) {
        SCOPED_TRACE(size);
        auto font = OpenDejaVu(library);
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->Setup(size, 0.0f, true, false, 1.0f));
        FreeTypeDirectFace direct(size);
        ASSERT_TRUE(direct.ok);
        EXPECT_EQ(font->GetAscender(), direct.face->size->metrics.ascender >> 6);
        EXPECT_EQ(font->GetDescender(), direct.face->size->metrics.descender >> 6);
        EXPECT_EQ(font->GetLineHeight(), direct.face->size->metrics.height >> 6);
        EXPECT_EQ(font->GetBytesPerPixel(), 1);
        for (uint32_t codePoint : {uint32_t('A'), uint32_t('g'), uint32_t('W'), uint32_t(' '), 0xE9u, 0x416u}) {
            SCOPED_TRACE(codePoint);
            uint32_t loaded = codePoint;
            ASSERT_EQ(font->LoadChar(loaded), 0);
            EXPECT_EQ(loaded, codePoint);
            ASSERT_EQ(FT_Load_Char(direct.face, codePoint, FT_LOAD_CROP_BITMAP), 0);
            const FT_Glyph_Metrics& m = direct.face->glyph->metrics;
            EXPECT_EQ(font->GetAdvance(), direct.face->glyph->advance.x >> 6);
            EXPECT_EQ(font->GetLeft(), m.horiBearingX >> 6);
            EXPECT_EQ(font->GetTop(), m.horiBearingY >> 6);
            EXPECT_EQ(font->GetGlyphWidth(), m.width >> 6);
            EXPECT_EQ(font->GetGlyphHeight(), m.height >> 6);
        }
    }
}

TEST(FreeTypeFont, AnOutlineWidensTheGlyphBoxAndMovesItsBearings) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    auto font = OpenDejaVu(library);
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->Setup(20.0f, 2.5f, true, false, 1.0f));
    EXPECT_EQ(font->GetBytesPerPixel(), 4);
    FreeTypeDirectFace direct(20.0f);
    uint32_t codePoint = 'H';
    ASSERT_EQ(font->LoadChar(codePoint), 0);
    ASSERT_EQ(FT_Load_Char(direct.face, 'H', FT_LOAD_CROP_BITMAP), 0);
    const FT_Glyph_Metrics& m = direct.face->glyph->metrics;
    const int o = 3;  // ceil(2.5)
    EXPECT_EQ(font->GetAdvance(), (direct.face->glyph->advance.x >> 6) + o / 2);
    EXPECT_EQ(font->GetLeft(), (m.horiBearingX >> 6) - o);
    EXPECT_EQ(font->GetTop(), (m.horiBearingY >> 6) + o);
    EXPECT_EQ(font->GetGlyphWidth(), (m.width >> 6) + 2 * o);
    EXPECT_EQ(font->GetGlyphHeight(), (m.height >> 6) + 2 * o);
}

TEST(FreeTypeFont, SetUpRulesForGammaOutlineAndStrokers) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    auto fresh = OpenDejaVu(library);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetGammaTable()[1], 15);
    EXPECT_EQ(fresh->GetGammaTable()[255], 255);

    auto capped = OpenDejaVu(library);
    ASSERT_TRUE(capped->Setup(14.0f, 10.0f, true, false, 1.0f));
    EXPECT_FLOAT_EQ(capped->GetOutline(), 14.0f / 3.5f + 1.0f);

    auto both = OpenDejaVu(library);
    ASSERT_TRUE(both->Setup(40.0f, 12.0f, true, false, 1.0f));
    EXPECT_TRUE(both->HasInnerStroker());
    EXPECT_TRUE(both->HasOuterStroker());
    EXPECT_FLOAT_EQ(both->GetOuterStrokerRadius(), 4.0f);

    auto inner = OpenDejaVu(library);
    ASSERT_TRUE(inner->Setup(40.0f, 3.0f, true, false, 1.0f));
    EXPECT_TRUE(inner->HasInnerStroker());
    EXPECT_FALSE(inner->HasOuterStroker());

    // Without rendering no stroker is made.
    auto noRender = OpenDejaVu(library);
    ASSERT_TRUE(noRender->Setup(40.0f, 12.0f, false, false, 1.0f));
    EXPECT_FALSE(noRender->HasInnerStroker());

    auto gamma = OpenDejaVu(library);
    ASSERT_TRUE(gamma->Setup(20.0f, 0.0f, true, false, 2.0f));
    EXPECT_EQ(gamma->GetGammaTable()[64], int(255 * std::pow(64 / 255.0, 0.25)));

    auto small = OpenDejaVu(library);
    ASSERT_TRUE(small->Setup(7.0f, 0.0f, true, false, 1.0f));
    EXPECT_TRUE(small->RendersMonochrome());
    ASSERT_TRUE(small->Setup(8.0f, 0.0f, true, false, 1.0f));
    EXPECT_FALSE(small->RendersMonochrome());
}

TEST(FreeTypeFont, AMissingCharacterIsServedByItsReplacementAndWrittenBack) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    auto font = OpenDejaVu(library);
    ASSERT_TRUE(font->Setup(16.0f, 0.0f, true, false, 1.0f));
    FreeTypeDirectFace direct(16.0f);
    // The Mongolian vowel separator is not in DejaVu Sans; a space stands in.
    ASSERT_EQ(FT_Get_Char_Index(direct.face, 0x180E), 0u);
    uint32_t codePoint = 0x180E;
    EXPECT_EQ(font->LoadChar(codePoint), 0);
    EXPECT_EQ(codePoint, 0x20u);
    EXPECT_TRUE(font->HasChar(0x180E));
    // A character with no glyph and no replacement is missing.
    ASSERT_EQ(FT_Get_Char_Index(direct.face, 0xE000), 0u);
    codePoint = 0xE000;
    EXPECT_EQ(font->LoadChar(codePoint), 1);
    EXPECT_EQ(codePoint, 0xE000u);
    EXPECT_FALSE(font->HasChar(0xE000));
    EXPECT_EQ(font->GetAdvance(), 0);
}

TEST(FreeTypeFont, RenderedCoverageMatchesFreeTypesBitmap) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    auto font = OpenDejaVu(library);
    ASSERT_TRUE(font->Setup(24.0f, 0.0f, true, false, 1.0f));
    uint32_t codePoint = 'B';
    ASSERT_EQ(font->LoadChar(codePoint), 0);
    const int width = font->GetGlyphWidth(), height = font->GetGlyphHeight();
    std::vector<uint8_t> pixels(size_t(width) * height, 0);
    EXPECT_FALSE(font->RenderGlyph(pixels.data(), pixels.size() - 1, width, 0xFFFFFF, 0));
    ASSERT_TRUE(font->RenderGlyph(pixels.data(), pixels.size(), width, 0xFFFFFF, 0));

    FreeTypeDirectFace direct(24.0f);
    ASSERT_EQ(FT_Load_Char(direct.face, 'B', FT_LOAD_CROP_BITMAP | FT_LOAD_RENDER), 0);
    const FT_Bitmap& bitmap = direct.face->glyph->bitmap;
    const auto& gamma = font->GetGammaTable();
    int differences = 0, covered = 0;
    for (int y = 0; y < std::min<int>(height, bitmap.rows); ++y)
        for (int x = 0; x < std::min<int>(width, bitmap.width); ++x) {
            const uint8_t expected = gamma[bitmap.buffer[y * bitmap.pitch + x]];
            differences += pixels[size_t(y) * width + x] != expected;
            covered += expected > 0;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(covered, 20);
}

TEST(FreeTypeFont, AnOutlinedGlyphHasOutlineColourAroundATextColouredBody) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    auto font = OpenDejaVu(library);
    ASSERT_TRUE(font->Setup(32.0f, 2.0f, true, false, 1.0f));
    uint32_t codePoint = 'I';
    ASSERT_EQ(font->LoadChar(codePoint), 0);
    const int width = font->GetGlyphWidth(), height = font->GetGlyphHeight();
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 0);
    ASSERT_TRUE(font->RenderGlyph(pixels.data(), pixels.size(), width * 4, 0xFFFFFF, 0x0000FF));
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    };
    // The stem's middle is white (blending with >> 8 gives 254) and opaque;
    // its left edge is outline blue.
    const uint32_t middle = pixel(width / 2, height / 2);
    EXPECT_EQ(middle, 0xFFFEFEFEu);
    const uint32_t edge = pixel(0, height / 2);
    EXPECT_EQ(edge & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(edge >> 24, 0u);
}

TEST(FreeTypeFont, OpeningFailsForNoNameAMissingFileOrAFileThatIsNoFont) {
    FontFiles files;
    files.Write("broken.ttf", renderertest::Bytes(600, 0x41));
    ASSERT_TRUE(files.MountWithDejaVu());
    auto library = CFreeTypeFontLibrary::Create();
    EXPECT_FALSE(library->Open(""));
    EXPECT_FALSE(library->Open("none.ttf"));
    EXPECT_FALSE(library->Open("broken.ttf"));
    EXPECT_TRUE(library->Open(kDejaVuName));
}

}  // namespace
}  // namespace fonttest
