// CZoomingRectangle: its one field, and the region it derives from its
// geometry whenever that changes.

#include "Core/Source/Objects/ZoomingRectangle.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomingRectangle, CHierarchyObject2D, 0)

bool CZoomingRectangle::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomingRectangle;
    FieldTable<C> fields(type);
    fields.IndirectField<bool>("Zooming options", "Allow deformation", &C::m_ZoomLink,
                               offsetof(SZoomingRect, AllowDeformation));
    return true;
}

void CZoomingRectangle::SetDeformationAllowed(bool allowed) {
    m_Zoom.AllowDeformation = allowed;
    UpdateRect();
}

void CZoomingRectangle::UpdateRect() {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    vec2 position = GetPositionAbsolute();
    const float width = GetWidth();
    const float height = GetHeight();
    if (scene) position = scene->ScreenToScene(position);
    SViewRect rect{position.x, position.y, position.x + width, position.y + height};
    if (width <= 0.0f || height <= 0.0f) {
        ZK_LOG_WARNING(0, "Zooming rectangle %s has no area (%g x %g)", GetPath().c_str(), width, height);
        m_Zoom.SetRect(rect);
        return;
    }
    if (!m_Zoom.AllowDeformation && scene) {
        const SViewRect defaults = scene->GetDefaultZoomingRect().GetRect();
        if (defaults.Height() > 0.0f && defaults.Width() > 0.0f) {
            const float aspect = defaults.Width() / defaults.Height();
            if (aspect > width / height) {
                const float newHeight = width / aspect;
                rect.Top += (height - newHeight) / 2.0f;
                rect.Bottom = rect.Top + newHeight;
            } else if (aspect < width / height) {
                const float newWidth = height * aspect;
                rect.Left += (width - newWidth) / 2.0f;
                rect.Right = rect.Left + newWidth;
            }
        }
    }
    m_Zoom.SetRect(rect);
}

void CZoomingRectangle::Initialize(CHierarchy* hierarchy) { CHierarchyObject2D::Initialize(hierarchy); }

void CZoomingRectangle::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    if (!loading) UpdateRect();
}

void CZoomingRectangle::OnLoad() {
    CHierarchyObject2D::OnLoad();
    UpdateRect();
}

void CZoomingRectangle::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
    if (!field) return;
    if (field == GetWidthField() || field == GetHeightField()) UpdateRect();
    // The region is an axis-aligned rectangle: the object never turns.
    if (field == GetRotationField()) SetRotationAbsolute(0.0f);
}

void CZoomingRectangle::UpdateGfxGeometry() {
    CHierarchyObject2D::UpdateGfxGeometry();
    UpdateRect();
}

}  // namespace zk
