#include "Core/Source/Widgets/BaseLabel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseLabel, CWidget, kClassAbstract)

namespace {

CFieldRef g_labelLineSpacingField;
CFieldRef g_labelFontNameField;
CFieldRef g_labelDisableTextAlignmentField;
CFieldRef g_labelClampTextField;
CFieldRef g_labelAdjustLastLineWrapField;
CFieldRef g_labelHorizontalAlignField;
CFieldRef g_labelVerticalAlignField;

void RememberLabelField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

void DeclareLabelFunctions(const ClassTypeInfoPtr& type) {
    using C = CBaseLabel;
    DeclareFunction(type, "Clear", &C::Clear, kFunctionTextCallable);
    DeclareFunction(type, "SetCaption", &C::SetCaption, kFunctionTextCallable);
    DeclareFunction(type, "SetTranslatedCaption", &C::SetTranslatedCaption, kFunctionTextCallable);
    DeclareFunction(type, "GetCaption", &C::GetCaption, kFunctionTextCallable);
    DeclareFunction(type, "SetFont", &C::SetFont, kFunctionTextCallable);
    DeclareFunction(type, "GetFont", &C::GetFont, kFunctionTextCallable);
    DeclareFunction(type, "SetLineSpacing", &C::SetLineSpacing, kFunctionTextCallable);
    DeclareFunction(type, "GetLineSpacing", &C::GetLineSpacing, kFunctionTextCallable);
    DeclareFunction(type, "SetHorizontalAlign", &C::SetHorizontalAlign, kFunctionTextCallable);
    DeclareFunction(type, "GetHorizontalAlign", &C::GetHorizontalAlign, kFunctionTextCallable);
    DeclareFunction(type, "SetVerticalAlign", &C::SetVerticalAlign, kFunctionTextCallable);
    DeclareFunction(type, "GetVerticalAlign", &C::GetVerticalAlign, kFunctionTextCallable);
    DeclareFunction(type, "GetLineCount", &C::GetLineCount, kFunctionTextCallable);
    DeclareFunction(type, "GetAscender", &C::GetAscender, kFunctionTextCallable);
    DeclareFunction(type, "GetDescender", &C::GetDescender, kFunctionTextCallable);
    DeclareFunction(type, "GetLineHeight", &C::GetLineHeight, kFunctionTextCallable);
    DeclareFunction(type, "AdjustWidthToText", &C::AdjustWidthToText, kFunctionTextCallable);
}

}  // namespace

bool CBaseLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseLabel;
    FieldTable<C> fields(type);
    FieldDeclaration lineSpacing =
        fields.Field(::zk::kLineSpacingField.c_str(), &C::m_LineSpacing, kFieldEditorPresentation);
    lineSpacing.Description(
        "The additional distance between consecutive lines to add when word wrapping is in effect.");
    FieldDeclaration fontName = fields.Field(::zk::kFontNameField.c_str(), &C::m_FontName, kFieldFontName);
    fontName.Description("Specifies font name to use for rendering, as defined in the font script.");
    FieldDeclaration disableAlignment =
        fields.Bit("Disable text alignment", &C::m_BoolFields, kDisableTextAlignmentBit);
    disableAlignment.Description("Select this field to disable aligning of the text.");
    FieldDeclaration clampText = fields.Bit("Clamp text", &C::m_BoolFields, kClampTextBit);
    clampText.Description("Select this field to clamp text to maximum size.");
    FieldDeclaration adjustLastLine = fields.Field("Adjust Last Line Wrap", &C::m_AdjustLastLineWrap);
    adjustLastLine.Description("");
    FieldDeclaration horizontal =
        fields.Field(::zk::kHorizontalAlignField.c_str(), &C::m_HorizontalAlign, kFieldNamedValues);
    horizontal.DropDown(nullptr).Description("Select desired horizontal alignment from the drop-down list.");
    FieldDeclaration vertical = fields.Field(::zk::kVerticalAlignField.c_str(), &C::m_VerticalAlign, kFieldNamedValues);
    vertical.DropDown(nullptr).Description("Select desired vertical alignment from the drop-down list.");

    RememberLabelField(lineSpacing, g_labelLineSpacingField);
    RememberLabelField(fontName, g_labelFontNameField);
    RememberLabelField(disableAlignment, g_labelDisableTextAlignmentField);
    RememberLabelField(clampText, g_labelClampTextField);
    RememberLabelField(adjustLastLine, g_labelAdjustLastLineWrapField);
    RememberLabelField(horizontal, g_labelHorizontalAlignField);
    RememberLabelField(vertical, g_labelVerticalAlignField);
    DeclareLabelFunctions(type);
    return true;
}

