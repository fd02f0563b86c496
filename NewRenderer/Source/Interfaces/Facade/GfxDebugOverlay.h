#pragma once
// The developer overlays in the facade's main scene: debug texts (stacked
// ones on a panel of their own, or placed), debug lines, the frames per
// second chart, the usage statistics and the overdraw legend. The debug
// flags that switch them are process-wide.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxRenderer;
class IGfxCustom2D;
class IGfxImage2D;
class IGfxText2D;
struct SFrameStatistics;

class CGfxDebugOverlay {
public:
    static constexpr int kMaxTexts = 80;
    // Both coordinates so: the text is stacked on the panel.
    static constexpr uint16_t kStackedText = 0xFFFF;

    struct SText {
        uint16_t x = 0;
        uint16_t y = 0;
        std::shared_ptr<IGfxText2D> text;
    };
    struct SLine {
        vec2 from;
        vec2 to;
        color lineColor;
    };
    struct SStatisticsLine {
        int x;
        int y;
        std::string text;
    };

    explicit CGfxDebugOverlay(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    static bool IsFlagSet(uint32_t flags);
    static void EnableFlags(uint32_t flags);
    static void DisableFlags(uint32_t flags);

    bool DrawTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y, float scale);
    void DrawTextCentered(const vec2& position, const std::string& text, const color& textColor, float scale);
    void DrawLine(const vec2& from, const vec2& to, const color& lineColor) {
        m_Lines.push_back({from, to, lineColor});
    }
    void ClearDrawing();

    // Frame parts: the chart before the frame, the layout of texts, panel,
    // lines and statistics and the legend while it is prepared.
    void CreateFrameChart();
    void UpdateFrameChart();
    void Layout();
    void UpdateOverdrawLegend();

    // The statistics lines as drawn (x, y, text).
    static std::vector<SStatisticsLine> FormatStatistics(int width, int type, const SFrameStatistics& statistics);

    // Before a back end goes: out of the main scene and dropped; they are
    // made again on first need (the chart at once by the reload).
    void ReleaseForReset();
    // Finalize: the legend goes with the device parts, the rest after them.
    void ReleaseLegend() { m_OverdrawLegend.reset(); }
    void Release();

    const std::vector<SText>& GetTexts() const { return m_Texts; }
    int GetTextsUsed() const { return m_TextsUsed; }
    const std::vector<SLine>& GetLines() const { return m_Lines; }
    const std::shared_ptr<IGfxImage2D>& GetPanel() const { return m_Panel; }
    const std::shared_ptr<IGfxCustom2D>& GetLineDrawable() const { return m_LineDrawable; }
    const std::shared_ptr<IGfxCustom2D>& GetFrameChart() const { return m_FrameChart; }
    const std::shared_ptr<IGfxCustom2D>& GetOverdrawLegend() const { return m_OverdrawLegend; }

private:
    std::shared_ptr<IGfxText2D> NextText();
    void LayoutStackedTexts();
    void UpdateLineDrawable();
    void DrawStatistics();

    CGfxRenderer& m_Renderer;
    std::vector<SText> m_Texts;
    int m_TextsUsed = 0;
    std::shared_ptr<IGfxImage2D> m_Panel;
    std::vector<SLine> m_Lines;
    std::shared_ptr<IGfxCustom2D> m_LineDrawable;
    std::shared_ptr<IGfxCustom2D> m_FrameChart;
    std::shared_ptr<IGfxCustom2D> m_OverdrawLegend;
};

}  // namespace zk
