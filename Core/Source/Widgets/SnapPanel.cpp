#include "Core/Source/Widgets/SnapPanel.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSnapPanel, CPanel, 0)

CFieldRef CSnapPanel::s_SnapNowField;

namespace {

// Repeats of a texture of `size` along `length`; once while the texture has
// no size yet.
float Repeats(bool tiled, float length, float size) { return tiled && size > 0.0f ? length / size : 1.0f; }

}  // namespace

bool CSnapPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSnapPanel> fields(type);
    fields.Field("Anchor", "Top left", &CSnapPanel::m_TopLeft);
    fields.Field("Anchor", "Bottom right", &CSnapPanel::m_BottomRight);
    fields.Field("Snap", "Top", &CSnapPanel::m_SnapTop);
    fields.Field("Snap", "Left", &CSnapPanel::m_SnapLeft);
    fields.Field("Snap", "Bottom", &CSnapPanel::m_SnapBottom);
    fields.Field("Snap", "Right", &CSnapPanel::m_SnapRight);
    fields.Field("Vertical tiling", &CSnapPanel::m_VerticalTiling)
        .Description("When this flag is set, the texture will be tiled vertically");
    fields.Field("Horizontal tiling", &CSnapPanel::m_HorizontalTiling)
        .Description("When this flag is set, the texture will be tiled horizontally");
    fields.Plain("", "Snap now", kFieldCommandButton)
        .Description(
            "For viewing purposes. Snapping is also performed runtime. Snap panel should not be rotated or scaled in "
            "order to snapping work correctly");
    s_SnapNowField.Assign(type->FindField("Snap now"));
    DeclareFunction(type, "OnWindowChanged", &CSnapPanel::OnWindowChanged);
    DeclareFunction(type, "SnapToAnchors", &CSnapPanel::SnapToAnchors);
    return true;
}

vec2 CSnapPanel::AnchorInParent(CHierarchyObject2D& anchor) {
    return GlobalToParent(anchor.GetPositionAbsolute(), false);
}

void CSnapPanel::SnapToAnchors() {
    const vec2 position = GetPosition();
    const vec2 pivot = GetPivot();
    const float right = position.x + GetWidth();
    const float bottom = position.y + GetHeight();
    vec2 snapped = position;
    if (m_SnapTop || m_SnapLeft) {
        if (std::shared_ptr<CHierarchyObject2D> topLeft = m_TopLeft.lock()) {
            const vec2 anchor = AnchorInParent(*topLeft);
            if (m_SnapTop) snapped.y = pivot.y + anchor.y;
            if (m_SnapLeft) snapped.x = pivot.x + anchor.x;
            SetPosition(snapped);
        }
    }
    float farRight = right, farBottom = bottom;
    if (m_SnapBottom || m_SnapRight) {
        if (std::shared_ptr<CHierarchyObject2D> bottomRight = m_BottomRight.lock()) {
            const vec2 anchor = AnchorInParent(*bottomRight);
            if (m_SnapRight) farRight = pivot.x + anchor.x;
            if (m_SnapBottom) farBottom = pivot.y + anchor.y;
        }
    }
    SetWidth(farRight - snapped.x);
    SetHeight(farBottom - snapped.y);
    ApplyTiling();
}

void CSnapPanel::ApplyTiling() {
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image) return;
    const float u = Repeats(m_HorizontalTiling, GetWidth(), image->GetImageWidth());
    const float v = Repeats(m_VerticalTiling, GetHeight(), image->GetImageHeight());
    image->SetUVRect(0.0f, 0.0f, u, v);
    image->SetTiled(true);
}

void CSnapPanel::OnWindowChanged(const vec2i&) {
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene())
        scene->TryConnectUniqueTriggerTo("OnWindowChanged", GetSelf(), "SnapToAnchors");
    SnapToAnchors();
}

void CSnapPanel::EnterLocation() {
    CPanel::EnterLocation();
    SnapToAnchors();
}

void CSnapPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (s_SnapNowField.Is(field)) SnapToAnchors();
}

}  // namespace zk
