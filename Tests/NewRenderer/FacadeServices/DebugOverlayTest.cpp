// The facade's developer overlays in its main scene over the null back end:
// debug texts and their panel, debug lines, the frame chart, the usage
// report and the overdraw legend.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"

namespace servicetest {
namespace {

using namespace zk;

class DebugOverlayTest : public fonttest::FontScene {
protected:
    void SetUp() override {
        FontScene::SetUp();
        ASSERT_TRUE(Root().AddFont("ZarnelDebugFont", Face(14, 14)));
        StartRenderer();
    }
    std::vector<std::string> UsedTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_Renderer->GetDebugTextsUsed(); ++i)
            texts.push_back(m_Renderer->GetDebugTexts()[size_t(i)].text->GetText());
        return texts;
    }
};

TEST_F(DebugOverlayTest, TheEightyFirstTextOfAFrameIsDropped) {
    for (int i = 0; i < 80; ++i) EXPECT_TRUE(m_Renderer->DrawDebugTextAt("t", {1, 1, 1, 1}, 5, uint16_t(i), 1.0f));
    EXPECT_FALSE(m_Renderer->DrawDebugTextAt("one too many", {1, 1, 1, 1}, 5, 5, 1.0f));
    EXPECT_EQ(m_Renderer->GetDebugTextsUsed(), 80);
    EXPECT_EQ(m_Renderer->GetDebugTexts().size(), 80u);
    // The pool is kept and reused next frame.
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_EQ(m_Renderer->GetDebugTextsUsed(), 0);
    EXPECT_TRUE(m_Renderer->DrawDebugTextAt("again", {1, 1, 1, 1}, 5, 5, 1.0f));
    EXPECT_EQ(m_Renderer->GetDebugTexts().size(), 80u);
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_TRUE(m_Renderer->GetDebugTexts()[0].text->IsVisible());
    EXPECT_FALSE(m_Renderer->GetDebugTexts()[1].text->IsVisible());
}

TEST_F(DebugOverlayTest, StackedTextsGetAPanelBehindThemAndLieBelowEachOther) {
    m_Renderer->DrawDebugText("First line", {1, 1, 1, 1}, 1.0f);
    m_Renderer->DrawDebugText("Second, longer line", {1, 0, 0, 1}, 1.0f);
    m_Renderer->DrawDebugTextAt("Placed", {1, 1, 1, 1}, 300, 40, 1.0f);
    ASSERT_TRUE(m_Renderer->Render());
    const auto& texts = m_Renderer->GetDebugTexts();
    ASSERT_EQ(texts.size(), 3u);
    const float h1 = texts[0].text->GetTextHeight(), h2 = texts[1].text->GetTextHeight();
    const float widest = std::max(texts[0].text->GetTextWidth(), texts[1].text->GetTextWidth());
    ASSERT_GT(h1, 0.0f);
    EXPECT_EQ(texts[1].text->GetText(), "Second, longer line");
    EXPECT_EQ(texts[0].text->GetTransform()->m[12], 10.0f);
    EXPECT_EQ(texts[0].text->GetTransform()->m[13], 10.0f);
    EXPECT_EQ(texts[1].text->GetTransform()->m[13], 10.0f + h1);
    EXPECT_EQ(texts[2].text->GetTransform()->m[12], 300.0f);
    EXPECT_EQ(texts[2].text->GetTransform()->m[13], 40.0f);
    EXPECT_EQ(*texts[1].text->GetColor(), (color{1, 0, 0, 1}));
    EXPECT_EQ(texts[0].text->GetRenderGroup(), 15u);
    EXPECT_EQ(texts[0].text->GetOrder(), 65100u);
    const std::shared_ptr<IGfxImage2D>& panel = m_Renderer->GetDebugPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->GetTransform()->m[12], 5.0f);
    EXPECT_EQ(panel->GetWidth(), widest + 10.0f);
    EXPECT_EQ(panel->GetHeight(), h1 + h2 + 10.0f);
    EXPECT_EQ(panel->GetColor()->a, 0.75f);
    // A frame without stacked texts hides the panel and the unused texts.
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_FALSE(panel->IsVisible());
    for (const auto& entry : texts) EXPECT_FALSE(entry.text->IsVisible());
}

