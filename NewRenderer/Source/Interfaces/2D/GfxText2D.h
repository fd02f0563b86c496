#pragma once
// CGfxText2D: the text drawable. Lays one line out from the font's glyphs
// into pooled vertex and index ranges, grouped in one batch per atlas page,
// and draws it tinted by its colour and colour runs, with the font's shadow.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxFont;

class CGfxText2D : public CGfxObject2D, public virtual IGfxText2D {
public:
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
    static constexpr int kVertexType = 21;
    static constexpr int kQuadStep = 20;

    struct SBatch {
        int16_t page;
        int16_t firstIndex;
        int16_t triangleCount;
    };

    CGfxText2D() = default;
    ~CGfxText2D() override;

    const std::string& GetText() const override { return m_Text; }
    bool SetText(const std::string& text) override;
    const std::string& GetFontName() const override { return m_FontName; }
    bool SetFontName(const std::string& name) override;
    void SetColorRuns(const std::shared_ptr<SColorRunList>& runs) override;
    std::shared_ptr<SColorRunList> GetColorRuns() const override { return m_ColorRuns; }
    float GetTextWidth() override;
    float GetTextHeight() override;
    bool SetPixelSnapping(bool snapping) override;
    bool GetPixelSnapping() const override { return m_PixelSnapping; }
    bool SetHorizontalAlignment(int alignment) override;
    bool SetVerticalAlignment(int alignment) override;
    int GetHorizontalAlignment() const override { return m_HorizontalAlignment; }
    int GetVerticalAlignment() const override { return m_VerticalAlignment; }
    std::shared_ptr<IGfxFont> GetFont() override;
    float GetFontAscent() override;
    float GetFontDescent() override;
    float GetFontHeight() override;
    float GetLineHeight() override;
    float GetMeasuredTop() override;
    float GetMeasuredBottom() override;
    float GetMeasuredHeight() override;

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;
    bool SetColor(const color& tint) override;
    bool SetClipped(bool clipped) override;
    void InvalidateGeometry() override;

    bool UpdateVBIB();
    // The final transformation, scaled to the generation size and snapped.
    matrix4 GetTextTransform(IRenderer* renderer);
    // Quads the ranges are sized for (rounded up to 20).
    int GetQuadBudget() const;

    // Read by tests and the debug overlay.
    const std::vector<SBatch>& GetBatches() const { return m_Batches; }
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_Indices; }
    const std::shared_ptr<CGfxFont>& GetCapturedFont() const { return m_Font; }

    // The rounding of snapped translations: to the nearest integer, but a
    // fraction strictly between 0.4 and 0.6 is cut off.
    static float SnapRound(float value);

private:
    void Measure();
    CGfxFont* FontForMetrics();

    std::string m_Text;
    std::string m_FontName = "Default";
    std::shared_ptr<SColorRunList> m_ColorRuns;
    float m_MeasuredWidth = 0.0f;
    float m_MeasuredTop = 0.0f;
    float m_MeasuredBottom = 0.0f;
    bool m_LayoutDirty = false;
    bool m_PixelSnapping = true;
    int m_HorizontalAlignment = 0;
    int m_VerticalAlignment = 0;
    std::vector<SBatch> m_Batches;
    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
    std::shared_ptr<CGfxFont> m_Font;
    int32_t m_FontVersion = 0;
    // A font looked up without capturing (metrics before loading).
    std::shared_ptr<CGfxFont> m_UncapturedFont;
};

}  // namespace zk
