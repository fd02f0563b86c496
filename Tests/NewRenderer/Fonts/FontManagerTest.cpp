// Fonts made by name from the engine root's definitions: the baked file
// first (not in the editor, not with the debug flag), else the TrueType file;
// metrics in display pixels; shared instances; measurement; reloading.

#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <thread>

namespace fonttest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

// DejaVu Sans opened straight from the system file, as the baseline.
class DirectFace {
public:
    explicit DirectFace(float size) {
        ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kSystemDejaVuSans, 0, &face) == 0 &&
             FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 96, 96) == 0;
    }
    ~DirectFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
};

class NullEditor : public IEditorModeListner {
public:
    void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectAdded(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IProperty>&) override {}
    void OnParentChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IHierarchyObject>&,
                         const std::shared_ptr<CHierarchy>&) override {}
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>&) override {}
    void ShowMessage(int32_t, const std::string&, const std::string&) override {}
};

class FontManagerTest : public FontScene {
protected:
    std::shared_ptr<CGfxFont> Font(const std::string& name) {
        return std::dynamic_pointer_cast<CGfxFont>(m_Renderer->GetFont(name));
    }
    std::shared_ptr<CGfxFont> Captured(const std::string& name) {
        return std::dynamic_pointer_cast<CGfxFont>(m_Renderer->CaptureFont(name));
    }
    // The font's data as a baked file named after its key.
    void BakeFont(const std::shared_ptr<CGfxFont>& font) {
        auto stream = ZK_NS::MemoryStream::Create("baked");
        auto writer = std::make_shared<BaseStreamWriter>();
        ASSERT_TRUE(writer->Initialize(writer, stream, false));
        ASSERT_TRUE(font->GetInstance()->GetFontInfo()->Save(writer.get()));
        stream->Seek(0, ZK_NS::SeekBegin);
        renderertest::Bytes bytes(size_t(stream->GetSize()));
        stream->Read(bytes.data(), uint32_t(bytes.size()));
        AddFile(font->GetInstance()->GetKey() + ".desc", bytes);
    }
};

TEST_F(FontManagerTest, AFontIsMadeByNameAndItsGlyphsAgreeWithFreeType) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Captured("BODY");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetName(), "body");
    EXPECT_EQ(font->GetInstance()->GetKey(), Root().MakeFontKey(Face(20, 20)));
    EXPECT_GT(font->GetTextureCount(), 0);
    ASSERT_TRUE(font->GetTexture(0));
    DirectFace direct(20);
    ASSERT_TRUE(direct.ok);
    EXPECT_EQ(font->GetAscent(), direct.face->size->metrics.ascender >> 6);
    EXPECT_EQ(font->GetHeight(), font->GetInstance()->GetAscender() - font->GetInstance()->GetDescender());
    EXPECT_EQ(font->GetLineHeight(), direct.face->size->metrics.height >> 6);
    float expectedPen = 0.0f;
    const std::string text = "AgW\xC3\xA9";  // A, g, W, e acute
    float positions[4] = {}, widths[4] = {};
    font->GetCharacterPositions(text, 4, positions, widths);
    const uint32_t codePoints[4] = {'A', 'g', 'W', 0xE9};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(codePoints[i]);
        ASSERT_EQ(FT_Load_Char(direct.face, codePoints[i], FT_LOAD_CROP_BITMAP), 0);
        const FT_Glyph_Metrics& m = direct.face->glyph->metrics;
        const SGlyphMetric* glyph = font->FindGlyph(codePoints[i]);
        EXPECT_EQ(glyph->codePoint, codePoints[i]);
        EXPECT_EQ(glyph->advance, direct.face->glyph->advance.x >> 6);
        EXPECT_EQ(glyph->left, m.horiBearingX >> 6);
        EXPECT_EQ(glyph->top, m.horiBearingY >> 6);
        EXPECT_EQ(glyph->width, m.width >> 6);
        EXPECT_EQ(glyph->height, m.height >> 6);
        EXPECT_FLOAT_EQ(positions[i], expectedPen);
        EXPECT_FLOAT_EQ(widths[i], float((m.horiBearingX >> 6) + (m.width >> 6)));
        expectedPen += float(direct.face->glyph->advance.x >> 6);
    }
    // By byte: the two bytes of the e acute share its values.
    float byBytePositions[5] = {};
    font->GetCharacterPositionsByByte(text, 5, byBytePositions, nullptr);
    EXPECT_FLOAT_EQ(byBytePositions[3], positions[3]);
    EXPECT_FLOAT_EQ(byBytePositions[4], positions[3]);
}

