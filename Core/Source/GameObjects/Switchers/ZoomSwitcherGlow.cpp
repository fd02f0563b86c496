// CZoomSwitcher's hover: the cursor of the switcher's layer and the glow, an
// additive copy of its picture that fades in at the highlight settings'
// "ZoomSwitcher" rate while the pointer is over it and out again after.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

void CZoomSwitcher::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    if (IsActive())
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorType(kCursorLayer, GetCursorType());
    // The glow is made once, for a switcher with a picture of its own.
    if (std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings())
        m_Glow.Show(*this, GetTextureName(), settings->m_ZoomSwitcher);
}

void CZoomSwitcher::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kCursorLayer, std::string());
    m_Glow.Hide();
}

void CZoomSwitcher::UpdateGlow(float timeStep) {
    if (std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings())
        m_Glow.Step(settings->m_ZoomSwitcher, timeStep, GetColorAbsolute());
}

void CZoomSwitcher::UpdateGfxColor() {
    CGameObject::UpdateGfxColor();
    if (std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings())
        m_Glow.Tint(settings->m_ZoomSwitcher, GetColorAbsolute());
}

void CZoomSwitcher::RefreshGfx(bool force) {
    CGameObject::RefreshGfx(force);
    // The glow draws over the switcher's own picture.
    if (!m_Glow.image) return;
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer())
        m_Glow.image->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CZoomSwitcher::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGameObject::OnPropertyChange(field);
    if (!field || !field->GetGroup().empty()) return;
    const std::string& name = field->GetName();
    if (name == "Width" || name == "Height") m_Glow.Resize(GetWidth(), GetHeight());
}

}  // namespace zk
