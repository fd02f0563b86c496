// Baked font files: a generated font written and read back, older versions,
// the headerless form, and the files the loader refuses.

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace fonttest {
namespace {

using namespace zk;
using renderertest::Bytes;

Bytes SaveToBytes(const CFontInfo& font) {
    std::shared_ptr<IStream> stream = MemoryStream::Create();
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
    EXPECT_TRUE(font.Save(writer.get()));
    Bytes bytes(stream->GetSize());
    std::memcpy(bytes.data(), stream->GetData(), bytes.size());
    return bytes;
}

bool LoadFromBytes(CFontInfo& font, const Bytes& bytes) {
    std::shared_ptr<IStream> stream = MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true);
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, false);
    return font.Load(reader.get());
}

// A small writer of the current and older forms.
struct BakedBuilder {
    Bytes bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) { U8(uint8_t(v)), U8(uint8_t(v >> 8)); }
    void U32(uint32_t v) { U16(uint16_t(v)), U16(uint16_t(v >> 16)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void Str(const std::string& s) {
        U32(uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // Header of the given version with one 64 x 64 page "p.png".
    void Header(uint32_t version, uint32_t glyphCount) {
        U32(0xF071DE5C);
        U32(version);
        U16(4);
        if (version < 3) {
            U8(18), U8(2);
        } else {
            F32(18.5f), F32(2.0f), F32(1.4f), U8(1);
        }
        if (version >= 2) F32(0.5f);
        U16(15), U16(uint16_t(-4)), U16(21);
        U32(glyphCount);
        U32(1);
        Str("font.ttf");
        U32(64), U32(64);
        Str("p.png");
    }
    void Glyph(uint32_t codePoint, uint16_t page, uint16_t recordSize = 52) {
        U16(recordSize);
        U32(codePoint);
        for (int16_t v : {int16_t(8), int16_t(10), int16_t(9), int16_t(1), int16_t(9), int16_t(4), int16_t(6)})
            U16(uint16_t(v));
        U16(page);
        for (int i = 0; i < 8; ++i) F32(0.125f * float(i));
    }
};

TEST(BakedFontFile, AGeneratedFontRoundTripsWithItsMetricsPagesAndGlyphs) {
    FontFiles files;
    ASSERT_TRUE(files.MountWithDejaVu());
    STTFLoadRequest request;
    request.source = kDejaVuName;
    request.size = 18.0f;
    request.scale = 0.75f;
    request.gamma = 1.2f;
    for (uint32_t c = 'a'; c <= 'z'; ++c) request.charset.push_back(c);
    std::shared_ptr<CFontInfo> font = CTTFFontInterface::GetInstance().Load(request);
    ASSERT_TRUE(font);
    ASSERT_TRUE(CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), SAtlasSettings{}));
    ASSERT_TRUE(font->GetPages()[0]->SetName("dejavu_page0.png"));

    const Bytes bytes = SaveToBytes(*font);
    CFontInfo loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, bytes));
    EXPECT_EQ(loaded.GetName(), "DejaVuSans.ttf");
    EXPECT_EQ(loaded.GetBytesPerPixel(), 1);
    EXPECT_EQ(loaded.GetSize(), 18.0f);
    EXPECT_EQ(loaded.GetScale(), 0.75f);
    EXPECT_EQ(loaded.GetGamma(), 1.2f);
    EXPECT_EQ(loaded.GetAscender(), font->GetAscender());
    EXPECT_EQ(loaded.GetDescender(), font->GetDescender());
    EXPECT_EQ(loaded.GetLineHeight(), font->GetLineHeight());
    EXPECT_EQ(loaded.GetMaxTop(), font->GetMaxTop());
    EXPECT_EQ(loaded.GetMinBottom(), font->GetMinBottom());
    ASSERT_EQ(loaded.GetPages().size(), font->GetPages().size());
    EXPECT_EQ(loaded.GetPages()[0]->GetName(), "dejavu_page0.png");
    EXPECT_TRUE(loaded.GetPages()[0]->IsBaked());
    EXPECT_EQ(loaded.GetPages()[0]->GetWidth(), font->GetPages()[0]->GetWidth());
    EXPECT_EQ(loaded.GetPages()[0]->GetGlyphs().size(), 26u);
    ASSERT_EQ(loaded.GetGlyphs().size(), font->GetGlyphs().size());
    for (size_t i = 0; i < loaded.GetGlyphs().size(); ++i) {
        const SGlyphMetric& a = font->GetGlyphs()[i];
        const SGlyphMetric& b = loaded.GetGlyphs()[i];
        EXPECT_EQ(std::make_tuple(a.codePoint, a.width, a.height, a.top, a.left, a.advance, a.x, a.y, a.page),
                  std::make_tuple(b.codePoint, b.width, b.height, b.top, b.left, b.advance, b.x, b.y, b.page));
        EXPECT_EQ(std::memcmp(a.uv, b.uv, sizeof a.uv), 0);
        EXPECT_EQ(loaded.GetGlyphFlags(&b), uint32_t(kGlyphFixedPlace));
    }
    EXPECT_EQ(loaded.FindGlyph('q')->codePoint, uint32_t('q'));
    // Writing the loaded font gives the same bytes.
    EXPECT_EQ(SaveToBytes(loaded), bytes);
}