std::shared_ptr<CClassField> CBaseLabel::GetLineSpacingField() { return g_labelLineSpacingField.Get(); }
std::shared_ptr<CClassField> CBaseLabel::GetFontNameField() { return g_labelFontNameField.Get(); }
std::shared_ptr<CClassField> CBaseLabel::GetDisableTextAlignmentField() {
    return g_labelDisableTextAlignmentField.Get();
}
std::shared_ptr<CClassField> CBaseLabel::GetClampTextField() { return g_labelClampTextField.Get(); }
std::shared_ptr<CClassField> CBaseLabel::GetAdjustLastLineWrapField() { return g_labelAdjustLastLineWrapField.Get(); }
std::shared_ptr<CClassField> CBaseLabel::GetHorizontalAlignField() { return g_labelHorizontalAlignField.Get(); }
std::shared_ptr<CClassField> CBaseLabel::GetVerticalAlignField() { return g_labelVerticalAlignField.Get(); }

CBaseLabel::CBaseLabel() noexcept { m_BoolFields |= kTranslateTextBit; }

// The drawables belong to the 2D object's list too; it releases them.
CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetCaption(const std::string& caption) {
    m_BoolFields |= kTranslateTextBit;
    m_Caption = caption;
    m_TextHash = 0;
    m_LayoutDirty = true;
    m_PositionsDirty = true;
    OnCaptionChanged();
}

void CBaseLabel::SetTranslatedCaption(const std::string& text) {
    m_BoolFields &= ~kTranslateTextBit;
    m_Caption = text;
    m_TextHash = 0;
    m_LayoutDirty = true;
    m_PositionsDirty = true;
    OnCaptionChanged();
}

void CBaseLabel::Clear() { SetCaption(std::string()); }

void CBaseLabel::SetFont(const std::string& fontName) {
    if (fontName == m_FontName) return;
    m_FontName = fontName;
    FirePropertyChange(g_labelFontNameField.Get());
}

void CBaseLabel::SetLineSpacing(float spacing) {
    if (spacing == m_LineSpacing) return;
    m_LineSpacing = spacing;
    FirePropertyChange(g_labelLineSpacingField.Get());
}

void CBaseLabel::SetHorizontalAlign(EHorizontalAlign::TYPE align) {
    if (align == m_HorizontalAlign) return;
    m_HorizontalAlign = align;
    FirePropertyChange(g_labelHorizontalAlignField.Get());
}

void CBaseLabel::SetVerticalAlign(EVerticalAlign::TYPE align) {
    if (align == m_VerticalAlign) return;
    m_VerticalAlign = align;
    FirePropertyChange(g_labelVerticalAlignField.Get());
}

void CBaseLabel::SetOverrideText(const std::string& text) {
    m_OverrideText = text;
    m_LayoutDirty = true;
    m_PositionsDirty = true;
}

void CBaseLabel::DisableInput() { SetNoInput(true); }

int CBaseLabel::GetTextHorizontalAlign() {
    if (m_HorizontalAlign == EHorizontalAlign::Right) return 2;
    if (m_HorizontalAlign == EHorizontalAlign::Center) return 1;
    return 0;
}

int CBaseLabel::GetTextVerticalAlign() {
    if (m_VerticalAlign == EVerticalAlign::Center || m_VerticalAlign == EVerticalAlign::Justify) return 1;
    if (m_VerticalAlign == EVerticalAlign::Bottom) return 2;
    return 0;
}

}  // namespace zk