TEST_F(FontManagerTest, ANameWithoutDefinitionGivesNothingAndMakesNoInstance) {
    StartRenderer();
    EXPECT_FALSE(m_Renderer->GetFont("Nothing"));
    EXPECT_FALSE(m_Renderer->CaptureFont("Nothing"));
    EXPECT_EQ(m_Renderer->GetFontManager()->GetInstanceCount(), 0u);
}

TEST_F(FontManagerTest, NamesDifferingOnlyInDisplaySizeShareOneInstance) {
    ASSERT_TRUE(Root().AddFont("Small", Face(10, 20)));
    ASSERT_TRUE(Root().AddFont("Large", Face(30, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> small = Font("small"), large = Font("large");
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->GetInstance(), large->GetInstance());
    EXPECT_EQ(small->GetInstance()->GetUseCount(), 1);
    EXPECT_EQ(m_Renderer->GetFontManager()->GetInstanceCount(), 1u);
    EXPECT_NE(small->GetHeight(), large->GetHeight());
}

TEST_F(FontManagerTest, DisplayMetricsFollowTheRatioOfSizeToGenerationSize) {
    SFontDescription half = Face(24, 48);
    half.baselineYOffset = 3;
    half.characterWidthOffset = 2;
    SFontDescription tall = Face(20, 20);
    tall.lineHeight = 30;
    ASSERT_TRUE(Root().AddFont("Half", half));
    ASSERT_TRUE(Root().AddFont("Tall", tall));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Font("Half");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetBaselineOffset(), 6);
    EXPECT_EQ(font->GetCharacterWidthOffset(), 4);
    const SGlyphMetric* w = font->FindGlyph('W');
    float positions[2] = {};
    font->GetCharacterPositions("WW", 2, positions, nullptr);
    EXPECT_FLOAT_EQ(positions[1], float(w->advance + 4) * 0.5f);
    EXPECT_EQ(font->GetAscent(), int(float(font->GetInstance()->GetAscender()) * 0.5f + 0.5f) - 6);
    std::shared_ptr<CGfxFont> tallFont = Font("Tall");
    ASSERT_TRUE(tallFont);
    EXPECT_EQ(tallFont->GetLineHeight(), 30);
}

TEST_F(FontManagerTest, MeasuringATextAddsAdvancesAndEndsWithTheLastGlyphsBox) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Font("Body");
    ASSERT_TRUE(font);
    float top = 5, bottom = 5;
    EXPECT_EQ(font->MeasureText("", top, bottom), 0.0f);
    EXPECT_EQ(top, 0.0f);
    EXPECT_EQ(bottom, 0.0f);
    const SGlyphMetric* a = font->FindGlyph('A');
    const SGlyphMetric* g = font->FindGlyph('g');
    EXPECT_FLOAT_EQ(font->MeasureText("Ag", top, bottom), float(a->advance + g->left + g->width));
    EXPECT_FLOAT_EQ(top, float(std::max(a->top, g->top)));
    EXPECT_FLOAT_EQ(bottom, float(g->top - g->height));
    EXPECT_FLOAT_EQ(font->MeasureText(1, "Ag", top, bottom), float(a->left + a->width));
    // Invalid UTF-8 reads as U+FFFD, one character per broken sequence; a
    // sequence cut by the end of the text measures nothing.
    const SGlyphMetric* replacement = font->FindGlyph(0xFFFD);
    EXPECT_FLOAT_EQ(font->MeasureText("A\xFF\xC3" "A", top, bottom),
                    float(a->advance + 2 * replacement->advance + a->left + a->width));
    EXPECT_FLOAT_EQ(font->MeasureText("A\xFF\xC3", top, bottom),
                    float(a->advance + replacement->left + replacement->width));
}

