#pragma once
// CShapedGlow: a soft glow and a thin frame along a shape's outline, to make
// a place of the scene stand out. The frame is a band of fixed width along
// the outline; the glow is a stack of rings growing inward from a smoothed,
// widened copy of it, its texture read from the outer ring (0) to the inner
// ones (1). The geometry is rebuilt in the next update in which the object
// is visible after the outline or a setting changed, never per frame.

#include "Core/Source/Widgets/Shape.h"

#include <memory>
#include <string>

namespace zk {

class IGfxCustom2D;

class CShapedGlow : public CShape {
    ZK_RTTI_CLASS(CShapedGlow)

public:
    CShapedGlow() noexcept;

    void RebuildGlow();

    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void Hide() override;
    void UpdateGfxColor() override;
    // The sampling spacing of curved edges: "Shape curves density".
    float GetShapeWidth() override { return m_ShapeCurvesDensity; }
    void OnShapeChanged() override { m_Dirty = true; }

    bool IsDirty() const { return m_Dirty; }
    bool IsWireframe() const { return m_Wireframe; }
    const std::shared_ptr<IGfxCustom2D>& GetFrameGfx() const { return m_FrameGfx; }
    const std::shared_ptr<IGfxCustom2D>& GetGlowGfx() const { return m_GlowGfx; }
    // The rings the last rebuild made.
    int GetGlowRingCount() const { return m_RingCount; }

    // The most ring passes a glow makes, for settings that never reach the
    // texture's end.
    static constexpr int kMaxGlowPasses = 64;

    std::string m_FrameTexture = "gradient2.png";  // "Frame texture"
    std::string m_GlowTexture = "gradient1.png";   // "Glow texture"
    uint32_t m_AlphaBlendMode = 2;                 // "Alpha Blend Mode"
    int32_t m_GlowSmoothComplexity = 4;            // "Glow smooth complexity"
    float m_GlowSmoothRadius = 50.0f;              // "Glow smooth radius"
    int32_t m_GlowOuterOffset = 30;                // "Glow outer offset"
    int32_t m_GlowOffsetStep = -8;                 // "Glow offset step"
    float m_GlowUVStep = 0.2f;                     // "Glow UV step"
    int32_t m_FrameOuterOffset = 4;                // "Frame outer offset"
    int32_t m_FrameInnerOffset = -7;               // "Frame inner offset": kept, not read
    float m_ShapeCurvesDensity = 20.0f;            // "Shape curves density"

private:
    bool PrepareDrawable(std::shared_ptr<IGfxCustom2D>& gfx, const std::string& texture);
    void BuildFrame();
    void BuildGlow(const std::vector<vec2>& outline);

    bool m_Dirty = true;
    bool m_Wireframe = false;
    int m_RingCount = 0;
    std::shared_ptr<IGfxCustom2D> m_FrameGfx;
    std::shared_ptr<IGfxCustom2D> m_GlowGfx;
};

}  // namespace zk
