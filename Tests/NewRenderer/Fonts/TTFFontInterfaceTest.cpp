// The TrueType interface over DejaVu Sans: loading a charset, missing and
// unprintable reports, characters appended at run time, pages composed from
// pre-rendered glyphs and rendered from the file.

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

namespace fonttest {
namespace {

using namespace zk;

STTFLoadRequest Request(std::vector<uint32_t> charset, float size = 16.0f, bool renderNow = false) {
    STTFLoadRequest request;
    request.source = kDejaVuName;
    request.size = size;
    request.charset = std::move(charset);
    request.renderNow = renderNow ? 1 : 0;
    return request;
}

TEST(TTFFontInterface, LoadFillsMetricsForTheCharsetAndNamesTheFontAfterItsFile) {
    FontFiles files;
    files.Write("sub_DejaVu.ttf", renderertest::Bytes());
    ASSERT_TRUE(files.MountWithDejaVu());
    auto font = CTTFFontInterface::GetInstance().Load(Request({'H', 'i', '!'}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetName(), "DejaVuSans.ttf");
    EXPECT_TRUE(font->IsFromFontFile());
    EXPECT_EQ(font->GetBytesPerPixel(), 1);
    ASSERT_EQ(font->GetGlyphs().size(), 3u);
    auto library = CFreeTypeFontLibrary::Create();
    auto direct = library->Open(kDejaVuName);
    ASSERT_TRUE(direct->Setup(16.0f, 0.0f, false, false, 1.0f));
    EXPECT_EQ(font->GetAscender(), direct->GetAscender());
    EXPECT_EQ(font->GetLineHeight(), direct->GetLineHeight());
    int maxTop = 0;
    for (uint32_t c : {uint32_t('H'), uint32_t('i'), uint32_t('!')}) {
        uint32_t loaded = c;
        ASSERT_EQ(direct->LoadChar(loaded), 0);
        const SGlyphMetric* glyph = font->FindGlyph(c);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->advance, direct->GetAdvance());
        EXPECT_EQ(glyph->width, direct->GetGlyphWidth());
        EXPECT_EQ(glyph->top, direct->GetTop());
        EXPECT_EQ(glyph->source->owner, font.get());
        EXPECT_FALSE(glyph->source->bitmap);
        maxTop = std::max<int>(maxTop, direct->GetTop());
    }
    EXPECT_EQ(font->GetMaxTop(), maxTop);
}

TEST(TTFFontInterface, MissingAndUnprintableCharactersAreReportedOnce) {
    TestSupport::LogCapture log;
    std::shared_ptr<IStream> stream = MemoryStream::Create();
    std::shared_ptr<IStreamWriter> report = StreamWriter::Create(stream, false);
    CTTFFontInterface::GetInstance().SetErrorReport(report);
    EXPECT_TRUE(CTTFFontInterface::LogMissingText({0x41, 0x41, 0x7}, "a<b>.ttf"));
    CTTFFontInterface::GetInstance().SetErrorReport(nullptr);
    EXPECT_TRUE(log.Has('w', "Renderer: 'a<b>.ttf' has 1 missing glyphs 'A'") ||
                log.Contains("'a<b>.ttf' has 1 missing glyphs 'A'"));
    EXPECT_TRUE(log.Contains("1 unprintable characters in charset for 'a<b>.ttf'. Invalid characters: '\\Ux7'"));
    const std::string written(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
    EXPECT_EQ(written,
              "ERROR: 'a&lt;b&gt;.ttf' has 1 missing glyphs 'A'\n<BR/>"
              "ERROR: 1 unprintable characters in charset for 'a&lt;b&gt;.ttf'. Invalid characters: '\\Ux7'\n<BR/>");
    EXPECT_FALSE(CTTFFontInterface::LogMissingText({}, "x.ttf"));
    EXPECT_TRUE(CTTFFontInterface::LogMissingText({0x42}, ""));
    EXPECT_TRUE(log.Contains("1 missing glyphs 'B'"));
}

TEST(TTFFontInterface, LoadToleratesMissingGlyphsAndReportsThem) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    TestSupport::LogCapture log;
    auto font = CTTFFontInterface::GetInstance().Load(Request({'a', 0xE000, 0x180E}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetGlyphs().size(), 2u);
    EXPECT_EQ(font->FindGlyph(0xE000), nullptr);
    // The substitute keeps the requested code point.
    ASSERT_NE(font->FindGlyph(0x180E), nullptr);
    EXPECT_TRUE(log.Contains(
        "WARNING: Glyph for character id='U+180E' doesn't exist in font file DejaVuSans.ttf! Replacing with 'U+0020'"));
    // A private-use character is not printable: it is listed in its escaped form.
    EXPECT_TRUE(
        log.Contains("1 unprintable characters in charset for 'DejaVuSans.ttf'. Invalid characters: '\\UxE000'"));
}

TEST(TTFFontInterface, AMissingOrCorruptFileGivesNoFont) {
    FontFiles files;
    files.Write("corrupt.ttf", renderertest::Bytes(2000, 0x00));
    ASSERT_TRUE(files.MountWithDejaVu());
    STTFLoadRequest missing = Request({'a'});
    missing.source = "nothere.ttf";
    EXPECT_FALSE(CTTFFontInterface::GetInstance().Load(missing));
    STTFLoadRequest corrupt = Request({'a'});
    corrupt.source = "corrupt.ttf";
    EXPECT_FALSE(CTTFFontInterface::GetInstance().Load(corrupt));
}

TEST(TTFFontInterface, AppendingAddsOnlyCharactersThatAllExist) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    auto font = CTTFFontInterface::GetInstance().Load(Request({'a', 'b'}));
    ASSERT_TRUE(font);
    uint32_t added = 99;
    EXPECT_FALSE(CTTFFontInterface::GetInstance().AppendCharset(*font, {'a', 0xE000}, false, &added));
    EXPECT_EQ(added, 0u);
    EXPECT_EQ(font->GetGlyphs().size(), 2u);
    EXPECT_TRUE(CTTFFontInterface::GetInstance().AppendCharset(*font, {'a', 'c', 'd', 'c'}, true, &added));
    EXPECT_EQ(added, 2u);
    ASSERT_NE(font->FindGlyph('d'), nullptr);
    EXPECT_TRUE(font->FindGlyph('d')->source->bitmap);
    EXPECT_TRUE(CTTFFontInterface::GetInstance().AppendCharset(*font, {'a'}, false, &added));
    EXPECT_EQ(added, 0u);
}

TEST(TTFFontInterface, PagesFromPreRenderedGlyphsEqualPagesRenderedFromTheFile) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    std::vector<uint32_t> charset;
    for (uint32_t c = '!'; c <= '~'; ++c) charset.push_back(c);
    auto rendered = CTTFFontInterface::GetInstance().Load(Request(charset, 18.0f, true));
    auto fromFile = CTTFFontInterface::GetInstance().Load(Request(charset, 18.0f, false));
    ASSERT_TRUE(rendered && fromFile);
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(rendered.get(), SAtlasSettings{}));
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(fromFile.get(), SAtlasSettings{}));
    ASSERT_EQ(rendered->GetPages().size(), 1u);
    std::vector<uint8_t> composed;
    ASSERT_TRUE(CTTFFontInterface::GetInstance().RenderPage(composed, *rendered->GetPages()[0]));
    ASSERT_TRUE(fromFile->RenderGlyphs(false));
    EXPECT_EQ(composed, fromFile->GetPages()[0]->GetImage().pixels);
    size_t covered = 0;
    for (uint8_t b : composed) covered += b > 0;
    EXPECT_GT(covered, 500u);
    // Without pre-rendered bitmaps a page cannot be composed.
    EXPECT_FALSE(CTTFFontInterface::GetInstance().RenderPage(composed, *fromFile->GetPages()[0]));
    fromFile->ReleasePagePixels();
    EXPECT_TRUE(fromFile->GetPages()[0]->GetImage().pixels.empty());
}

