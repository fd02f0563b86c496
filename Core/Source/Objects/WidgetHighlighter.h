#pragma once
// CWidgetHighlighter: makes a widget glow and pulse on its behalf. It adds up
// to three images to the widget (a copy of its texture, an additive glow and
// an enlarged, tinted additive outline), pulses their alpha, wobbles the
// widget's rotation and grows its scale up to a maximum that depends on the
// widget's size on screen; shrinking takes it back. The widget owns it and
// steps it from its update; the highlighter holds the widget weakly, does
// nothing once it is gone, and undoes what it added when it is deleted.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CWidget;
class IGfxImage2D;

// How a highlight looks; the defaults are those of a widget's own highlight.
struct SHighlighterSettings {
    float BaseAlpha = 0.9f;
    bool Transform = true;  // animate the widget's scale and rotation
    bool Pulse = true;
    color OutlineColor{0.75f, 0.66f, 0.008f, 1.0f};
    float WobbleAmplitude = 0.01f;  // radians
    float RampTime = 0.2f;          // seconds to grow to the maximum scale
    float ScaleLimit = 1.4f;        // the maximum scale of small widgets
};

class CWidgetHighlighter {
public:
    CWidgetHighlighter(const std::shared_ptr<CWidget>& widget, const SHighlighterSettings& settings);
    ~CWidgetHighlighter();
    CWidgetHighlighter(const CWidgetHighlighter&) = delete;
    CWidgetHighlighter& operator=(const CWidgetHighlighter&) = delete;

    // One animation step.
    void Update(float dt);
    void StartGrowing();
    void StartShrinking();
    // The time the shrink back to scale 1 still takes.
    float GetRemainingTime() const;
    // Whether the widget still shows the texture the glow was made from.
    bool MatchesWidgetTexture() const;
    // The widget's "Texture Name" (empty when gone or without one) and its
    // "Alpha Blend Mode" (1 when it has none).
    std::string GetWidgetTextureName() const;
    int32_t GetWidgetAlphaBlendMode() const;

    // Child widgets highlighted together with this one.
    std::vector<std::weak_ptr<CWidget>>& GetHighlightedChildren() { return m_HighlightedChildren; }

    const SHighlighterSettings& GetSettings() const { return m_Settings; }
    float GetScale() const { return m_Scale; }
    float GetMaxScale() const { return m_MaxScale; }
    float GetPulsePhase() const { return m_PulsePhase; }
    // The pulse factor of the last step (the base alpha before the first).
    float GetPulseAlpha() const { return m_PulseAlpha; }
    bool IsGrowing() const { return m_Growing; }
    bool IsShrinking() const { return m_Shrinking; }
    const std::shared_ptr<IGfxImage2D>& GetCopyImage() const { return m_CopyImage; }
    const std::shared_ptr<IGfxImage2D>& GetGlowImage() const { return m_GlowImage; }
    const std::shared_ptr<IGfxImage2D>& GetOutlineImage() const { return m_OutlineImage; }

private:
    // The widget's size on screen, in the parent scene's view units; sets
    // the maximum scale from it. 0 without a parent scene.
    float MeasureScreenSize(CWidget& widget);
    void MakeImages(CWidget& widget, float screenSize);
    std::shared_ptr<IGfxImage2D> AddImage(CWidget& widget, int32_t alphaMode, const color& tint);
    void StepScale(float dt);

    std::weak_ptr<CWidget> m_Widget;
    std::vector<std::weak_ptr<CWidget>> m_HighlightedChildren;
    std::string m_TextureName;
    std::shared_ptr<IGfxImage2D> m_CopyImage;
    std::shared_ptr<IGfxImage2D> m_GlowImage;
    std::shared_ptr<IGfxImage2D> m_OutlineImage;
    float m_PulsePhase = 0.0f;
    float m_Scale = 1.0f;
    float m_WobbleAngle = 0.0f;
    float m_MaxScale = 1.2f;
    SHighlighterSettings m_Settings;
    bool m_Growing = false;
    bool m_Shrinking = false;
    vec2 m_SavedScale{1.0f, 1.0f};
    float m_SavedRotation = 0.0f;
    float m_PulseAlpha = 0.0f;
};

}  // namespace zk
