// CPassiveElement: the class definition, the close-up cursor and the
// cursor-context text, the hover overlay, the use by click and by gamepad,
// the editor hook and the fonts.

#include "Core/Source/GameObjects/PassiveElement.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPassiveElement, CGameObject, 0)

namespace {

void UsePassiveWithItem(CPassiveElement* element, std::shared_ptr<CItem> item) {
    // The element only lets the item go: a use reads the item in hand.
    item.reset();
    element->UseOnObject(nullptr);
}

}  // namespace

bool CPassiveElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPassiveElement;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Bit("Close up cursor", &C::m_BoolFields, kCloseUpCursorBit);
    fields.Field("Cursor Context", &C::m_CursorContext, kFieldDisplayedText);
    fields.Plain("Events", "OnCloseUp", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("Cursor type", &C::m_CursorTypeValue, kFieldNamedValues);
    fields.Category("");
    DeclareFunction(type, "UseOnObject", &UsePassiveWithItem, 0);
    return true;
}

CPassiveElement::~CPassiveElement() = default;

void CPassiveElement::UpdateCursor(bool over) {
    if (IsCloseUpCursor()) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) {
            if (over)
                cursor->SetCursorType(kCursorLayer, m_CursorTypeValue);
            else
                cursor->SetLayerCursor(kCursorLayer, "");
        }
    }
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (m_CursorContext.empty() || !hud) return;
    if (over)
        hud->ShowCursorContextTextPlain(m_CursorContext, color{1.0f, 1.0f, 1.0f, 1.0f}, "");
    else
        hud->HideCursorContextTextPlain();
}

void CPassiveElement::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    UpdateCursor(true);
    if (std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings())
        m_Hover.Show(*this, GetTextureName(), settings->m_PassiveElement);
}

void CPassiveElement::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    UpdateCursor(false);
    m_Hover.Hide();
}

void CPassiveElement::Update(float timeStep) {
    CPanel::Update(timeStep);
    std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
    if (!settings) return;
    m_Hover.Step(settings->m_PassiveElement, timeStep, GetColorAbsolute());
}

void CPassiveElement::UpdateGfxColor() {
    CGameObject::UpdateGfxColor();
    std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
    if (settings) m_Hover.Tint(settings->m_PassiveElement, GetColorAbsolute());
}

void CPassiveElement::RefreshGfx(bool force) { CGameObject::RefreshGfx(force); }

void CPassiveElement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGameObject::OnPropertyChange(field);
    if (field && (field->GetName() == "Width" || field->GetName() == "Height")) m_Hover.Resize(GetWidth(), GetHeight());
}

void CPassiveElement::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    if (IsInToolHierarchy()) RegisterMechanicsSound("Close_up");
}

void CPassiveElement::MouseClick(int32_t kind, const vec2& position) {
    if (kind == 0 || kind == 3) {
        CComment::HideAll();
        UseObject(false);
    }
    CWidget::MouseClick(kind, position);
}

void CPassiveElement::UseObject(bool) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CComment::HideAll();
    FireActions("OnCloseUp");
    PlayMechanicsSound("Close_up");
    MarkAsUsed();
}

void CPassiveElement::UseOnObject(const std::shared_ptr<CWidget>&) { CComment::HideAll(); }

void CPassiveElement::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(m_CursorTypeValue == CActiveElement::kSpeechCursorType ? EGamepadInputAction::Talk
                                                                             : EGamepadInputAction::Examine);
}

bool CPassiveElement::OnGamepadAction(int32_t action) {
    if (action != EGamepadInputAction::Examine && action != EGamepadInputAction::Talk) return false;
    UseObject(false);
    return true;
}

bool CPassiveElement::GetTextFontName(const std::string& fieldName, int contentKind,
                                      std::vector<std::string>& fontNames, std::string& extraChars) {
    if (fieldName == "Cursor Context") {
        fontNames.push_back("CursorContext" + GetGameContentSuffix(contentKind));
        return true;
    }
    return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}

void CPassiveElement::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return;
    std::string font;
    if (hud->GetCursorContextFontName(font))
        out.emplace_back(font, m_CursorContext);
    else
        LogError(__FILE__, __LINE__, "zk::CPassiveElement::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", GetPath().c_str());
}

}  // namespace zk
