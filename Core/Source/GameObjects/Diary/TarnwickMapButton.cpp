// CTarnwickMapButton: the declaration, the hover fade and scale, the images'
// visibility, colours and order, and the gamepad selection.

#include "Core/Source/GameObjects/Diary/TarnwickMapButton.h"

#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CTarnwickMapButton, CButton, 0)

bool CTarnwickMapButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTarnwickMapButton;
    FieldTable<C> fields(type);
    fields.Field("Fade time", &C::m_FadeTime);
    fields.Field("Scale (over)", &C::m_OverScale);
    return true;
}

CTarnwickMapButton::~CTarnwickMapButton() = default;

void CTarnwickMapButton::Update(float timeStep) {
    CButton::Update(timeStep);
    const float target = m_PointerOver ? 1.0f : 0.0f;
    if (m_FadeTime > 0.0f) {
        const float step = timeStep / m_FadeTime;
        m_HoverProgress = std::clamp(m_HoverProgress + (m_PointerOver ? step : -step), 0.0f, 1.0f);
    } else {
        // No fade to divide by: the hover state shows at once.
        m_HoverProgress = target;
    }
    ApplyOverAlpha();
    const float scale = (m_OverScale - 1.0f) * m_HoverProgress + 1.0f;
    SetScale(vec2{scale, scale});
}

void CTarnwickMapButton::ApplyOverAlpha() {
    if (!m_OverImage) return;
    const color* own = m_OverImage->GetColor();
    color tint = own ? *own : color{1.0f, 1.0f, 1.0f, 1.0f};
    tint.a = GetColorAbsolute().a * m_HoverProgress;
    m_OverImage->SetColor(tint);
}

void CTarnwickMapButton::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CButton::OnPropertyChange(field);
    ApplyOverAlpha();
}

void CTarnwickMapButton::RefreshGfx(bool force) {
    CButton::RefreshGfx(force);
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    if (m_OverImage) m_OverImage->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
    if (m_UpImage) m_UpImage->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CTarnwickMapButton::UpdateGfxColor() {
    CButton::UpdateGfxColor();
    const color& absolute = GetColorAbsolute();
    if (m_DownImage) m_DownImage->SetColor(absolute);
    if (m_UpImage) {
        const color& factors = GetImageColor();
        m_UpImage->SetColor(
            color{absolute.r * factors.r, absolute.g * factors.g, absolute.b * factors.b, absolute.a * factors.a});
    }
    ApplyOverAlpha();
}

void CTarnwickMapButton::RefreshStateImage() {
    const bool visible = IsVisible();
    if (m_UpImage) m_UpImage->SetVisible(visible);
    for (const std::shared_ptr<IGfxImage2D>* image : {&m_DownImage, &m_OverImage})
        if (*image && *image != m_UpImage && (*image)->IsVisible()) (*image)->SetVisible(visible);
    if (m_CaptionText) m_CaptionText->SetVisible(visible);
}

void CTarnwickMapButton::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kGamepadSelect);
    actions.push_back(kGamepadDeselect);
}

void CTarnwickMapButton::SetHovered(bool hovered) {
    m_PointerOver = hovered;
    m_LayoutPending = true;
    RefreshStateImage();
}

bool CTarnwickMapButton::OnGamepadAction(int32_t action) {
    switch (action) {
        case kGamepadSelect:
            SetHovered(true);
            return true;
        case kGamepadDeselect:
            SetHovered(false);
            return true;
        default:
            return false;
    }
}

}  // namespace zk
