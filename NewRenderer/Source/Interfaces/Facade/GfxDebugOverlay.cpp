#include "NewRenderer/Source/Interfaces/Facade/GfxDebugOverlay.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zk {
namespace {

// Process-wide like the facade's instance pointer.
uint32_t g_debugFlags = 0;

constexpr const char* kDebugFontName = "ZarnelDebugFont";
constexpr uint32_t kOverlayGroup = 15;
constexpr uint32_t kDebugTextOrder = 65100;
constexpr uint32_t kPanelOrder = 65000;
constexpr uint32_t kFrameChartOrder = 65000;
constexpr uint32_t kDebugLineOrder = 100;
constexpr uint32_t kDebugFlagStatistics = 1;
constexpr uint32_t kDebugFlagFrameChart = 2;
const color kOverlayWhite{1.0f, 1.0f, 1.0f, 1.0f};

const char* PrintedTypeName(int type) {
    switch (type) {
        case kRendererDirectX9:
            return "DirectX 9";
        case kRendererOpenGl:
            return "Open Gl";
        case kRendererOpenGlShader:
            return "Open Gl Shader";
        case kRendererDirectX10:
            return "DirectX 10";
        case kRendererDirectX11:
            return "DirectX 11";
        default:
            return "";
    }
}

std::string Memory(long long kilobytes) { return "Memory : " + std::to_string(kilobytes) + " KB"; }
std::string Count(long long count) { return "Count  : " + std::to_string(count); }

void RemoveFromScene(const std::shared_ptr<CGfxScene2D>& scene, const std::shared_ptr<IGfxObject>& object) {
    if (object && scene) scene->RemoveObject(object);
}

}  // namespace

bool CGfxDebugOverlay::IsFlagSet(uint32_t flags) { return (g_debugFlags & flags) != 0; }
void CGfxDebugOverlay::EnableFlags(uint32_t flags) { g_debugFlags |= flags; }
void CGfxDebugOverlay::DisableFlags(uint32_t flags) { g_debugFlags &= ~flags; }

std::shared_ptr<IGfxText2D> CGfxDebugOverlay::NextText() {
    const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D();
    if (m_TextsUsed >= kMaxTexts || !mainScene) return nullptr;
    if (m_TextsUsed >= int(m_Texts.size())) {
        std::shared_ptr<IGfxText2D> text = m_Renderer.CreateText2D();
        if (!text) return nullptr;
        text->SetFontName(kDebugFontName);
        text->SetOrder(kDebugTextOrder);
        text->SetRenderGroup(kOverlayGroup);
        mainScene->AddObject(std::static_pointer_cast<IGfxObject>(text));
        text->LoadResources();
        m_Texts.push_back({0, 0, text});
    }
    return m_Texts[size_t(m_TextsUsed)].text;
}

bool CGfxDebugOverlay::DrawTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y,
                                  float scale) {
    std::shared_ptr<IGfxText2D> entry = NextText();
    if (!entry) return false;
    entry->SetColor(textColor);
    entry->SetText(text);
    entry->SetVisible(true);
    SText& slot = m_Texts[size_t(m_TextsUsed)];
    slot.x = x, slot.y = y;
    matrix4 transform = *entry->GetTransform();
    if (x != kStackedText || y != kStackedText) transform = MakeTranslation(float(x), float(y), 0.0f);
    entry->SetTransform(MultiplyMatrices(MakeScale(scale, scale, 1.0f), transform));
    ++m_TextsUsed;
    return true;
}

void CGfxDebugOverlay::DrawTextCentered(const vec2& position, const std::string& text, const color& textColor,
                                        float scale) {
    std::shared_ptr<IGfxText2D> entry = NextText();
    if (!entry) return;
    entry->SetColor(textColor);
    entry->SetText(text);
    entry->SetVisible(true);
    const float left = position.x - entry->GetTextWidth() * 0.5f * scale;
    const float top = position.y - entry->GetMeasuredHeight() * 0.5f * scale;
    SText& slot = m_Texts[size_t(m_TextsUsed)];
    slot.x = 0, slot.y = 0;
    entry->SetTransform(MultiplyMatrices(MakeScale(scale, scale, 1.0f), MakeTranslation(left, top, 0.0f)));
    ++m_TextsUsed;
}

void CGfxDebugOverlay::ClearDrawing() {
    m_TextsUsed = 0;
    m_Lines.clear();
}

void CGfxDebugOverlay::CreateFrameChart() {
    m_FrameChart = m_Renderer.CreateCustom2D();
    if (!m_FrameChart) return;
    m_FrameChart->SetOrder(kFrameChartOrder);
    m_FrameChart->LoadResources();
    m_FrameChart->SetColor(color{});
    m_FrameChart->SetVisible(false);
    if (const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D())
        mainScene->AddObject(std::static_pointer_cast<IGfxObject>(m_FrameChart));
}

