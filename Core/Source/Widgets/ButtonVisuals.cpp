// The button's state images and caption: which image shows, how the images
// follow the fields, and where the caption sits.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk {

namespace {

color MultiplyButtonColor(const color& a, const color& b) { return color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The caption's share of the free space for an alignment value; any other
// value (vertical 0 included, unlike a label's) centres.
float CaptionShareX(int32_t align) {
    return align == EHorizontalAlign::Left ? 0.0f : align == EHorizontalAlign::Right ? 1.0f : 0.5f;
}
float CaptionShareY(int32_t align) {
    return align == EVerticalAlign::Top ? 0.0f : align == EVerticalAlign::Bottom ? 1.0f : 0.5f;
}

// Half up, then toward zero: -2.7 gives -2, 2.5 gives 3.
float RoundCaptionCoordinate(float value) { return std::trunc(value + 0.5f); }

// Drawables are drawn in list order (the pre-render walk numbers them every
// frame): the caption, made at Initialize, goes after images made later.
void MoveToEnd(std::vector<std::shared_ptr<IGfxObject2D>>& list, const std::shared_ptr<IGfxObject2D>& gfx) {
    auto it = std::find(list.begin(), list.end(), gfx);
    if (it != list.end()) std::rotate(it, it + 1, list.end());
}

}  // namespace

color CButton::CaptionColor() { return MultiplyButtonColor(GetColorAbsolute(), m_TextColor); }

color CButton::ImageTint() { return MultiplyButtonColor(GetColorAbsolute(), m_ImageColor); }

std::string CButton::TranslateCaption() const {
    IMorl* root = GetCore();
    std::shared_ptr<ILocaleSystem> locale = root ? root->GetLocaleSystem() : GetLocaleSystem();
    return locale ? locale->Translate(m_Caption) : m_Caption;
}

void CButton::RefreshStateImage() {
    std::shared_ptr<IGfxImage2D> up = m_UpImage;
    std::shared_ptr<IGfxImage2D> over = m_OverImage;
    std::shared_ptr<IGfxImage2D> down = m_DownImage;
    if (m_TextureNameDown == kPlaceholderDownTexture) down.reset();
    if (!over) over = up;
    if (!down) down = over;

    std::shared_ptr<IGfxImage2D> chosen;
    if (m_PressCountdown != 0)
        chosen = down;
    else if (IsPressedFlag())
        chosen = m_PointerOver ? down : up;
    else
        chosen = m_PointerOver ? over : up;
    ShowStateImage(chosen, false);
    if (m_CaptionText) m_CaptionText->SetVisible(IsVisible());
}

void CButton::ShowStateImage(const std::shared_ptr<IGfxImage2D>& image, bool hideAll) {
    std::shared_ptr<IGfxImage2D> shown = image;
    if (!shown && !hideAll) shown = m_UpImage ? m_UpImage : m_OverImage ? m_OverImage : m_DownImage;
    if (shown) shown->SetVisible(IsVisible());
    for (const std::shared_ptr<IGfxImage2D>* other : {&m_UpImage, &m_DownImage, &m_OverImage})
        if (*other && *other != shown) (*other)->SetVisible(false);
}

void CButton::LayoutCaption() {
    if (!m_CaptionText) return;
    const float freeX = GetWidth() - m_CaptionText->GetTextWidth();
    const float freeY = GetHeight() - m_CaptionText->GetTextHeight();
    const float x = RoundCaptionCoordinate(CaptionShareX(m_HorizontalAlign) * freeX + m_CaptionOffset.x);
    const float y = RoundCaptionCoordinate(CaptionShareY(m_VerticalAlign) * freeY + m_CaptionOffset.y);
    m_CaptionText->SetTransform(Matrix4::MakeTranslation(x, y, 0.0f));
    m_LayoutPending = false;
}

void CButton::RebuildVisuals() {
    UpdateImage(m_UpImage, m_TextureNameUp);
    UpdateImage(m_DownImage, m_TextureNameDown);
    UpdateImage(m_OverImage, m_TextureNameOver);
    if (m_CaptionText) {
        m_CaptionText->SetFontName(m_FontName);
        m_CaptionText->SetColor(CaptionColor());
        m_CaptionText->SetOrder(static_cast<uint32_t>(GetRenderOrder() + 1));
        m_CaptionText->SetText(TranslateCaption());
    }
    RefreshStateImage();
}

void CButton::UpdateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName) {
    if (!UpdateStateImage(image, textureName, m_AlphaBlendMode, ImageTint())) return;
    if (m_CaptionText) MoveToEnd(m_Gfx.Edit(), m_CaptionText);
    RefreshStateImage();
}

void CButton::ApplyImageSizes() {
    for (const std::shared_ptr<IGfxImage2D>* image : {&m_DownImage, &m_UpImage, &m_OverImage})
        if (*image) (*image)->SetSize(GetWidth(), GetHeight());
}

void CButton::ApplyImageColors() {
    const color tint = ImageTint();
    for (const std::shared_ptr<IGfxImage2D>* image : {&m_UpImage, &m_DownImage, &m_OverImage})
        if (*image) (*image)->SetColor(tint);
}

void CButton::ApplyBlendMode() {
    for (const std::shared_ptr<IGfxImage2D>* image : {&m_UpImage, &m_DownImage, &m_OverImage})
        if (*image) (*image)->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
}

void CButton::RefreshGfx(bool force) {
    CWidget::RefreshGfx(force);
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (m_CaptionText && renderer) m_CaptionText->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CButton::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    ApplyImageColors();
    if (m_CaptionText) m_CaptionText->SetColor(CaptionColor());
}

}  // namespace zk
