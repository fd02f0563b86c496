#include "Core/Source/Widgets/ToggleButton.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToggleButton, CButton, 0)

namespace {

using ToggledTrigger = void (*)(bool);

CFieldRef g_toggledField;

}  // namespace

bool CToggleButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToggleButton;
    FieldTable<C> fields(type);
    FieldDeclaration toggled = fields.Field("Toggled", &C::m_Toggled);
    toggled.Description("Flag, wheter the button should be toggled");
    if (CClassField* field = toggled.Get()) g_toggledField.Assign(field->GetSelf());
    for (const char* event : {"OnPressedIn", "OnPressedOut"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    DeclareTrigger<void (*)()>(type, "OnButtonToggled");
    DeclareTrigger<ToggledTrigger>(type, "OnCheckboxToggled");
    return true;
}

std::shared_ptr<CClassField> CToggleButton::GetToggledField() { return g_toggledField.Get(); }

CToggleButton::~CToggleButton() { m_RadioGroup.reset(); }

void CToggleButton::SetRadioGroup(const std::weak_ptr<CRadioGroup>& group) { m_RadioGroup = group; }

void CToggleButton::ApplyToggleState(bool toggled) {
    SetPressedFlag(toggled);
    m_LayoutPending = true;
    m_Toggled = toggled;
    RefreshStateImage();
}

bool CToggleButton::ToggleIn() {
    if (m_Toggled) return false;
    ApplyToggleState(true);
    FireTrigger("OnButtonToggled");
    FireTriggerWith<ToggledTrigger>(*this, "OnCheckboxToggled", true);
    FireActions("OnPressedIn");
    return true;
}

bool CToggleButton::ToggleOut() {
    if (!m_Toggled) return false;
    ApplyToggleState(false);
    FireTrigger("OnButtonToggled");
    FireTriggerWith<ToggledTrigger>(*this, "OnCheckboxToggled", false);
    FireActions("OnPressedOut");
    return true;
}

void CToggleButton::SetToggled(bool toggled) {
    if (toggled) {
        ToggleIn();
    } else {
        ToggleOut();
    }
}

void CToggleButton::Toggle() {
    if (m_Toggled) {
        ToggleOut();
    } else {
        ToggleIn();
    }
}

void CToggleButton::SetToggledSilently(bool toggled) {
    if (toggled) {
        ToggleInSilently();
    } else {
        ToggleOutSilently();
    }
}

void CToggleButton::ToggleSilently() { ApplyToggleState(!m_Toggled); }

void CToggleButton::ToggleInSilently() { ApplyToggleState(true); }

void CToggleButton::ToggleOutSilently() { ApplyToggleState(false); }

void CToggleButton::RefreshStateImage() {
    std::shared_ptr<IGfxImage2D> image;
    if (IsPressedFlag() && m_PointerOver) {
        image = m_DownImage;
    } else if (m_Toggled) {
        image = m_DownImage;
    } else {
        image = m_PointerOver ? m_OverImage : m_UpImage;
    }
    // An absent image falls back to the first existing of up, over, down.
    ShowStateImage(image, false);
    if (m_CaptionText) m_CaptionText->SetVisible(IsVisible());
}

void CToggleButton::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CButton::OnPropertyChange(field);
    if (!g_toggledField.Is(field) || !IsEditorMode()) return;
    SetPressedFlag(m_Toggled);
    m_PointerOver = m_Toggled;
    m_LayoutPending = true;
    RefreshStateImage();
}

}  // namespace zk
