#pragma once
// CProgressBar: the progress value shown as a bar image between a background
// and a foreground image, growing to the right (horizontal mode) or
// downwards, inset by four margins. The bar's texture is cropped to the
// value, or squeezed whole into the bar with "Wrap Bar UV". The layout runs
// lazily in Update after a change.

#include "Core/Source/Widgets/BaseProgressBar.h"

#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CProgressBar : public CBaseProgressBar {
    ZK_RTTI_CLASS(CProgressBar)
public:
    // The size of a newly created bar.
    static constexpr float kNewWidth = 212.0f;
    static constexpr float kNewHeight = 33.0f;

    CProgressBar() noexcept;
    ~CProgressBar() override;

    void RefreshProgress() override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void Update(float timeStep) override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void OnVisibilityChange() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Each image shows when it has a texture and the bar is visible.
    void RefreshVisibility();
    // Sizes, texture rectangle and place of the three images.
    void LayoutBar();

    bool IsLayoutPending() const { return m_LayoutPending; }
    bool IsHorizontal() const { return m_HorizontalMode; }
    bool IsWrapBarUV() const { return m_WrapBarUV; }
    float GetTopMargin() const { return m_TopMargin; }
    float GetBottomMargin() const { return m_BottomMargin; }
    float GetLeftMargin() const { return m_LeftMargin; }
    float GetRightMargin() const { return m_RightMargin; }
    const std::string& GetBackgroundSource() const { return m_BackgroundSource; }
    const std::string& GetBarSource() const { return m_BarSource; }
    const std::string& GetForegroundSource() const { return m_ForegroundSource; }
    const std::shared_ptr<IGfxImage2D>& GetBackgroundImage() const { return m_BackgroundImage; }
    const std::shared_ptr<IGfxImage2D>& GetBarImage() const { return m_BarImage; }
    const std::shared_ptr<IGfxImage2D>& GetForegroundImage() const { return m_ForegroundImage; }

private:
    // The three textures again (creation and loading).
    void ApplyTextures();
    // Puts the bar between the background and the foreground in the
    // drawable list.
    void ArrangeDrawOrder();
    // A changed texture field re-textures its image; false for other fields.
    bool OnSourceChanged(const std::shared_ptr<CClassField>& field);

    float m_TopMargin = 2.0f;                                    // "Top Margin"
    float m_BottomMargin = 2.0f;                                 // "Bottom Margin"
    float m_LeftMargin = 3.0f;                                   // "Left Margin"
    float m_RightMargin = 3.0f;                                  // "Right Margin"
    std::string m_BackgroundSource = "progress_background.png";  // "Background Source"
    std::string m_BarSource = "progress_bar.png";                // "Bar Source"
    std::string m_ForegroundSource = "progress_foreground.png";  // "Foreground Source"
    bool m_HorizontalMode = true;                                // "Horizontal Mode"
    bool m_WrapBarUV = false;                                    // "Wrap Bar UV"
    bool m_LayoutPending = true;
    std::shared_ptr<IGfxImage2D> m_BackgroundImage;
    std::shared_ptr<IGfxImage2D> m_ForegroundImage;
    std::shared_ptr<IGfxImage2D> m_BarImage;
};

}  // namespace zk
