// The scroll bar's nine images: their creation, textures and blend modes,
// which of them show, the layout along the bar's axis and the drawing order.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <vector>

namespace zk {

namespace {

// The field that names each image's texture, in image order.
const char* const kScrollBarImageFields[CScrollBar::kImageCount] = {
    "Background Source",        "Bar Source",    "Top Arrow Source",   "Bottom Arrow Source", "Top Arrow Over Source",
    "Bottom Arrow Over Source", "Slider Source", "Slider Over Source", "Foreground Source"};

// The images from bottom to top, with the slider below or above the
// foreground.
constexpr CScrollBar::EImage kScrollBarDrawOrder[2][CScrollBar::kImageCount] = {
    {CScrollBar::kBackgroundImage, CScrollBar::kBarImage, CScrollBar::kTopArrowImage, CScrollBar::kTopArrowOverImage,
     CScrollBar::kBottomArrowImage, CScrollBar::kBottomArrowOverImage, CScrollBar::kSliderImage,
     CScrollBar::kSliderOverImage, CScrollBar::kForegroundImage},
    {CScrollBar::kBackgroundImage, CScrollBar::kBarImage, CScrollBar::kTopArrowImage, CScrollBar::kTopArrowOverImage,
     CScrollBar::kBottomArrowImage, CScrollBar::kBottomArrowOverImage, CScrollBar::kForegroundImage,
     CScrollBar::kSliderImage, CScrollBar::kSliderOverImage},
};

bool IsScrollBarHoverImage(size_t index) {
    return index == CScrollBar::kTopArrowOverImage || index == CScrollBar::kBottomArrowOverImage ||
           index == CScrollBar::kSliderOverImage;
}

// A translation along the bar's axis.
matrix4 ScrollBarAlongAxis(bool horizontal, float offset) {
    return horizontal ? Matrix4::MakeTranslation(offset, 0.0f, 0.0f) : Matrix4::MakeTranslation(0.0f, offset, 0.0f);
}

}  // namespace

const std::string& CScrollBar::SourceOf(EImage which) const {
    switch (which) {
        case kBackgroundImage:
            return m_BackgroundSource;
        case kBarImage:
            return m_BarSource;
        case kTopArrowImage:
            return m_TopArrowSource;
        case kBottomArrowImage:
            return m_BottomArrowSource;
        case kTopArrowOverImage:
            return m_TopArrowOverSource;
        case kBottomArrowOverImage:
            return m_BottomArrowOverSource;
        case kSliderImage:
            return m_SliderSource;
        case kSliderOverImage:
            return m_SliderOverSource;
        default:
            return m_ForegroundSource;
    }
}

void CScrollBar::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    for (size_t i = 0; i < kImageCount; ++i) {
        if (!m_Images[i]) m_Images[i] = AddImage2D();
        if (!m_Images[i]) continue;  // no renderer
        m_Images[i]->SetTextureName(SourceOf(static_cast<EImage>(i)));
        m_Images[i]->SetAlphaMode(IsScrollBarHoverImage(i) ? static_cast<int>(m_ArrowOverAlphaBlendMode) : 1);
    }
    ArrangeDrawOrder();
}

void CScrollBar::ApplyImages() {
    for (size_t i = 0; i < kImageCount; ++i) {
        if (!m_Images[i]) continue;
        m_Images[i]->SetTextureName(SourceOf(static_cast<EImage>(i)));
        if (IsScrollBarHoverImage(i)) m_Images[i]->SetAlphaMode(static_cast<int>(m_ArrowOverAlphaBlendMode));
    }
    ApplyVisibility();
}

bool CScrollBar::OnImageSourceChanged(const std::string& name) {
    for (size_t i = 0; i < kImageCount; ++i) {
        if (name != kScrollBarImageFields[i]) continue;
        if (m_Images[i]) m_Images[i]->SetTextureName(SourceOf(static_cast<EImage>(i)));
        if (i == kForegroundImage || i == kBarImage) ApplyVisibility();
        return true;
    }
    return false;
}

void CScrollBar::ApplyVisibility() {
    const bool visible = IsVisible();
    const bool shown[kImageCount] = {
        visible && !m_BackgroundSource.empty(),
        visible && !m_BarSource.empty(),
        visible,
        visible,
        visible && m_OverTopArrow && !m_TopArrowOverSource.empty(),
        visible && m_OverBottomArrow && !m_BottomArrowOverSource.empty(),
        visible,
        visible && m_SliderSelected && !m_SliderOverSource.empty(),
        visible && !m_ForegroundSource.empty(),
    };
    for (size_t i = 0; i < kImageCount; ++i)
        if (m_Images[i]) m_Images[i]->SetVisible(shown[i]);
}

