#include "Core/Source/Widgets/BaseLabel.h"

#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseLabel, CWidget, kClassAbstract)

bool CBaseLabel::DeclareFields(const ClassTypeInfoPtr&) { return true; }

CBaseLabel::CBaseLabel() noexcept { m_BoolFields |= kTranslateTextBit; }
CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetCaption(const std::string& caption) { m_Caption = caption; }
void CBaseLabel::SetTranslatedCaption(const std::string& text) { m_Caption = text; }
void CBaseLabel::SetFont(const std::string& fontName) { m_FontName = fontName; }
void CBaseLabel::SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
void CBaseLabel::SetHorizontalAlign(EHorizontalAlign::TYPE align) { m_HorizontalAlign = align; }
void CBaseLabel::SetVerticalAlign(EVerticalAlign::TYPE align) { m_VerticalAlign = align; }
unsigned CBaseLabel::GetLineCount() { return static_cast<unsigned>(m_Lines.size()); }
float CBaseLabel::GetLineTop(unsigned) { return 0.0f; }
float CBaseLabel::GetLineBaseline(unsigned) { return 0.0f; }
float CBaseLabel::GetLineBottom(unsigned) { return 0.0f; }
void CBaseLabel::UpdateLayout(uint32_t*, std::vector<uint32_t>*) {}
std::string CBaseLabel::BuildDisplayText() { return m_OverrideText.empty() ? m_Caption : m_OverrideText; }
void CBaseLabel::PositionLines() {}
float CBaseLabel::GetLineOffsetY(unsigned) { return 0.0f; }
float CBaseLabel::GetLineOffsetX(unsigned) { return 0.0f; }
bool CBaseLabel::SetLineText(unsigned, const std::string&) { return false; }
void CBaseLabel::DisableInput() {}
bool CBaseLabel::TranslateKey(const char*, std::string&) { return false; }
int CBaseLabel::GetTextHorizontalAlign() { return 0; }
int CBaseLabel::GetTextVerticalAlign() { return 0; }
void CBaseLabel::Clear() { SetCaption(std::string()); }
void CBaseLabel::AdjustWidthToText() {}
void CBaseLabel::UpdateFontMetrics() {}
bool CBaseLabel::EnsureLineDrawables(unsigned) { return false; }
bool CBaseLabel::SetLineTexts(const std::vector<std::string>&) { return false; }
SRect2D CBaseLabel::GetTextBounds() { return SRect2D{}; }
void CBaseLabel::SetOverrideText(const std::string& text) {
    m_OverrideText = text;
    m_LayoutDirty = true;
    m_PositionsDirty = true;
}
std::shared_ptr<IGfxFont> CBaseLabel::FindFont() const { return nullptr; }
void CBaseLabel::EndEffect() { m_Effect.reset(); }
bool CBaseLabel::IsBusy(float& remainingTime) { return CWidget::IsBusy(remainingTime); }
void CBaseLabel::FastForward() { CWidget::FastForward(); }
void CBaseLabel::OnLoadResources() {}
void CBaseLabel::Update(float timeStep) { CWidget::Update(timeStep); }
void CBaseLabel::PreRender() { CWidget::PreRender(); }
void CBaseLabel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
}
bool CBaseLabel::Validate(const HierarchyObjectPtr& object) { return CWidget::Validate(object); }
void CBaseLabel::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    CWidget::LoadMissingField(name, group, value);
}
void CBaseLabel::Uninitialize() { CWidget::Uninitialize(); }
void CBaseLabel::OnCreate(bool loading) { CWidget::OnCreate(loading); }
void CBaseLabel::OnLoad() { CWidget::OnLoad(); }
void CBaseLabel::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CWidget::OnPropertyChange(field); }
float CBaseLabel::GetHeight() { return CWidget::GetHeight(); }
float CBaseLabel::GetWidth() { return CWidget::GetWidth(); }
void CBaseLabel::AlignWithin(const vec2& offset, int32_t anchor) { CWidget::AlignWithin(offset, anchor); }
void CBaseLabel::UpdateGfxColor() { CWidget::UpdateGfxColor(); }
void CBaseLabel::OnSizeChanged() { CWidget::OnSizeChanged(); }
std::shared_ptr<CClassField> CBaseLabel::GetLineSpacingField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetFontNameField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetDisableTextAlignmentField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetClampTextField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetAdjustLastLineWrapField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetHorizontalAlignField() { return nullptr; }
std::shared_ptr<CClassField> CBaseLabel::GetVerticalAlignField() { return nullptr; }
void CBaseLabel::RefreshDirtyLayout() {}
void CBaseLabel::CheckDynamicText() {}

}  // namespace zk