TEST_F(FontManagerTest, ThePackedShadowColourTakesTheShadowsAlphaTimesTheColoursAlpha) {
    SFontDescription shadowed = Face(20, 20);
    shadowed.shadowColor = {1.0f, 0.0f, 0.0f, 0.5f};
    shadowed.shadowOffset = {2.0f, 3.0f};
    ASSERT_TRUE(Root().AddFont("Shadowed", shadowed));
    ASSERT_TRUE(Root().AddFont("Plain", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Font("Shadowed");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasShadow());
    EXPECT_EQ(font->GetShadowOffset().y, 3.0f);
    EXPECT_EQ(font->GetPackedShadowColor({1, 1, 1, 1}), 0x7FFF0000u);
    EXPECT_EQ(font->GetPackedShadowColor({1, 1, 1, 0.5f}), 0x3FFF0000u);
    ASSERT_TRUE(Font("Plain"));
    EXPECT_FALSE(Font("Plain")->HasShadow());
}

TEST_F(FontManagerTest, BakedFilesComeFirstOutsideEditorModeAndWithoutTheDebugFlag) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> generated = Font("Body");
    ASSERT_TRUE(generated);
    EXPECT_FALSE(generated->GetInstance()->GetFontInfo()->GetPages()[0]->IsBaked());
    BakeFont(generated);
    generated.reset();
    StopRenderer();

    struct Case {
        const char* what;
        uint32_t debugFlags;
        bool editor;
        bool baked;
    } cases[] = {
        {"plain run", 0, false, true}, {"debug flag 0x8000", 0x8000, false, false}, {"editor mode", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto editor = std::make_shared<NullEditor>();
        if (c.editor) Root().AddEditorModeListener(editor);
        StartRenderer();
        m_Renderer->EnableDebugFlags(c.debugFlags);
        std::shared_ptr<CGfxFont> font = Font("Body");
        ASSERT_TRUE(font);
        EXPECT_EQ(font->GetInstance()->GetFontInfo()->GetPages()[0]->IsBaked(), c.baked);
        EXPECT_TRUE(font->FindGlyph('A')->codePoint == 'A');
        font.reset();
        StopRenderer();
        if (c.editor) {
            // Editor mode stays for the root's life: a fresh root for the rest.
            Root().RemoveEditorModeListener(editor);
            break;
        }
    }
}

TEST_F(FontManagerTest, ABrokenBakedFileFallsBackToTheTrueTypeFileAndAMissingOneGivesNoFont) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    ASSERT_TRUE(Root().AddFont("Ghost", Face(20, 20, "missing.ttf")));
    ASSERT_TRUE(Root().AddFont("Corrupt", Face(20, 20, "corrupt.ttf")));
    const std::string key = Root().MakeFontKey(Face(20, 20));
    AddFile(key + ".desc", renderertest::Bytes{0x5C, 0xDE, 0x71, 0xF0, 9, 0, 0, 0});
    AddFile("corrupt.ttf", renderertest::Bytes(m_DejaVu.begin(), m_DejaVu.begin() + 300));
    StartRenderer();
    LogCapture log;
    std::shared_ptr<CGfxFont> font = Font("Body");
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->GetInstance()->GetFontInfo()->GetPages()[0]->IsBaked());
    EXPECT_TRUE(log.Contains("Failed to load data for baked font " + key + "."));
    EXPECT_FALSE(Font("Ghost"));
    EXPECT_TRUE(log.Contains("Failed to load data for font ghost (MISSING_TTF_1280)."));
    // The empty instance stays in the map; asking again makes no second one.
    EXPECT_EQ(m_Renderer->GetFontManager()->GetInstanceCount(), 2u);
    EXPECT_FALSE(Font("Ghost"));
    EXPECT_EQ(m_Renderer->GetFontManager()->GetInstanceCount(), 2u);
    // A cut TrueType file is no font either.
    EXPECT_FALSE(Font("Corrupt"));
    EXPECT_TRUE(log.Contains("Failed to load data for font corrupt (CORRUPT_TTF_1280)."));
    // A text in a font that could not be made draws nothing.
    auto text = m_Renderer->CreateText2D();
    text->SetFontName("Ghost");
    text->SetText("abc");
    text->LoadResources();
    EXPECT_EQ(text->GetTextWidth(), 0.0f);
    EXPECT_FALSE(std::dynamic_pointer_cast<CGfxText2D>(text)->UpdateVBIB());
}