TEST_F(DebugOverlayTest, ACentredTextIsPlacedAroundItsPosition) {
    m_Renderer->DrawDebugTextCentered({200, 100}, "Centre", {1, 1, 1, 1}, 2.0f);
    ASSERT_EQ(m_Renderer->GetDebugTexts().size(), 1u);
    const auto& text = m_Renderer->GetDebugTexts()[0].text;
    const matrix4* t = text->GetTransform();
    EXPECT_FLOAT_EQ(t->m[0], 2.0f);
    EXPECT_FLOAT_EQ(t->m[12], 200.0f - text->GetTextWidth());
    EXPECT_FLOAT_EQ(t->m[13], 100.0f - text->GetMeasuredHeight());
}

TEST_F(DebugOverlayTest, DebugLinesLastOneFrame) {
    m_Renderer->DrawDebugLine({0, 0}, {10, 10}, {1, 0, 0, 1});
    m_Renderer->DrawDebugLine({5, 0}, {5, 10}, {0, 1, 0, 1});
    EXPECT_EQ(m_Renderer->GetDebugLines().size(), 2u);
    EXPECT_FALSE(m_Renderer->GetDebugLineDrawable());
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_TRUE(m_Renderer->GetDebugLines().empty());
    const std::shared_ptr<IGfxCustom2D>& lines = m_Renderer->GetDebugLineDrawable();
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->IsVisible());
    EXPECT_EQ(lines->GetPrimitiveCount(), 2);
    EXPECT_FALSE(lines->GetTextureEnabled());
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_FALSE(lines->IsVisible());
    m_Renderer->DrawDebugLine({0, 0}, {1, 1}, {1, 1, 1, 1});
    EXPECT_TRUE(m_Renderer->ClearDebugDrawing());
    EXPECT_TRUE(m_Renderer->GetDebugLines().empty());
}

TEST_F(DebugOverlayTest, TheFrameChartNeedsBothFlagsAndCountsAZeroTimeAsFiftyFramesPerSecond) {
    m_Renderer->EnableDebugFlags(2);
    ASSERT_TRUE(m_Renderer->Render());
    ASSERT_TRUE(m_Renderer->GetFrameChart());
    EXPECT_FALSE(m_Renderer->GetFrameChart()->IsVisible());
    for (const auto& entry : m_Renderer->GetDebugTexts()) EXPECT_NE(entry.text->GetText().rfind("Avg Fps", 0), 0u);

    // A fresh facade: every stored frame time is 0.
    StopRenderer();
    StartRenderer();
    m_Renderer->EnableDebugFlags(1 | 2);
    ASSERT_TRUE(m_Renderer->Render());
    const std::shared_ptr<IGfxCustom2D>& chart = m_Renderer->GetFrameChart();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->IsVisible());
    EXPECT_EQ(chart->GetPrimitiveCount(), 3 + 199);
    // The report of the first frame takes the pool's first texts; from the
    // second frame on the average follows the report's lines. One frame time
    // is known now, the other 199 count as 50 frames per second.
    int known = 0;
    double sum = 0.0;
    for (float time : m_Renderer->GetFrameTimes()) {
        known += time != 0.0f;
        sum += time == 0.0f ? 50.0 : 1.0 / (double(time) * 0.000001);
    }
    ASSERT_EQ(known, 1);
    ASSERT_TRUE(m_Renderer->Render());
    const std::string expected = "Avg Fps " + std::to_string(int(sum / 200.0));
    bool average = false;
    for (const auto& entry : m_Renderer->GetDebugTexts()) average |= entry.text->GetText() == expected;
    EXPECT_TRUE(average) << expected;
}

