#include "Core/Source/Widgets/EditBox.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <set>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CEditBox, CWidget, 0)

// Keyboard rows bottom first, lower case before upper case, a space, the
// digits and the signs; the apostrophe twice, the backslash once.
const char* const CEditBox::kDefaultValidCharset =
    "zxcvbnmasdfghjklqwertyuiopZXCVBNMASDFGHJKLQWERTYUIOP 1234567890~!@#$%^&*()_+{}:\"|<>?,./;'\\[]=-'";

namespace {

CFieldRef g_editBoxMaxWidthField;
CFieldRef g_editBoxFontNameField;
CFieldRef g_editBoxValidCharsetField;
CFieldRef g_editBoxActiveField;
CFieldRef g_editBoxPixelWidthField;
CFieldRef g_editBoxHorizontalAlignField;
CFieldRef g_editBoxVerticalAlignField;
std::weak_ptr<CTriggerDef> g_editBoxOnAccept;

const std::string kEditBoxTextNotification = "Text";
constexpr int kEditBoxBlendMode = 1;

void RememberEditBoxField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CEditBox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEditBox;
    FieldTable<C> fields(type);
    FieldDeclaration maxWidth = fields.Field(kMaxWidthField.c_str(), &C::m_MaxWidth);
    maxWidth.Description("Maxiumum width of the object.");
    FieldDeclaration fontName = fields.Field(kFontNameField.c_str(), &C::m_FontName, kFieldFontName);
    fontName.Description("Specifies font name to use for rendering, as defined in the font script.");
    FieldDeclaration valid = fields.Field(kValidCharsetField.c_str(), &C::m_ValidCharset, kFieldDisplayedText);
    valid.Description(
        "Only characters provided in this property can be used as a valid input of this object. Doesn't affect if "
        "empty.");
    fields.Field("Invalid Charset", &C::m_InvalidCharset, kFieldDisplayedText)
        .Description("Characters provided in this property can't be typed to this object.");
    FieldDeclaration active = fields.Field("Active", &C::m_Active);
    active.Description("Specifies if the control is active.");
    FieldDeclaration pixelWidth = fields.Field("Pixel Width", &C::m_PixelWidth);
    pixelWidth.Description("When this flag is set, the width is expressed in pixels.");
    FieldDeclaration horizontal = fields.Field(kHorizontalAlignField.c_str(), &C::m_HorizontalAlign, kFieldNamedValues);
    horizontal.DropDown(nullptr).Description("Select desired horizontal alignment from the drop-down list.");
    FieldDeclaration vertical = fields.Field(kVerticalAlignField.c_str(), &C::m_VerticalAlign, kFieldNamedValues);
    vertical.DropDown(nullptr).Description("Select desired vertical alignment from the drop-down list.");
    fields.Field("Runtime font", &C::m_RuntimeFont).Description("Generate font textures in runtime.");
    for (const char* event : {"OnAccept", "OnCancel"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");

    RememberEditBoxField(maxWidth, g_editBoxMaxWidthField);
    RememberEditBoxField(fontName, g_editBoxFontNameField);
    RememberEditBoxField(valid, g_editBoxValidCharsetField);
    RememberEditBoxField(active, g_editBoxActiveField);
    RememberEditBoxField(pixelWidth, g_editBoxPixelWidthField);
    RememberEditBoxField(horizontal, g_editBoxHorizontalAlignField);
    RememberEditBoxField(vertical, g_editBoxVerticalAlignField);
    g_editBoxOnAccept = DeclareTrigger<void (*)()>(type, "OnAccept");
    DeclareFunction(type, "Clear", &C::Clear, 0);
    return true;
}

std::shared_ptr<CClassField> CEditBox::GetActiveField() { return g_editBoxActiveField.Get(); }
std::shared_ptr<CTriggerDef> CEditBox::GetOnAcceptTrigger() { return g_editBoxOnAccept.lock(); }

CEditBox::CEditBox() noexcept : m_ValidCharset(kDefaultValidCharset) {}

CEditBox::~CEditBox() {
    m_TextGfx.reset();
    m_CaretGfx.reset();
}

void CEditBox::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    FirePropertyChange(g_editBoxActiveField.Get());
}

void CEditBox::SetText(const std::string& text) {
    m_Text = m_MaxCharacters > 0 ? Utf8Substring(text, 0, static_cast<size_t>(m_MaxCharacters)) : text;
    TrimToLimit();
    LayoutText();
}

void CEditBox::SetTextAndCaretToEnd(const std::string& text) {
    SetText(text);
    m_CaretPosition = static_cast<int32_t>(Utf8Length(m_Text));
    LayoutText();
}

void CEditBox::SetMaxWidth(float maxWidth) {
    if (maxWidth == m_MaxWidth) return;
    m_MaxWidth = maxWidth;
    FirePropertyChange(g_editBoxMaxWidthField.Get());
}

void CEditBox::SetMaxCharacters(int32_t count) { m_MaxCharacters = std::max(count, 0); }

void CEditBox::SetPixelWidth(bool pixelWidth) {
    if (pixelWidth == m_PixelWidth) return;
    m_PixelWidth = pixelWidth;
    FirePropertyChange(g_editBoxPixelWidthField.Get());
}

void CEditBox::SetFontName(const std::string& name) {
    if (name == m_FontName) return;
    m_FontName = name;
    FirePropertyChange(g_editBoxFontNameField.Get());
}

void CEditBox::SetValidCharset(const std::string& charset) {
    if (charset != m_ValidCharset) {
        m_ValidCharset = charset;
        FirePropertyChange(g_editBoxValidCharsetField.Get());
    }
    LayoutText();
}

const std::string& CEditBox::GetValidCharset() {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    m_ValidCharsetTranslated = locale && !m_ValidCharset.empty() ? locale->Translate(m_ValidCharset) : m_ValidCharset;
    return m_ValidCharsetTranslated;
}

void CEditBox::Clear() {
    m_Text.clear();
    m_CaretPosition = 0;
    LayoutText();
}

std::shared_ptr<IGfxFont> CEditBox::FindFont() const {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    return renderer ? renderer->GetFont(m_FontName) : nullptr;
}

float CEditBox::GetFontSize() {
    std::shared_ptr<IGfxFont> font = FindFont();
    return font ? font->GetSize() : kMissingFontSize;
}

void CEditBox::PrepareGlyphs(const std::string& text) {
    std::shared_ptr<IGfxFont> font = FindFont();
    if (!font || font->HasCharacters(text)) return;
    std::set<uint32_t> distinct;
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor < end) distinct.insert(DecodeUtf8Char(cursor, end));
    font->CreateMissingCharacters(std::vector<uint32_t>(distinct.begin(), distinct.end()));
}