renderertest::Bytes HeaderlessFont() {
    renderertest::Bytes bytes;
    const auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    };
    put32(1);  // one glyph
    renderertest::Bytes header(280, 0);
    std::memcpy(header.data(), "oldpage.png", 11);
    header[256] = 20;
    header[260] = 18, header[262] = uint8_t(-5), header[263] = 0xFF, header[264] = 24;
    bytes.insert(bytes.end(), header.begin(), header.end());
    put32('A');
    renderertest::Bytes glyph(36, 0);
    const int16_t fields[8] = {10, 14, 14, 1, 12, 3, 4, 0};  // width height top left advance x y page
    std::memcpy(glyph.data() + 2, fields, sizeof fields);
    const float uv[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    std::memcpy(glyph.data() + 20, uv, sizeof uv);
    bytes.insert(bytes.end(), glyph.begin(), glyph.end());
    return bytes;
}

TEST_F(FontManagerTest, AHeaderlessBakedFontFindsItsTrueTypeFileByKey) {
    const std::string key = Root().MakeFontKey(Face(20, 20));
    ASSERT_EQ(key, "DEJAVUSANS_TTF_1280");
    AddFile(key + ".desc", HeaderlessFont());
    AddFile("OTHER_TTF_1280.desc", HeaderlessFont());
    StartRenderer();
    const struct {
        std::string file;
        std::string source;
    } cases[] = {{key + ".desc", kDejaVuName}, {"OTHER_TTF_1280.desc", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::shared_ptr<IStreamReader> reader = m_Renderer->GetEngineFileSystem()->OpenFile(c.file);
        ASSERT_TRUE(reader);
        CFontInfo info;
        ASSERT_TRUE(info.Load(reader.get()));
        EXPECT_EQ(info.GetName(), c.source);
        ASSERT_TRUE(info.FindGlyph('A'));
        EXPECT_EQ(info.GetPages()[0]->GetName(), "oldpage.png");
    }
    // Made by name, the font keeps the baked data and names its face.
    ASSERT_TRUE(Root().AddFont("Old", Face(20, 20)));
    std::shared_ptr<CGfxFont> font = Font("Old");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetInstance()->GetFontInfo()->GetName(), kDejaVuName);
    EXPECT_TRUE(font->GetInstance()->GetFontInfo()->GetPages()[0]->IsBaked());
}

TEST_F(FontManagerTest, TextIconsSurviveAddingCharacters) {
    renderertest::Bytes png;
    std::vector<uint8_t> rgba(8 * 8 * 4, 200);
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 8, 8, 4, rgba.data(), 8 * 4);
    AddFile("icon.png", png);
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    SFontIconInfo icon;
    icon.codePoint = 0xE000;
    icon.imageName = "icon.png";
    icon.flags = 1;
    ASSERT_TRUE(m_Renderer->SetTextIcons({icon}));
    std::shared_ptr<CGfxFont> font = Captured("Body");
    ASSERT_TRUE(font);
    const uint32_t before = font->GetGlyphFlags(font->FindGlyph(0xE000));
    ASSERT_NE(before & kGlyphIconUntinted, 0u);
    EXPECT_FALSE(font->GetInstance()->HasGlyph(0x416));
    // Captured: the textures are rebuilt and the version raised.
    const int32_t version = font->GetVersion();
    EXPECT_FALSE(font->CreateMissingCharacters({0x416}));
    EXPECT_TRUE(font->GetInstance()->HasGlyph(0x416));
    EXPECT_EQ(font->GetVersion(), version + 1);
    EXPECT_EQ(font->FindGlyph(0xE000)->codePoint, 0xE000u);
    EXPECT_NE(font->GetGlyphFlags(font->FindGlyph(0xE000)) & kGlyphIconUntinted, 0u);
}

