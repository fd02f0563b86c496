#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPanel, CWidget, 0)

bool CPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPanel> fields(type);
    fields.Field("Texture Name", &CPanel::m_TextureName, kFieldResourceName);
    return true;
}

void CPanel::ApplyImageSize() {
    if (m_Image) m_Image->SetSize(GetWidth(), GetHeight());
}

void CPanel::ApplyImageState() {
    m_Image->SetTextureName(m_TextureName);
    m_Image->SetColor(GetColorAbsolute());
    ApplyImageSize();
    m_Image->SetUVRect(0.0f, 0.0f, 1.0f, 1.0f);
    m_Image->SetVisible(IsVisible());
}

void CPanel::RefreshImage() {
    if (m_TextureName.empty()) return;
    if (!m_Image) m_Image = AddImage2D();
    if (!m_Image) return;  // no renderer
    ApplyImageState();
}

void CPanel::OnLoad() {
    CWidget::OnLoad();
    RefreshImage();
}

void CPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (field->GetName() == "Texture Name") {
        if (!m_TextureName.empty()) {
            RefreshImage();
        } else if (m_Image) {
            RemoveImage2D(m_Image);
            m_Image.reset();
        }
        return;
    }
    if (field == GetWidthField() || field == GetHeightField()) ApplyImageSize();
}

}  // namespace zk