TEST_F(DebugOverlayTest, TheStatisticsReportListsTexturesAndBuffers) {
    SFrameStatistics statistics;
    statistics.textures.liveBytes = 5 << 20;
    statistics.textures.liveCount = 12;
    statistics.textureStackBytes = 1 << 20;
    statistics.textureStackCount = 2;
    statistics.vertexBuffers.liveBytes = 3000;
    statistics.vertexBuffers.liveCount = 3;
    statistics.indexBuffers.liveBytes = 2048;
    statistics.indexBuffers.liveCount = 1;
    const auto lines = CGfxRenderer::FormatStatistics(1024, kRendererDirectX9, statistics);
    ASSERT_EQ(lines.size(), 19u);
    const struct {
        size_t row;
        int x, y;
        const char* text;
    } expected[] = {
        {0, 744, 0, "Renderer : DirectX 9"},
        {1, 744, 15, "Texture usage stats :"},
        {2, 784, 30, "Memory : 4096 KB"},
        {3, 784, 45, "Count  : 10"},
        {5, 784, 75, "Memory : 4096 KB (+ 1024 KB on stack)"},
        {6, 784, 90, "Count  : 10 (+ 2 on stack)"},
        {7, 744, 105, "Vertex buffer usage stats :"},
        {8, 784, 120, "Memory : 2 KB"},
        {9, 784, 135, "Count  : 3"},
        {13, 744, 195, "Index buffer usage stats :"},
        {18, 784, 270, "Count  : 1"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(lines[e.row].x, e.x);
        EXPECT_EQ(lines[e.row].y, e.y);
        EXPECT_EQ(lines[e.row].text, e.text);
    }
    EXPECT_EQ(CGfxRenderer::FormatStatistics(1024, kRendererNull, statistics)[0].text, "Renderer : ");
    EXPECT_EQ(CGfxRenderer::FormatStatistics(1024, kRendererOpenGl, statistics)[0].text, "Renderer : Open Gl");

    // Flag 1 draws it with the back end's own figures.
    m_Renderer->EnableDebugFlags(1);
    ASSERT_TRUE(m_Renderer->Render());
    std::vector<std::string> texts;
    for (const auto& entry : m_Renderer->GetDebugTexts()) texts.push_back(entry.text->GetText());
    ASSERT_GE(texts.size(), 19u);
    EXPECT_EQ(texts[0], "Renderer : ");
    EXPECT_EQ(texts[1], "Texture usage stats :");
}

TEST_F(DebugOverlayTest, TheOverdrawLegendShowsFifteenDarkeningSteps) {
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_FALSE(m_Renderer->GetDebugQuad());
    m_Renderer->EnableDebugFlags(4);
    ASSERT_TRUE(m_Renderer->Render());
    const std::shared_ptr<IGfxCustom2D>& legend = m_Renderer->GetDebugQuad();
    ASSERT_TRUE(legend);
    EXPECT_TRUE(legend->IsVisible());
    EXPECT_EQ(legend->GetPrimitiveCount(), 30);
    m_Renderer->DisableDebugFlags(4);
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_FALSE(legend->IsVisible());
}

TEST_F(DebugOverlayTest, TheMissingTexturePatternMarksNoTex) {
    uint32_t pixels[32 * 32];
    CGfxRenderer::BuildMissingTexturePixels(pixels);
    const auto at = [&](int row, int column) { return pixels[row * 32 + column]; };
    EXPECT_EQ(at(0, 0), 0x00000000u);
    EXPECT_EQ(at(0, 1), 0xFF4CFF4Cu);
    EXPECT_EQ(at(3, 2), 0xFF7F00CCu);
    EXPECT_EQ(at(0, 2), 0xFFFF4C4Cu);
    ASSERT_TRUE(m_Renderer->GetMissingTexture());
    EXPECT_EQ(m_Renderer->GetMissingTexture()->GetWidth(), 32);
}

}  // namespace
}  // namespace servicetest