TEST_F(FontManagerTest, MissingCharactersAreFoundCollectedAndAdded) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Font("Body");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasCharacters(""));
    EXPECT_TRUE(font->HasCharacters("Hello"));
    const std::string cyrillic = "\xD0\x96\xD0\x96z";  // Zhe twice, z
    EXPECT_FALSE(font->HasCharacters(cyrillic));
    std::vector<uint32_t> charset;
    EXPECT_TRUE(font->CollectMissingCharacters(cyrillic, charset));
    EXPECT_EQ(charset, std::vector<uint32_t>{0x416});
    EXPECT_FALSE(font->CollectMissingCharacters("abc", charset));
    EXPECT_TRUE(font->CanProvideCharacter(0x416));
    EXPECT_FALSE(font->CanProvideCharacter(0xE000));
    // Not captured yet: the glyphs are added and no texture is made.
    EXPECT_TRUE(font->CreateMissingCharacters(charset));
    EXPECT_TRUE(font->HasCharacters(cyrillic));
    EXPECT_EQ(font->GetInstance()->GetTextureCount(), 0u);
}

TEST_F(FontManagerTest, RefreshingFontsReloadsThoseWhoseDefinitionChanged) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Captured("Body");
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->CreateMissingCharacters({0x416}) || font->GetInstance()->HasGlyph(0x416));
    const auto oldInstance = font->GetInstance();
    EXPECT_TRUE(m_Renderer->RefreshFonts());
    EXPECT_EQ(font->GetInstance(), oldInstance);  // nothing changed

    ASSERT_TRUE(Root().UpdateFont("Body", Face(40, 30)));
    EXPECT_TRUE(m_Renderer->RefreshFonts());
    EXPECT_EQ(font->GetSize(), 40.0f);
    EXPECT_EQ(font->GetGenerationSize(), 30.0f);
    EXPECT_NE(font->GetInstance(), oldInstance);
    EXPECT_EQ(font->GetInstance()->GetKey(), Root().MakeFontKey(Face(40, 30)));
    // The characters asked of the old instance came along, and the font
    // holds textures again.
    EXPECT_TRUE(font->GetInstance()->HasGlyph(0x416));
    EXPECT_GT(font->GetInstance()->GetTextureCount(), 0u);
}

TEST_F(FontManagerTest, SyncingAllTexturesFromASecondThreadRunsOnTheMainThread) {
    ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
    StartRenderer();
    std::shared_ptr<CGfxFont> font = Captured("Body");
    ASSERT_TRUE(font);
    std::shared_ptr<ITexture> page = font->GetTexture(0);
    ASSERT_TRUE(page);
    // A page renamed behind the instance's back is followed at the next sync.
    font->GetInstance()->GetFontInfo()->GetPages()[0]->SetName("renamed-page");
    std::thread([this] { m_Renderer->GetFontManager()->SyncAllTextures(); }).join();
    EXPECT_EQ(font->GetTexture(0), page);  // not yet: posted
    DispatchPendingEvents();
    EXPECT_NE(font->GetTexture(0), page);
}

TEST_F(FontManagerTest, AFontInASubFolderOfTheGameFolderIsFoundByItsPath) {
    std::filesystem::create_directories(m_Folder.Path("fonts"));
    AddFile("fonts/Nested.ttf", m_DejaVu);
    ASSERT_TRUE(Root().AddFont("Nested", Face(20, 20, "fonts/Nested.ttf")));
    ASSERT_TRUE(Root().AddFont("Bare", Face(20, 20, "Nested.ttf")));
    StartRenderer();
    for (const char* name : {"Nested", "Bare"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<CGfxFont> font = Font(name);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->FindGlyph('A')->codePoint, uint32_t('A'));
    }
}

}  // namespace
}  // namespace fonttest
