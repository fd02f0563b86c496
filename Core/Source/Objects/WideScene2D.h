#pragma once
// CWideScene2D: a 2D scene designed at the project's native resolution. In
// the running game its region is the design rectangle cropped to the
// window's aspect (never narrower than 4:3, never wider than the native
// aspect), so a wide window shows all of it and a 4:3 one its middle. It can
// show a full-scene background image chosen from two texture files, and its
// pinch zoom is elastic: past the zoom limits it resists, and it springs back
// when released.

#include "Core/Source/Objects/BaseScene2D.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CWideScene2D : public CBaseScene2D {
    ZK_RTTI_CLASS(CWideScene2D)

public:
    CWideScene2D() noexcept;
    ~CWideScene2D() override;

    // --- Overridden operations ---
    void LoadResources() override;
    void UnloadResources() override;
    void PreRender() override;
    void EnterLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool OnPinchStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    void OnPinchUpdate(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    void OnPinchEnd(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    // The design record in an editor hierarchy, else the adjusted record.
    const SZoomingRect& GetDefaultZoomingRect() override;

    // --- Added operation ---
    // The design rectangle becomes (0, 0) to the design resolution, or to
    // "Scene Size" when that is not (0, 0).
    virtual void ResetDesignRect();

    // "OnWindowChanged": the adjusted record is recomputed, the view matrix
    // refreshed, the external zooming rectangle recomputes its record and
    // the view unzooms at once.
    void OnWindowChanged(const vec2i& size);

    // The background: "Current Background" set through its property (so the
    // change is clamped to 0..1 and shown); SwapBackground shows the other.
    void SetCurrentBackground(int32_t index);
    void SwapBackground();
    int32_t GetCurrentBackground() const { return m_CurrentBackground; }
    const std::string& GetBackgroundTexture() const { return m_BackgroundTexture; }
    const std::string& GetAlternativeBackground() const { return m_AlternativeBackground; }
    std::shared_ptr<IGfxImage2D> GetBackgroundImage() const { return m_BackgroundImage; }

    const SZoomingRect& GetDesignZoomingRect() const { return m_DesignZoom; }
    const SZoomingRect& GetAdjustedZoomingRect() const { return m_AdjustedZoom; }
    // The design record cropped to the window's aspect: run on load, entry,
    // creation, window changes and when "Max zoom" changes.
    void RecomputeAdjustedRect();
    // FitViewRect as the elastic pinch uses it: the aspect always kept and
    // the zoom limit beyond the maximum by its distance from the minimum.
    void FitViewRectElastic(SViewRect& rect, const vec2& anchor);

    // The editor's enabled state of "Max zoom factor", refreshed while the
    // hierarchy is an editor hierarchy ("Max zoom" is always enabled).
    bool IsMaxZoomFactorPropertyEnabled() const { return m_MaxZoomFactorPropertyEnabled; }
    bool IsEditorFlagSet() const { return m_EditorFlag; }

private:
    void RefreshBackground();
    void ReleaseBackground();
    void RefreshEditorPropertyStates();
    // The pinch's zoom limits (minimum, maximum) of the elastic pinch.
    void GetElasticLimits(float& minimum, float& maximum);

    // Registered fields.
    std::string m_BackgroundTexture;      // "Background Texture"
    std::string m_AlternativeBackground;  // "Alternative Background"
    int32_t m_CurrentBackground = 0;      // "Current Background"

    SZoomingRect m_DesignZoom;
    // The editor's "Zooming options" reach the design record through this.
    SZoomingRect* m_DesignZoomFields;
    SZoomingRect m_AdjustedZoom;
    float m_PinchBaseZoom = 1.0f;
    vec2 m_PinchStartCentre{0.0f, 0.0f};
    bool m_EditorFlag = true;
    std::shared_ptr<IGfxImage2D> m_BackgroundImage;
    bool m_MaxZoomFactorPropertyEnabled = false;
};

}  // namespace zk
