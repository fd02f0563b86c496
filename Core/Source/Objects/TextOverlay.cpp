// CTextOverlay: its fields, the text drawable and how it follows the object.

#include "Core/Source/Objects/TextOverlay.h"

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTextOverlay, CHierarchyObject2D, 0)

namespace {

CFieldRef g_textOverlayFontName;
CFieldRef g_textOverlayCaption;

}  // namespace

bool CTextOverlay::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTextOverlay;
    FieldTable<C> fields(type);
    fields.Field("Space Width", &C::m_SpaceWidth).Description("Specifies the spacing between characters.");
    FieldDeclaration font = fields.Field("Font Name", &C::m_FontName, kFieldFontName);
    font.Description("Specifies font name to use for rendering, as defined in the font script.");
    FieldDeclaration caption = fields.Field("Caption", &C::m_Caption, kFieldDisplayedText);
    caption.Description("Select a key from the dictionary to allow this object to display localized text.");
    if (font.Get()) g_textOverlayFontName.Assign(font.Get()->GetSelf());
    if (caption.Get()) g_textOverlayCaption.Assign(caption.Get()->GetSelf());
    return true;
}

CTextOverlay::~CTextOverlay() {
    m_Text.reset();
    m_FontName.clear();
    m_Caption.clear();
}

std::string CTextOverlay::TranslateCaption() const {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->Translate(m_Caption) : m_Caption;
}

void CTextOverlay::FollowTextSize() {
    SetWidth(m_Text->GetTextWidth());
    SetHeight(m_Text->GetTextHeight());
}

void CTextOverlay::RefreshText() {
    if (!m_Text) return;
    m_Text->SetText(TranslateCaption());
    m_Text->SetFontName(m_FontName);
    FollowTextSize();
    m_Text->SetColor(GetColorAbsolute());
    m_Text->SetVisible(IsVisible());
}

void CTextOverlay::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    if (m_Text) FollowTextSize();
}

void CTextOverlay::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject2D::Initialize(hierarchy);
    m_Text = CreateText2D();
}

void CTextOverlay::Uninitialize() {
    CHierarchyObject2D::Uninitialize();
    m_Text.reset();
}

void CTextOverlay::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    if (!loading) RefreshText();
}

void CTextOverlay::OnLoad() {
    CHierarchyObject2D::OnLoad();
    RefreshText();
}

void CTextOverlay::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
    if (!m_Text || !field) return;
    if (g_textOverlayFontName.Is(field))
        m_Text->SetFontName(m_FontName);
    else if (g_textOverlayCaption.Is(field))
        m_Text->SetText(TranslateCaption());
    else if (field == GetColorField())
        m_Text->SetColor(GetColorAbsolute());
}

void CTextOverlay::OnVisibilityChange() {
    if (m_Text) m_Text->SetVisible(IsVisible());
}

void CTextOverlay::AlignWithin(const vec2&, int32_t) {}

void CTextOverlay::UpdateGfxColor() {
    CHierarchyObject2D::UpdateGfxColor();
    if (m_Text) m_Text->SetColor(GetColorAbsolute());
}

void CTextOverlay::OnSizeChanged() {
    if (m_Text) m_Text->SetText(TranslateCaption());
}

}  // namespace zk
