#include "Core/Source/Widgets/SkewPanel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CSkewPanel, CPanel, 0)

CFieldRef CSkewPanel::s_SkewXField;
CFieldRef CSkewPanel::s_SkewYField;

bool CSkewPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSkewPanel> fields(type);
    fields.Field("Skew", "X", &CSkewPanel::m_SkewX)
        .Description("Skew along X axis. Value is in degrees in range (-90, 90).");
    fields.Field("Skew", "Y", &CSkewPanel::m_SkewY)
        .Description("Skew along Y axis. Value is in degrees in range (-90, 90).");
    s_SkewXField.Assign(type->FindField("Skew.X"));
    s_SkewYField.Assign(type->FindField("Skew.Y"));
    return true;
}

void CSkewPanel::ApplySkew() {
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image) return;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    const float tx = std::tan(m_SkewX * kRadiansPerDegree);
    const float ty = std::tan(m_SkewY * kRadiansPerDegree);
    const vec2& pivot = GetPivot();
    // Row vectors: the image's corner-based local points times this matrix.
    const matrix4 skew{{1.0f, ty, 0.0f, 0.0f,    //
                        tx, 1.0f, 0.0f, 0.0f,    //
                        0.0f, 0.0f, 1.0f, 0.0f,  //
                        -tx * pivot.y, -ty * pivot.x, 0.0f, 1.0f}};
    image->SetTransform(skew);
}

void CSkewPanel::OnLoad() {
    CPanel::OnLoad();
    ApplySkew();
}

void CSkewPanel::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    if (!loading) ApplySkew();
}

void CSkewPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    if (field == GetWidthField() || field == GetHeightField() || field == GetPivotField() ||
        field == GetPivotInCenterField() || field == GetTextureNameField() || s_SkewXField.Is(field) ||
        s_SkewYField.Is(field))
        ApplySkew();
}

}  // namespace zk
