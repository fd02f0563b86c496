#include "Core/Source/Widgets/UVPanel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUVPanel, CPanel, 0)

CFieldRef CUVPanel::s_CoordsTopField;
CFieldRef CUVPanel::s_CoordsBottomField;
CFieldRef CUVPanel::s_CoordsLeftField;
CFieldRef CUVPanel::s_CoordsRightField;
CFieldRef CUVPanel::s_NoTextureClampField;

bool CUVPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUVPanel> fields(type);
    fields.Field("Coords (Top)", &CUVPanel::m_CoordsTop)
        .Precision(4)
        .Step(0.05f)
        .Description("The coordinates of the texture on the top of the frame.");
    fields.Field("Coords (Bottom)", &CUVPanel::m_CoordsBottom)
        .Precision(4)
        .Step(0.05f)
        .Description("The coordinates of the texture on the bottom of the frame.");
    fields.Field("Coords (Left)", &CUVPanel::m_CoordsLeft)
        .Precision(4)
        .Step(0.05f)
        .Description("The coordinates of the texture on the left of the frame.");
    fields.Field("Coords (Right)", &CUVPanel::m_CoordsRight)
        .Precision(4)
        .Step(0.05f)
        .Description("The coordinates of the texture on the right of the frame.");
    fields.Field("No Texture Clamp", &CUVPanel::m_NoTextureClamp)
        .Description(
            "When this flag is set, the texture will be tiled if the coordinates difference in a pair is greater "
            "than 1.");
    s_CoordsTopField.Assign(type->FindField("Coords (Top)"));
    s_CoordsBottomField.Assign(type->FindField("Coords (Bottom)"));
    s_CoordsLeftField.Assign(type->FindField("Coords (Left)"));
    s_CoordsRightField.Assign(type->FindField("Coords (Right)"));
    s_NoTextureClampField.Assign(type->FindField("No Texture Clamp"));
    return true;
}

SUVRect CUVPanel::GetUVRect() const { return SUVRect{m_CoordsLeft, m_CoordsTop, m_CoordsRight, m_CoordsBottom}; }

void CUVPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image) return;
    if (s_CoordsTopField.Is(field) || s_CoordsBottomField.Is(field) || s_CoordsLeftField.Is(field) ||
        s_CoordsRightField.Is(field))
        image->SetUVRect(m_CoordsLeft, m_CoordsTop, m_CoordsRight, m_CoordsBottom);
    else if (s_NoTextureClampField.Is(field))
        image->SetTiled(m_NoTextureClamp);
}

}  // namespace zk
