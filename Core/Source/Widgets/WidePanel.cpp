#include "Core/Source/Widgets/WidePanel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CWidePanel, CWidget, 0)

CFieldRef CWidePanel::s_TextureNameField;
CFieldRef CWidePanel::s_AlphaBlendModeField;

namespace {

bool IsWholePoint(const vec2& value) { return value.x == std::floor(value.x) && value.y == std::floor(value.y); }

}  // namespace

bool CWidePanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWidePanel> fields(type);
    fields.Category("Graphics");
    fields.Field(kTextureNameField.c_str(), &CWidePanel::m_TextureName, kFieldResourceName | kFieldImageName)
        .FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a texture for this object.");
    fields.Field(kAlphaBlendModeField.c_str(), &CWidePanel::m_AlphaBlendMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("The texture will blend with the background using the selected method.");
    fields.Category("");
    s_TextureNameField.Assign(type->FindField(kTextureNameField));
    s_AlphaBlendModeField.Assign(type->FindField(kAlphaBlendModeField));
    return true;
}

void CWidePanel::SetTextureName(const std::string& name) {
    if (name == m_TextureName) return;
    m_TextureName = name;
    FirePropertyChange(s_TextureNameField.Get());
}

void CWidePanel::FitToTexture() {
    if (!m_WideImage) return;
    SetHeight(m_WideImage->GetImageHeight());
    SetWidth(m_WideImage->GetImageWidth());
}

void CWidePanel::ApplyCreationDefaults() {
    if (GetClassTypeInfoRaw() != s_classTypeInfoRaw) return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

bool CWidePanel::Validate(const HierarchyObjectPtr& object) {
    std::string text = GetPath() + " reason:";
    const size_t bare = text.size();
    if (!IsWholePoint(GetPosition())) text += " Position";
    if (!IsWholePoint(GetPivot())) text += " Pivot";
    if (text.size() != bare) ZK_LOG_WARNING(0, "%s: %s", "Non-integer values", text.c_str());
    return CWidget::Validate(object);
}

void CWidePanel::ApplyWideImageState() {
    m_WideImage->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    m_WideImage->SetColor(GetColorAbsolute());
    m_WideImage->SetSize(GetWidth(), GetHeight());
    m_WideImage->SetTextureName(m_TextureName);
    m_WideImage->SetVisible(IsVisible());
}

void CWidePanel::RefreshWideImage() {
    if (m_TextureName.empty()) return;
    if (!m_WideImage) m_WideImage = CreateWideImage2D();
    if (m_WideImage) ApplyWideImageState();
}

void CWidePanel::OnLoad() {
    CWidget::OnLoad();
    RefreshWideImage();
}

void CWidePanel::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) RefreshWideImage();
}

void CWidePanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (s_TextureNameField.Is(field)) {
        if (m_TextureName.empty()) {
            if (m_WideImage) RemoveImage2D(m_WideImage);
            m_WideImage.reset();
        } else if (m_WideImage) {
            m_WideImage->SetTextureName(m_TextureName);
        } else {
            RefreshWideImage();
        }
    }
    if (!m_WideImage || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) m_WideImage->SetSize(GetWidth(), GetHeight());
    if (s_AlphaBlendModeField.Is(field)) m_WideImage->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
}

}  // namespace zk