TEST(BakedFontFile, OlderVersionsKeepTheDefaultsOfFieldsTheyLack) {
    struct Case {
        uint32_t version;
        float size, scale, gamma;
        bool mono;
    };
    for (const Case c : {Case{0, 18, 1, 1, false}, Case{1, 18, 1, 1, false}, Case{2, 18, 0.5f, 1, false},
                         Case{3, 18.5f, 0.5f, 1.4f, true}}) {
        SCOPED_TRACE(c.version);
        BakedBuilder file;
        file.Header(c.version, 2);
        file.Glyph('A', 0);
        file.Glyph('B', 0);
        CFontInfo font;
        ASSERT_TRUE(LoadFromBytes(font, file.bytes));
        EXPECT_EQ(font.GetSize(), c.size);
        EXPECT_EQ(font.GetScale(), c.scale);
        EXPECT_EQ(font.GetGamma(), c.gamma);
        EXPECT_EQ(font.IsMono(), c.mono);
        EXPECT_EQ(font.GetAscender(), 15);
        EXPECT_EQ(font.GetDescender(), -4);
        EXPECT_EQ(font.GetMaxTop(), 9);
        EXPECT_EQ(font.GetMinBottom(), -1);
        ASSERT_NE(font.FindGlyph('B'), nullptr);
        EXPECT_EQ(font.FindGlyph('B')->uv[7], 0.875f);
    }
}

TEST(BakedFontFile, BrokenFilesAreRefused) {
    struct Case {
        const char* what;
        uint32_t version;
        uint16_t page;
        uint16_t recordSize;
        size_t cut;
    };
    const Case cases[] = {
        {"version 4", 4, 0, 52, 0},
        {"record size 51", 3, 0, 51, 0},
        {"page index equal to the page count", 3, 1, 52, 0},
        {"cut in the last glyph", 3, 0, 52, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BakedBuilder file;
        file.Header(c.version, 2);
        file.Glyph('A', 0);
        file.Glyph('B', c.page, c.recordSize);
        file.bytes.resize(file.bytes.size() - c.cut);
        CFontInfo font;
        EXPECT_FALSE(LoadFromBytes(font, file.bytes));
    }
    // A glyph count far beyond the file is refused before anything is made.
    BakedBuilder huge;
    huge.Header(3, 0x7FFFFFFF);
    CFontInfo font;
    EXPECT_FALSE(LoadFromBytes(font, huge.bytes));
    EXPECT_FALSE(font.Load(nullptr));
    EXPECT_FALSE(font.Save(nullptr));
}

TEST(BakedFontFile, TheHeaderlessFormGetsOneSquarePowerOfTwoPage) {
    BakedBuilder file;
    file.U32(2);
    Bytes header(280, 0);
    std::memcpy(header.data(), "old_page.png", 12);
    header[256] = 24;
    header[260] = 19, header[262] = uint8_t(-5), header[263] = 0xFF, header[264] = 27;
    file.bytes.insert(file.bytes.end(), header.begin(), header.end());
    // Glyphs reaching x + width = 100 and y + height = 20.
    auto glyph = [&](uint32_t codePoint, int16_t x, int16_t y, int16_t w, int16_t h) {
        file.U32(codePoint);
        file.U16(0);
        for (int16_t v : {w, h, int16_t(12), int16_t(0), int16_t(w), x, y, int16_t(0)}) file.U16(uint16_t(v));
        file.U16(0);
        for (float f : {0.1f, 0.2f, 0.3f, 0.4f}) file.F32(f);
    };
    glyph('x', 90, 0, 10, 14);
    glyph('y', 0, 4, 12, 16);
    CFontInfo font;
    ASSERT_TRUE(LoadFromBytes(font, file.bytes));
    EXPECT_EQ(font.GetBytesPerPixel(), 4);
    EXPECT_EQ(font.GetSize(), 24.0f);
    EXPECT_EQ(font.GetAscender(), 19);
    EXPECT_EQ(font.GetDescender(), -5);
    EXPECT_EQ(font.GetLineHeight(), 27);
    ASSERT_EQ(font.GetPages().size(), 1u);
    EXPECT_EQ(font.GetPages()[0]->GetWidth(), 128);
    EXPECT_EQ(font.GetPages()[0]->GetHeight(), 128);
    EXPECT_EQ(font.GetPages()[0]->GetName(), "old_page.png");
    EXPECT_EQ(font.GetPages()[0]->GetGlyphs().size(), 2u);
    const SGlyphMetric* x = font.FindGlyph('x');
    ASSERT_NE(x, nullptr);
    const float expected[8] = {0.1f, 0.2f, 0.3f, 0.2f, 0.3f, 0.4f, 0.1f, 0.4f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(x->uv[i], expected[i]);
    // Headerless glyphs are not fixed: they may be packed again.
    EXPECT_EQ(font.GetGlyphFlags(x), 0u);
}

TEST(BakedFontFile, DamagedFilesLoadOrFailWithoutHarm) {
    BakedBuilder file;
    file.Header(3, 3);
    file.Glyph('A', 0);
    file.Glyph('B', 0);
    file.Glyph('C', 0);
    std::mt19937 random(144);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes damaged = file.bytes;
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i) damaged[random() % damaged.size()] = uint8_t(random());
        if (random() % 4 == 0) damaged.resize(random() % damaged.size());
        CFontInfo font;
        if (!LoadFromBytes(font, damaged)) continue;
        ++loaded;
        // Whatever loads is consistent: every listed glyph lies on its page.
        for (const auto& page : font.GetPages())
            for (const SGlyphMetric* glyph : page->GetGlyphs()) {
                ASSERT_GE(glyph->x, 0);
                ASSERT_LE(glyph->x + glyph->width, page->GetWidth());
                ASSERT_LE(glyph->y + glyph->height, page->GetHeight());
            }
    }
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace fonttest