void CGfxDebugOverlay::UpdateFrameChart() {
    const bool shown = IsFlagSet(kDebugFlagStatistics) && IsFlagSet(kDebugFlagFrameChart);
    if (m_FrameChart) m_FrameChart->SetVisible(shown);
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!shown || !lowLevel || !m_FrameChart) return;
    std::shared_ptr<IRenderTarget> target = lowLevel->GetRenderTarget();
    const float width = target ? float(target->GetWidth()) : 0.0f;
    const float x0 = width - 450.0f;
    IGfxCustom2D& chart = *m_FrameChart;
    chart.Begin(kPrimitiveLineList);
    chart.AddVertex(x0, 300.0f), chart.AddVertex(x0, 450.0f);
    chart.AddVertex(x0 + 400.0f, 450.0f), chart.AddVertex(x0 + 400.0f, 300.0f);
    const uint16_t box[6] = {0, 1, 1, 2, 3, 2};
    for (uint16_t index : box) chart.AddIndex(index);
    chart.SetAlphaMode(kAlphaOpaque);
    chart.EnableTexture(false);
    const CGfxFrameTimer& timer = m_Renderer.GetFrameTimer();
    const int slots = CGfxFrameTimer::kSlots;
    // In double: a 0.02 s frame must count as 50, not 49.99.
    double sum = 0.0;
    for (int k = 0; k < slots; ++k) {
        const float stored = timer.GetFrameTimes()[size_t((timer.GetFrameIndex() + slots - 1 + k) % slots)];
        const double seconds = stored == 0.0f ? 0.02 : double(stored) * 0.000001;
        const double fps = 1.0 / seconds;
        sum += fps;
        chart.AddVertex(x0 + 2.0f * float(k), float(450.0 - fps / 100.0 * 150.0));
        if (k >= 1) {
            chart.AddIndex(uint16_t(3 + k));
            chart.AddIndex(uint16_t(4 + k));
        }
    }
    chart.End();
    char text[48];
    std::snprintf(text, sizeof text, "Avg Fps %d", int(sum / slots));
    DrawTextCentered({width - 400.0f, 480.0f}, text, kOverlayWhite, 1.0f);
}

void CGfxDebugOverlay::Layout() {
    LayoutStackedTexts();
    for (size_t i = size_t(m_TextsUsed); i < m_Texts.size(); ++i) m_Texts[i].text->SetVisible(false);
    m_TextsUsed = 0;
    UpdateLineDrawable();
    if (IsFlagSet(kDebugFlagStatistics)) DrawStatistics();
}

void CGfxDebugOverlay::LayoutStackedTexts() {
    // The panel behind the stacked texts.
    float widest = 0.0f, heights = 0.0f;
    int stacked = 0;
    for (int i = 0; i < m_TextsUsed; ++i) {
        const SText& entry = m_Texts[size_t(i)];
        if (entry.x != kStackedText || entry.y != kStackedText) continue;
        widest = std::max(widest, entry.text->GetTextWidth());
        heights += entry.text->GetTextHeight();
        ++stacked;
    }
    const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D();
    if (!m_Panel && mainScene && (m_Panel = m_Renderer.CreateImage2D())) {
        m_Panel->SetOrder(kPanelOrder);
        m_Panel->SetRenderGroup(kOverlayGroup);
        m_Panel->SetColor(color{0.0f, 0.0f, 0.0f, 0.75f});
        m_Panel->SetAlphaMode(kAlphaBlended);
        mainScene->AddObject(std::static_pointer_cast<IGfxObject>(m_Panel));
        m_Panel->LoadResources();
    }
    if (m_Panel) {
        m_Panel->SetTransform(MakeTranslation(5.0f, 5.0f, 0.0f));
        m_Panel->SetSize(widest + 10.0f, heights + 10.0f);
        m_Panel->SetVisible(stacked > 0);
    }
    float y = 10.0f;
    for (int i = 0; i < m_TextsUsed; ++i) {
        SText& entry = m_Texts[size_t(i)];
        if (entry.x != kStackedText || entry.y != kStackedText) continue;
        entry.text->SetTransform(MakeTranslation(10.0f, y, 0.0f));
        y += entry.text->GetTextHeight();
    }
}

void CGfxDebugOverlay::UpdateLineDrawable() {
    if (m_Lines.empty()) {
        if (m_LineDrawable) m_LineDrawable->SetVisible(false);
        return;
    }
    if (!m_LineDrawable && (m_LineDrawable = m_Renderer.CreateCustom2D())) {
        m_LineDrawable->SetOrder(kDebugLineOrder);
        m_LineDrawable->SetAlphaMode(kAlphaBlended);
        m_LineDrawable->LoadResources();
        m_LineDrawable->EnableTexture(false);
        if (const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D())
            mainScene->AddObject(std::static_pointer_cast<IGfxObject>(m_LineDrawable));
    }
    if (m_LineDrawable) {
        IGfxCustom2D& lines = *m_LineDrawable;
        lines.SetVisible(true);
        lines.Begin(kPrimitiveLineList);
        for (size_t i = 0; i < m_Lines.size(); ++i) {
            lines.AddVertex(m_Lines[i].from);
            lines.AddVertex(m_Lines[i].to);
            lines.AddColor(m_Lines[i].lineColor);
            lines.AddColor(m_Lines[i].lineColor);
            lines.AddIndex(uint16_t(2 * i));
            lines.AddIndex(uint16_t(2 * i + 1));
        }
        lines.End();
    }
    m_Lines.clear();
}