TEST(TTFFontInterface, AGlyphOutsideThePageBufferIsRefused) {
    TestSupport::LogCapture log;
    CFontInfo owner;
    owner.SetName("owner.ttf");
    SGlyphSource source;
    source.owner = &owner;
    source.bitmap = std::make_shared<CTextureImageData>(4, 4, 1, true);
    SGlyphMetric glyph;
    glyph.codePoint = 'k';
    glyph.source = &source;
    glyph.width = glyph.height = 4;
    std::vector<uint8_t> pixels(8 * 8);
    SPageTarget target{pixels.data(), pixels.data() + pixels.size(), pixels.size(), 8, 8, 8, 1};
    glyph.x = 4, glyph.y = 4;
    EXPECT_TRUE(CTTFFontInterface::RenderLoadedChar(target, glyph));
    glyph.x = 4, glyph.y = 5;
    EXPECT_FALSE(CTTFFontInterface::RenderLoadedChar(target, glyph));
    EXPECT_TRUE(log.Contains("Memory override - 107 for font owner.ttf !"));
    glyph.x = 5, glyph.y = 0;  // would wrap into the next row
    EXPECT_FALSE(CTTFFontInterface::RenderLoadedChar(target, glyph));
    target.bytesPerPixel = 4;
    glyph.x = 0, glyph.y = 0;
    EXPECT_FALSE(CTTFFontInterface::RenderLoadedChar(target, glyph));
}

}  // namespace
}  // namespace fonttest
