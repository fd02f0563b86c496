// The edit box's limits and placement: the character limit, the pixel cut
// from the end, text and caret placed by the alignments, and the blinking.

#include "Core/Source/Widgets/EditBox.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>

namespace zk {

namespace {

// Removes the last code point (a stray byte counts as one).
void DropLastCharacter(std::string& text) {
    const size_t length = Utf8Length(text);
    text.erase(Utf8Advance(text, length - 1));
}

}  // namespace

int32_t CEditBox::GetCharacterLimit() const { return static_cast<int32_t>(m_MaxWidth + 0.5f); }

void CEditBox::TrimToLimit() {
    if (!m_PixelWidth) {
        const int32_t limit = std::max(GetCharacterLimit(), 0);
        if (static_cast<int32_t>(Utf8Length(m_Text)) > limit) m_Text.erase(Utf8Advance(m_Text, size_t(limit)));
    }
    m_CaretPosition = std::clamp(m_CaretPosition, 0, static_cast<int32_t>(Utf8Length(m_Text)));
}

float CEditBox::MeasureCaretOffset() {
    const int32_t length = static_cast<int32_t>(Utf8Length(m_Text));
    if (m_CaretPosition <= 0) return 0.0f;
    if (m_CaretPosition >= length) return m_TextGfx->GetTextWidth();
    m_CaretGfx->SetText(m_Text.substr(0, Utf8Advance(m_Text, static_cast<size_t>(m_CaretPosition))));
    const float width = m_CaretGfx->GetTextWidth();
    m_CaretGfx->SetText(kEditBoxCaretText);
    return width;
}

void CEditBox::LayoutText() {
    if (!m_TextGfx) return;
    if (m_RuntimeFont) PrepareGlyphs(m_Text);
    m_TextGfx->SetText(m_Text);
    if (m_PixelWidth && m_MaxWidth > 0.0f) {
        bool cut = false;
        while (!m_Text.empty() && m_TextGfx->GetTextWidth() > m_MaxWidth) {
            DropLastCharacter(m_Text);
            m_TextGfx->SetText(m_Text);
            cut = true;
        }
        if (cut) m_CaretPosition = std::min(m_CaretPosition, static_cast<int32_t>(Utf8Length(m_Text)));
    }
    const float textWidth = m_TextGfx->GetTextWidth();
    const float textHeight = m_TextGfx->GetTextHeight();
    // Horizontal: Right, Center, else left; vertical: Center, Bottom, else
    // top (None, Top and Justify alike).
    float x = 0.0f;
    if (m_HorizontalAlign == EHorizontalAlign::Center)
        x = (GetWidth() - textWidth) * 0.5f;
    else if (m_HorizontalAlign == EHorizontalAlign::Right)
        x = GetWidth() - textWidth;
    float y = 0.0f;
    if (m_VerticalAlign == EVerticalAlign::Center)
        y = (GetHeight() - textHeight) * 0.5f;
    else if (m_VerticalAlign == EVerticalAlign::Bottom)
        y = GetHeight() - textHeight;
    m_TextGfx->SetTransform(Matrix4::MakeTranslation(x, y, 0.0f));
    if (!m_CaretGfx) return;
    const float caretX = -0.5f * m_CaretGfx->GetTextWidth() + MeasureCaretOffset();
    m_CaretGfx->SetTransform(Matrix4::MakeTranslation(x + caretX, y, 0.0f));
}

void CEditBox::RefreshVisibility() {
    const bool visible = IsVisible();
    if (m_TextGfx) m_TextGfx->SetVisible(visible);
    if (m_CaretGfx) m_CaretGfx->SetVisible(visible && m_CaretShown);
}

void CEditBox::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (!m_Active) return;
    m_BlinkTimer += IsEditorMode() ? kEditorBlinkStep : timeStep;
    if (m_BlinkTimer > kBlinkPeriod) {
        m_CaretShown = !m_CaretShown;
        m_BlinkTimer -= kBlinkPeriod;
    }
    RefreshVisibility();
}

}  // namespace zk