void CScrollBar::UpdateLayout() {
    if (!m_LayoutDirty) return;
    for (size_t i = 0; i < kImageCount; ++i) {
        // The slider's hover image is the only one the layout can do without.
        if (!m_Images[i] && i != kSliderOverImage) {
            m_LayoutDirty = false;
            return;
        }
    }
    LayoutImages();
    m_LayoutDirty = false;
}

void CScrollBar::LayoutImages() {
    const bool horizontal = m_HorizontalScrollbar;
    const float length = GetAxisLength();
    const float cross = horizontal ? GetHeight() : GetWidth();
    const float f = GetFraction();
    const float travel = GetTravel();
    const float sliderAt = m_TopArrowHeight + f * travel;
    auto size = [&](EImage which, float along) {
        if (!m_Images[which]) return;
        if (horizontal)
            m_Images[which]->SetSize(along, cross);
        else
            m_Images[which]->SetSize(cross, along);
    };
    size(kTopArrowImage, m_TopArrowHeight);
    size(kTopArrowOverImage, m_TopArrowHeight);
    size(kBottomArrowImage, m_BottomArrowHeight);
    size(kBottomArrowOverImage, m_BottomArrowHeight);
    size(kSliderImage, m_SliderHeight);
    size(kSliderOverImage, m_SliderHeight);
    size(kBackgroundImage, length);
    size(kForegroundImage, length);
    size(kBarImage, m_SliderHeight * 0.5f + f * travel);

    // Without wrapping the texture is cut off at the fill level rather than
    // squeezed into it.
    const float far = m_WrapBarUV ? 1.0f : f;
    if (horizontal)
        m_Images[kBarImage]->SetUVRect(0.0f, 0.0f, far, 1.0f);
    else
        m_Images[kBarImage]->SetUVRect(0.0f, 0.0f, 1.0f, far);

    const matrix4 slider = ScrollBarAlongAxis(horizontal, sliderAt);
    m_Images[kSliderImage]->SetTransform(slider);
    if (m_Images[kSliderOverImage]) m_Images[kSliderOverImage]->SetTransform(slider);
    m_Images[kBarImage]->SetTransform(ScrollBarAlongAxis(horizontal, m_TopArrowHeight));
    // Flipped, the second arrow is mirrored along the axis and covers the
    // same span upside down.
    const matrix4 second = m_FlipBottomArrow ? (horizontal ? Matrix4::MakeScale(-1.0f, 1.0f, 1.0f)
                                                           : Matrix4::MakeScale(1.0f, -1.0f, 1.0f)) *
                                                   ScrollBarAlongAxis(horizontal, length)
                                             : ScrollBarAlongAxis(horizontal, length - m_BottomArrowHeight);
    m_Images[kBottomArrowImage]->SetTransform(second);
    m_Images[kBottomArrowOverImage]->SetTransform(second);
    for (EImage still : {kTopArrowImage, kTopArrowOverImage, kBackgroundImage, kForegroundImage})
        m_Images[still]->SetTransform(Matrix4::Identity());
}

void CScrollBar::ArrangeDrawOrder() {
    const EImage* order = kScrollBarDrawOrder[m_SliderOverForeground ? 1 : 0];
    std::vector<std::shared_ptr<IGfxObject2D>> others;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (std::find(m_Images.begin(), m_Images.end(), gfx) == m_Images.end()) others.push_back(gfx);
    std::vector<std::shared_ptr<IGfxObject2D>> arranged;
    arranged.reserve(m_Gfx.size());
    for (size_t i = 0; i < kImageCount; ++i)
        if (m_Images[order[i]]) arranged.push_back(m_Images[order[i]]);
    // Drawables a derived class adds stay above the bar's own images.
    arranged.insert(arranged.end(), others.begin(), others.end());
    if (arranged.size() == m_Gfx.size()) m_Gfx = std::move(arranged);
}

void CScrollBar::RefreshGfx(bool force) {
    CWidget::RefreshGfx(force);
    ArrangeDrawOrder();
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    const EImage* order = kScrollBarDrawOrder[m_SliderOverForeground ? 1 : 0];
    if (m_Images[kBackgroundImage]) m_Images[kBackgroundImage]->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
    for (size_t i = 1; i < kImageCount; ++i)
        if (m_Images[order[i]]) m_Images[order[i]]->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CScrollBar::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    const color& tint = GetColorAbsolute();
    for (const std::shared_ptr<IGfxImage2D>& image : m_Images)
        if (image) image->SetColor(tint);
}

}  // namespace zk