std::vector<CGfxDebugOverlay::SStatisticsLine> CGfxDebugOverlay::FormatStatistics(int width, int type,
                                                                                  const SFrameStatistics& s) {
    const int x = width - 280;
    const auto kb = [](int32_t bytes) { return (long long)(bytes >> 10); };
    const int32_t stackBytes = s.textureStackBytes, stackCount = s.textureStackCount;
    std::vector<SStatisticsLine> lines = {
        {x, 0, std::string("Renderer : ") + PrintedTypeName(type)},
        {x, 15, "Texture usage stats :"},
        {x + 40, 30, Memory(kb(s.textures.liveBytes - stackBytes))},
        {x + 40, 45, Count(s.textures.liveCount - stackCount)},
        {x, 60, "Texture total stats :"},
        {x + 40, 75,
         Memory(kb(s.textures.liveBytes - stackBytes)) + " (+ " + std::to_string(kb(stackBytes)) + " KB on stack)"},
        {x + 40, 90, Count(s.textures.liveCount - stackCount) + " (+ " + std::to_string(stackCount) + " on stack)"},
    };
    const auto block = [&](int y, const char* used, const char* total, const SResourceStatistics& r) {
        lines.push_back({x, y, used});
        lines.push_back({x + 40, y + 15, Memory(kb(r.liveBytes))});
        lines.push_back({x + 40, y + 30, Count(r.liveCount)});
        lines.push_back({x, y + 45, total});
        lines.push_back({x + 40, y + 60, Memory(kb(r.liveBytes))});
        lines.push_back({x + 40, y + 75, Count(r.liveCount)});
    };
    block(105, "Vertex buffer usage stats :", "Vertex buffer total stats :", s.vertexBuffers);
    block(195, "Index buffer usage stats :", "Index buffer total stats :", s.indexBuffers);
    return lines;
}

void CGfxDebugOverlay::DrawStatistics() {
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!lowLevel) return;
    std::shared_ptr<IRenderTarget> target = lowLevel->GetRenderTarget();
    const int width = target ? target->GetWidth() : 0;
    for (const SStatisticsLine& line :
         FormatStatistics(width, lowLevel->GetBackEndType(), lowLevel->GetFrameStatistics()))
        DrawTextAt(line.text, kOverlayWhite, uint16_t(line.x), uint16_t(line.y), 1.0f);
}

void CGfxDebugOverlay::UpdateOverdrawLegend() {
    if (!IsFlagSet(kDebugFlagDarken)) {
        if (m_OverdrawLegend) m_OverdrawLegend->SetVisible(false);
        return;
    }
    if (!m_OverdrawLegend && (m_OverdrawLegend = m_Renderer.CreateCustom2D())) {
        IGfxCustom2D& legend = *m_OverdrawLegend;
        legend.LoadResources();
        legend.EnableTexture(false);
        legend.Begin(kPrimitiveTriangleList);
        float grey = 1.0f;
        for (int i = 0; i < 15; ++i) {
            const float left = 50.0f * float(i);
            const color shade{grey, grey, grey, 1.0f};
            legend.AddVertex(left, 0.0f), legend.AddVertex(left + 50.0f, 0.0f);
            legend.AddVertex(left, 15.0f), legend.AddVertex(left + 50.0f, 15.0f);
            for (int c = 0; c < 4; ++c) legend.AddColor(shade);
            const auto b = uint16_t(4 * i);
            legend.AddTriangle(b, uint16_t(b + 1), uint16_t(b + 2));
            legend.AddTriangle(uint16_t(b + 1), uint16_t(b + 3), uint16_t(b + 2));
            grey *= 0.87f;
        }
        legend.End();
        legend.SetColor(kOverlayWhite);
        if (const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D())
            mainScene->AddObject(std::static_pointer_cast<IGfxObject>(m_OverdrawLegend));
    }
    if (m_OverdrawLegend) m_OverdrawLegend->SetVisible(true);
}

void CGfxDebugOverlay::ReleaseForReset() {
    const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D();
    for (SText& entry : m_Texts)
        if (mainScene) mainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(entry.text));
    m_Texts.clear();
    m_TextsUsed = 0;
    m_Lines.clear();
    RemoveFromScene(mainScene, m_LineDrawable);
    RemoveFromScene(mainScene, m_OverdrawLegend);
    RemoveFromScene(mainScene, m_Panel);
    m_LineDrawable.reset();
    m_OverdrawLegend.reset();
    m_Panel.reset();
    RemoveFromScene(mainScene, m_FrameChart);
    m_FrameChart.reset();
}

void CGfxDebugOverlay::Release() {
    m_FrameChart.reset();
    m_Texts.clear();
    m_TextsUsed = 0;
    m_Panel.reset();
    m_LineDrawable.reset();
}

}  // namespace zk
