#include "Core/Source/Widgets/Checkbox.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCheckbox, CWidget, 0)

namespace {

using ToggledTrigger = void (*)(bool);

CFieldRef g_checkedField;
CFieldRef g_checkboxBlendModeField;
// The six texture names, in declaration order.
CFieldRef g_checkboxTextureFields[6];

void RememberCheckboxField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CCheckbox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCheckbox;
    FieldTable<C> fields(type);
    FieldDeclaration blendMode =
        fields.Field(::zk::kAlphaBlendModeField.c_str(), &C::m_AlphaBlendMode, kFieldNamedValues);
    blendMode.DropDown(nullptr).Description("The texture will blend with the background using the selected method.");
    RememberCheckboxField(blendMode, g_checkboxBlendModeField);
    RememberCheckboxField(fields.Field(::zk::kCheckedField.c_str(), &C::m_Checked), g_checkedField);
    const std::pair<const char*, std::string C::*> textures[] = {
        {"Bkg Disabled Texture", &C::m_BkgDisabledTexture},   {"Bkg Enabled Texture", &C::m_BkgEnabledTexture},
        {"Over Or Press Texture", &C::m_OverOrPressTexture},  {"Over And Press Texture", &C::m_OverAndPressTexture},
        {"Mark Disabled Texture", &C::m_MarkDisabledTexture}, {"Mark Enabled Texture", &C::m_MarkEnabledTexture}};
    for (size_t i = 0; i < std::size(textures); ++i) {
        FieldDeclaration texture = fields.Field(textures[i].first, textures[i].second, kFieldResourceName);
        texture.FileFilter(kImageFileFilter);
        RememberCheckboxField(texture, g_checkboxTextureFields[i]);
    }
    fields.Category("Logic");
    fields.Bit("Plays mechanics sounds", &C::m_BoolFields, kPlaysMechanicsSoundsBit);
    fields.Category("");
    for (const char* event : {"OnCheck", "OnUncheck", "OnMouseEnter", "OnMouseLeave"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);

    DeclareTrigger<void (*)()>(type, "OnCheck");
    DeclareTrigger<void (*)()>(type, "OnUncheck");
    DeclareTrigger<ToggledTrigger>(type, "OnCheckboxToggled");
    return true;
}

CCheckbox::~CCheckbox() = default;

void CCheckbox::SetChecked(bool checked) {
    m_Checked = checked;
    RefreshImages();
}

void CCheckbox::SetCheckedNotify(bool checked) {
    if (checked != m_Checked) Toggle();
}

void CCheckbox::Toggle() {
    if (!m_Checked) {
        Check();
    } else if (!m_RadioGroup.lock()) {
        Uncheck();
    }
}

void CCheckbox::Check() {
    if (m_Checked) return;
    if (std::shared_ptr<CRadioGroup> group = m_RadioGroup.lock())
        group->UncheckOthers(rtti_pointer_cast<CCheckbox>(GetSelf()));
    m_Checked = true;
    RefreshImages();
    FireActions("OnCheck");
    FireTrigger("OnCheck");
    FireTriggerWith<ToggledTrigger>(*this, "OnCheckboxToggled", true);
}

void CCheckbox::Uncheck() {
    if (!m_Checked) return;
    m_Checked = false;
    RefreshImages();
    FireActions("OnUncheck");
    FireTrigger("OnUncheck");
    FireTriggerWith<ToggledTrigger>(*this, "OnCheckboxToggled", false);
}

template <class F>
void CCheckbox::ForEachImage(F&& visit) {
    for (std::shared_ptr<IGfxImage2D>* image : {&m_BkgDisabledImage, &m_BkgEnabledImage, &m_OverOrPressImage,
                                                &m_MarkDisabledImage, &m_MarkEnabledImage, &m_OverAndPressImage})
        if (*image) visit(**image);
}

void CCheckbox::UpdateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName) {
    UpdateStateImage(image, textureName, m_AlphaBlendMode, GetColorAbsolute());
}

void CCheckbox::LoadImages() {
    UpdateImage(m_BkgDisabledImage, m_BkgDisabledTexture);
    UpdateImage(m_BkgEnabledImage, m_BkgEnabledTexture);
    UpdateImage(m_OverOrPressImage, m_OverOrPressTexture);
    UpdateImage(m_MarkDisabledImage, m_MarkDisabledTexture);
    UpdateImage(m_MarkEnabledImage, m_MarkEnabledTexture);
    UpdateImage(m_OverAndPressImage, m_OverAndPressTexture);
    RefreshImages();
}

void CCheckbox::RefreshImages() {
    const bool visible = IsVisible();
    const bool enabled = IsEnabled();
    const bool shown = visible && enabled;
    const auto show = [](const std::shared_ptr<IGfxImage2D>& image, bool on) {
        if (image) image->SetVisible(on);
    };
    show(m_BkgDisabledImage, visible && !enabled);
    show(m_BkgEnabledImage, shown);
    show(m_OverOrPressImage, shown && (m_PointerOver || m_Held));
    show(m_OverAndPressImage, shown && m_PointerOver && m_Checked);
    show(m_MarkDisabledImage, visible && !enabled && m_Checked);
    show(m_MarkEnabledImage, shown && m_Checked);
}

void CCheckbox::Uninitialize() {
    m_BkgDisabledImage.reset();
    m_BkgEnabledImage.reset();
    m_MarkDisabledImage.reset();
    m_MarkEnabledImage.reset();
    m_OverOrPressImage.reset();
    m_OverAndPressImage.reset();
    CWidget::Uninitialize();
}

void CCheckbox::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) LoadImages();
}

void CCheckbox::OnLoad() {
    CWidget::OnLoad();
    LoadImages();
}

bool CCheckbox::IsTextureField(const std::shared_ptr<CClassField>& field) const {
    for (const CFieldRef& texture : g_checkboxTextureFields)
        if (texture.Is(field)) return true;
    return false;
}

void CCheckbox::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (field == GetEnabledField() || field == GetVisibleField()) {
        // A box that cannot be reached keeps no hover or press.
        if (!IsEnabled() || !IsVisible()) m_PointerOver = m_Held = false;
        RefreshImages();
    } else if (g_checkedField.Is(field)) {
        RefreshImages();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        ForEachImage([this](IGfxImage2D& image) { image.SetSize(GetWidth(), GetHeight()); });
    } else if (g_checkboxBlendModeField.Is(field)) {
        ForEachImage([this](IGfxImage2D& image) { image.SetAlphaMode(static_cast<int>(m_AlphaBlendMode)); });
    } else if (IsTextureField(field) && IsEditorMode()) {
        LoadImages();
    }
}

void CCheckbox::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    RefreshImages();
}

}  // namespace zk
