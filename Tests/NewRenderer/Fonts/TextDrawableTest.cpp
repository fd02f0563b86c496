// The text drawable over the null back end: layout read back from the
// pooled vertex and index buffers (colour runs, shadow, icons, missing
// glyphs), page batches, pixel snapping and the refusals.

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

#include <cmath>

namespace fonttest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

class TextDrawableTest : public FontScene {
protected:
    void SetUp() override {
        FontScene::SetUp();
        SFontDescription shadowed = Face(20, 20);
        shadowed.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
        shadowed.shadowOffset = {2.0f, 3.0f};
        ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
        ASSERT_TRUE(Root().AddFont("Shadowed", shadowed));
        ASSERT_TRUE(Root().AddFont("Big", Face(40, 20)));
        StartRenderer();
        // Flat drawables are drawn with the identity view (as a frame sets it).
        CGfxRenderer::GetLowLevelRenderer()->SetViewTransform(matrix4{});
    }
    std::shared_ptr<CGfxText2D> Text(const std::string& text, const std::string& font = "Body") {
        auto drawable = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
        EXPECT_TRUE(drawable);
        drawable->SetFontName(font);
        drawable->SetText(text);
        drawable->LoadResources();
        EXPECT_TRUE(drawable->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
        return drawable;
    }
    static std::vector<SClipVertex> Vertices(const CGfxText2D& text, int count) {
        const CGfxBufferHandle& range = text.GetVertexRange();
        auto* first = static_cast<SClipVertex*>(range.GetVertexBuffer()->Lock(range.GetOffset(), count));
        std::vector<SClipVertex> out(first, first + count);
        range.GetVertexBuffer()->Unlock();
        return out;
    }
    static std::vector<uint16_t> Indices(const CGfxText2D& text, int count) {
        const CGfxBufferHandle& range = text.GetIndexRange();
        uint16_t* first = range.GetIndexBuffer()->Lock16(range.GetOffset(), count);
        std::vector<uint16_t> out(first, first + count);
        range.GetIndexBuffer()->Unlock();
        return out;
    }
};

TEST_F(TextDrawableTest, AnEmptyTextPreparesNothingAndDrawsNothing) {
    std::shared_ptr<CGfxText2D> text = Text("");
    EXPECT_EQ(text->GetQuadBudget(), 0);
    EXPECT_FALSE(text->Render(CGfxRenderer::GetLowLevelRenderer()));
    EXPECT_TRUE(text->GetBatches().empty());
}

TEST_F(TextDrawableTest, TwoCharactersLieOnOneBaselineInOneBatch) {
    std::shared_ptr<CGfxText2D> text = Text("ab");
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(text->GetQuadBudget(), 20);
    EXPECT_EQ(text->GetVertexRange().GetCount(), 80);
    EXPECT_EQ(text->GetIndexRange().GetCount(), 120);
    ASSERT_EQ(text->GetBatches().size(), 1u);
    EXPECT_EQ(text->GetBatches()[0].triangleCount, 4);
    EXPECT_EQ(text->GetBatches()[0].page, font->FindGlyph('a')->page);
    const std::vector<SClipVertex> v = Vertices(*text, 8);
    const SGlyphMetric* a = font->FindGlyph('a');
    const SGlyphMetric* b = font->FindGlyph('b');
    const float baseline = float(font->GetUnscaledAscender());
    EXPECT_FLOAT_EQ(v[0].x, float(a->left));
    EXPECT_FLOAT_EQ(v[0].y, baseline - float(a->top));
    EXPECT_FLOAT_EQ(v[3].x, float(a->left + a->width));
    EXPECT_FLOAT_EQ(v[3].y, baseline - float(a->top) + float(a->height));
    EXPECT_FLOAT_EQ(v[4].x, float(a->advance + b->left));
    EXPECT_FLOAT_EQ(v[0].u, a->uv[0]);
    EXPECT_FLOAT_EQ(v[3].v, a->uv[5]);
    for (const SClipVertex& vertex : v) EXPECT_EQ(vertex.color, kWhite);
    const auto first = uint16_t(text->GetVertexRange().GetOffset());
    EXPECT_EQ(
        Indices(*text, 12),
        (std::vector<uint16_t>{uint16_t(first), uint16_t(first + 1), uint16_t(first + 2), uint16_t(first + 1),
                               uint16_t(first + 3), uint16_t(first + 2), uint16_t(first + 4), uint16_t(first + 5),
                               uint16_t(first + 6), uint16_t(first + 5), uint16_t(first + 7), uint16_t(first + 6)}));
    EXPECT_FLOAT_EQ(text->GetTextWidth(), float(a->advance + b->left + b->width));
    EXPECT_TRUE(text->Render(CGfxRenderer::GetLowLevelRenderer()));
}

TEST_F(TextDrawableTest, AShadowFontDrawsTheShadowQuadFirstAtTheShadowOffset) {
    std::shared_ptr<CGfxText2D> text = Text("ab", "Shadowed");
    EXPECT_EQ(text->GetQuadBudget(), 20);
    ASSERT_EQ(text->GetBatches().size(), 1u);
    EXPECT_EQ(text->GetBatches()[0].triangleCount, 8);
    const std::vector<SClipVertex> v = Vertices(*text, 16);
    EXPECT_EQ(v[0].color, 0x7F000000u);
    EXPECT_EQ(v[4].color, kWhite);
    EXPECT_FLOAT_EQ(v[0].x, v[4].x + 2.0f);
    EXPECT_FLOAT_EQ(v[0].y, v[4].y + 3.0f);
    EXPECT_FLOAT_EQ(v[8].x, v[12].x + 2.0f);
    const auto first = uint16_t(text->GetVertexRange().GetOffset());
    const std::vector<uint16_t> indices = Indices(*text, 24);
    EXPECT_EQ(indices[0], first);       // shadow of a
    EXPECT_EQ(indices[6], first + 4);   // a
    EXPECT_EQ(indices[12], first + 8);  // shadow of b
}

TEST_F(TextDrawableTest, ColourRunsTintTheCharactersFromTheirStart) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, uint32_t>> runs;
        color tint;
        uint32_t expected[6];
    } cases[] = {
        {"two runs", {{0, kRed}, {3, kBlue}}, {1, 1, 1, 1}, {kRed, kRed, kRed, kBlue, kBlue, kBlue}},
        {"a late run", {{3, kRed}}, {1, 1, 1, 1}, {kWhite, kWhite, kWhite, kRed, kRed, kRed}},
        {"no runs", {}, {1, 1, 1, 1}, {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {"runs times the colour",
         {{0, kRed}, {3, kBlue}},
         {0.5f, 1, 1, 1},
         {0xFF7F0000, 0xFF7F0000, 0xFF7F0000, kBlue, kBlue, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto text = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
        ASSERT_TRUE(text);
        text->SetFontName("Body");
        text->SetText("abcdef");
        text->SetColor(c.tint);
        auto runs = std::make_shared<SColorRunList>();
        runs->runs = c.runs;
        text->SetColorRuns(runs);
        text->LoadResources();
        ASSERT_TRUE(text->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
        const std::vector<SClipVertex> v = Vertices(*text, 24);
        for (int i = 0; i < 6; ++i)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(v[size_t(4 * i + k)].color, c.expected[i]) << i;
    }
}

TEST_F(TextDrawableTest, IconGlyphsStayUntintedAndOpaqueAndMissingCharactersDrawTheBox) {
    renderertest::Bytes png;
    std::vector<uint8_t> rgba(8 * 8 * 4, 200);
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 8, 8, 4, rgba.data(), 8 * 4);
    AddFile("icon.png", png);
    SFontIconInfo icon;
    icon.codePoint = 0xE000;
    icon.imageName = "icon.png";
    icon.flags = 1;
    ASSERT_TRUE(m_Renderer->SetTextIcons({icon}));
    auto text = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
    text->SetFontName("Body");
    text->SetText(
        "a\xEE\x80\x80"
        "b\xEE\x80\x81");  // a, icon, b, a character the font lacks
    text->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    text->LoadResources();
    ASSERT_TRUE(text->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
    const std::vector<SClipVertex> v = Vertices(*text, 16);
    EXPECT_EQ(v[0].color, 0x7FFF0000u);
    EXPECT_EQ(v[4].color, kWhite);
    EXPECT_EQ(v[8].color, 0x7FFF0000u);
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    const int16_t boxPage = int16_t(font->GetTextureCount());
    ASSERT_FALSE(text->GetBatches().empty());
    EXPECT_EQ(text->GetBatches().back().page, boxPage);
    EXPECT_EQ(text->GetBatches().back().triangleCount, 2);
    std::shared_ptr<ITexture> box = font->GetTexture(boxPage);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetWidth(), 16);
    EXPECT_TRUE(text->Render(CGfxRenderer::GetLowLevelRenderer()));
}

TEST_F(TextDrawableTest, InvalidUtf8ReadsAsReplacementCharactersAndACutSequenceIsDropped) {
    std::shared_ptr<CGfxText2D> text = Text("a\xFF\xE2(\xE2\x82");
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    const SGlyphMetric* replacement = font->FindGlyph(0xFFFD);
    const SGlyphMetric* a = font->FindGlyph('a');
    const SGlyphMetric* open = font->FindGlyph('(');
    const std::vector<SClipVertex> v = Vertices(*text, 16);
    // Four characters drawn: a, the stray byte, the broken lead (which does
    // not swallow the parenthesis) and the parenthesis; the sequence cut by
    // the end of the text draws nothing.
    EXPECT_FLOAT_EQ(v[4].x, float(a->advance + replacement->left));
    EXPECT_FLOAT_EQ(v[8].x, float(a->advance + replacement->advance + replacement->left));
    EXPECT_FLOAT_EQ(v[12].x, float(a->advance + 2 * replacement->advance + open->left));
    int triangles = 0;
    for (const CGfxText2D::SBatch& batch : text->GetBatches()) triangles += batch.triangleCount;
    EXPECT_EQ(triangles, 8);
}

TEST_F(TextDrawableTest, ATextTooLongForSixteenBitIndicesIsRefusedWithALine) {
    LogCapture log;
    std::shared_ptr<CGfxText2D> text = Text(std::string(9000, 'x'), "Shadowed");
    EXPECT_TRUE(log.Contains("too long to draw in one piece"));
    EXPECT_TRUE(text->GetBatches().empty());
    // A text that fits is drawn again after it shrank.
    text->SetText("xy");
    ASSERT_TRUE(text->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
    EXPECT_EQ(text->GetBatches().size(), 1u);
}

TEST_F(TextDrawableTest, NewCharactersRaiseTheFontVersionAndRebuildTheVertices) {
    std::shared_ptr<CGfxText2D> text = Text("\xD0\x96");  // Zhe, not generated yet
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    EXPECT_EQ(text->GetBatches().back().page, int16_t(font->GetTextureCount()));
    font->CreateMissingCharacters({0x416});
    ASSERT_TRUE(text->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
    EXPECT_EQ(text->GetBatches().back().page, font->FindGlyph(0x416)->page);
    const std::vector<SClipVertex> v = Vertices(*text, 4);
    EXPECT_FLOAT_EQ(v[0].u, font->FindGlyph(0x416)->uv[0]);
}

TEST_F(TextDrawableTest, SnappingRoundsTranslationsAndTurnsOnlyNearRightAngles) {
    EXPECT_EQ(CGfxText2D::SnapRound(10.45f), 10.0f);
    EXPECT_EQ(CGfxText2D::SnapRound(10.7f), 11.0f);
    EXPECT_EQ(CGfxText2D::SnapRound(10.2f), 10.0f);
    EXPECT_EQ(CGfxText2D::SnapRound(-10.7f), -11.0f);
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    std::shared_ptr<CGfxText2D> text = Text("abc");
    text->SetTransform(MakeTranslation(10.45f, 20.7f, 0.0f));
    matrix4 t = text->GetTextTransform(renderer);
    EXPECT_EQ(t.m[12], 10.0f);
    EXPECT_EQ(t.m[13], 21.0f);
    text->SetPixelSnapping(false);
    EXPECT_FLOAT_EQ(text->GetTextTransform(renderer).m[12], 10.45f);
    text->SetPixelSnapping(true);

    // A quarter turn (slightly off) snaps to an exact one around the pivot.
    const float angle = 1.5707963f + 0.001f;
    matrix4 turn;
    turn.m[0] = std::cos(angle), turn.m[1] = std::sin(angle);
    turn.m[4] = -std::sin(angle), turn.m[5] = std::cos(angle);
    turn.m[12] = 50.3f, turn.m[13] = 60.0f;
    text->SetHorizontalAlignment(1);
    text->SetTransform(turn);
    t = text->GetTextTransform(renderer);
    EXPECT_EQ(t.m[0], 0.0f);
    EXPECT_EQ(t.m[1], 1.0f);
    EXPECT_EQ(t.m[4], -1.0f);
    EXPECT_EQ(t.m[5], 0.0f);
    EXPECT_EQ(t.m[12], std::round(t.m[12]));
    // Thirty degrees stays as it is.
    matrix4 tilt;
    tilt.m[0] = std::cos(0.5236f), tilt.m[1] = std::sin(0.5236f);
    tilt.m[4] = -std::sin(0.5236f), tilt.m[5] = std::cos(0.5236f);
    text->SetTransform(tilt);
    EXPECT_FLOAT_EQ(text->GetTextTransform(renderer).m[0], std::cos(0.5236f));
    // A font shown at twice its generation size is scaled and not snapped.
    std::shared_ptr<CGfxText2D> big = Text("abc", "Big");
    big->SetTransform(MakeTranslation(10.45f, 0.0f, 0.0f));
    t = big->GetTextTransform(renderer);
    EXPECT_FLOAT_EQ(t.m[0], 2.0f);
    EXPECT_FLOAT_EQ(t.m[12], 10.45f);
}

TEST_F(TextDrawableTest, MetricsComeFromTheFontAndClippingCutsTheQuads) {
    std::shared_ptr<CGfxText2D> text = Text("Hello");
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    EXPECT_EQ(text->GetFontAscent(), float(font->GetAscent()));
    EXPECT_EQ(text->GetTextHeight(), float(font->GetHeight()));
    EXPECT_EQ(text->GetLineHeight(), float(font->GetLineHeight()));
    EXPECT_GT(text->GetMeasuredHeight(), 0.0f);
    // A clip quad over the left half keeps fewer, cut triangles.
    const float half = text->GetTextWidth() / 2.0f;
    const vec2 quad[4] = {{-100, -100}, {half, -100}, {half, 100}, {-100, 100}};
    text->SetClipQuad(quad, 4);
    text->SetClipped(true);
    ASSERT_TRUE(text->PrepareRender(CGfxRenderer::GetLowLevelRenderer()));
    int triangles = 0;
    for (const auto& batch : text->GetBatches()) triangles += batch.triangleCount;
    EXPECT_GT(triangles, 0);
    EXPECT_EQ(text->GetVertexRange().GetCount(), 6 * 20);
    EXPECT_EQ(text->GetIndexRange().GetCount(), 12 * 20);
    const std::vector<SClipVertex> v = Vertices(*text, 6 * 20);
    const std::vector<uint16_t> indices = Indices(*text, triangles * 3);
    const auto first = uint16_t(text->GetVertexRange().GetOffset());
    for (uint16_t index : indices) EXPECT_LE(v[size_t(index - first)].x, half + 0.01f);
}

}  // namespace
}  // namespace fonttest