bool CEditBox::CanDrawCharacter(uint32_t codePoint) {
    std::shared_ptr<IGfxFont> font = FindFont();
    return font && font->CanProvideCharacter(codePoint);
}

void CEditBox::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) CreateDrawables();
}

void CEditBox::OnLoad() {
    CWidget::OnLoad();
    CreateDrawables();
}

void CEditBox::ReleaseDrawables() {
    if (m_TextGfx) RemoveImage2D(m_TextGfx);
    if (m_CaretGfx) RemoveImage2D(m_CaretGfx);
    m_TextGfx.reset();
    m_CaretGfx.reset();
}

void CEditBox::CreateDrawables() {
    ReleaseDrawables();
    m_TextGfx = CreateText2D();
    m_CaretGfx = CreateText2D();
    for (const std::shared_ptr<IGfxText2D>& gfx : {m_TextGfx, m_CaretGfx}) {
        if (!gfx) continue;
        gfx->SetFontName(m_FontName);
        gfx->SetAlphaMode(kEditBoxBlendMode);
        gfx->SetColor(GetColorAbsolute());
    }
    if (m_CaretGfx) m_CaretGfx->SetText(kEditBoxCaretText);
    LayoutText();
    RefreshVisibility();
}

void CEditBox::Uninitialize() {
    CWidget::Uninitialize();
    RemoveInputTargets();
    m_TextGfx.reset();
    m_CaretGfx.reset();
}

void CEditBox::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    const color& tint = GetColorAbsolute();
    if (m_TextGfx) m_TextGfx->SetColor(tint);
    if (m_CaretGfx) m_CaretGfx->SetColor(tint);
}

void CEditBox::RefreshGfx(bool force) {
    CWidget::RefreshGfx(force);
    // The caret draws above the text.
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer && m_CaretGfx) m_CaretGfx->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CEditBox::OnActiveChanged() {
    if (!m_Active) {
        m_CaretShown = false;
        RefreshVisibility();
        return;
    }
    m_CaretPosition = static_cast<int32_t>(Utf8Length(m_Text));
    m_BlinkTimer = 0.0f;
    m_CaretShown = true;
    LayoutText();
    RefreshVisibility();
}

void CEditBox::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_editBoxActiveField.Is(field)) {
        OnActiveChanged();
    } else if (g_editBoxFontNameField.Is(field)) {
        CreateDrawables();
        TrimToLimit();
        LayoutText();
    } else if (g_editBoxMaxWidthField.Is(field) || g_editBoxPixelWidthField.Is(field) ||
               g_editBoxHorizontalAlignField.Is(field) || field->GetName() == kEditBoxTextNotification) {
        TrimToLimit();
        LayoutText();
    } else if (g_editBoxVerticalAlignField.Is(field) || field == GetWidthField() || field == GetHeightField()) {
        LayoutText();
    }
}

void CEditBox::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back(m_FontName, m_ValidCharset + kEditBoxCaretText);
}

bool CEditBox::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                               std::string& extraChars) {
    if (fieldName != kValidCharsetField) return CWidget::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back(m_FontName);
    extraChars = kEditBoxCaretText;
    return true;
}

}  // namespace zk
