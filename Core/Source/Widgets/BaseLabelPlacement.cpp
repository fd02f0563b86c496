// Placing the label's lines: offsets by alignment, auto height, bounds and
// the width that fits the text.

#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/LineBreaking.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {
namespace {

int32_t RoundHalfUp(float value) { return static_cast<int32_t>(value + 0.5f); }

}  // namespace

unsigned CBaseLabel::GetLineCount() {
    if (m_LayoutDirty) UpdateLayout();
    return static_cast<unsigned>(m_Lines.size());
}

float CBaseLabel::GetLineTop(unsigned line) {
    if (m_LayoutDirty) UpdateLayout();
    return GetLineOffsetY(line);
}

float CBaseLabel::GetLineBaseline(unsigned line) { return GetLineTop(line) + m_Ascender; }

float CBaseLabel::GetLineBottom(unsigned line) { return GetLineTop(line) + m_Ascender - m_Descender; }

float CBaseLabel::GetLineOffsetX(unsigned line) {
    if (line >= m_Lines.size()) return 0.0f;
    if (m_HorizontalAlign == EHorizontalAlign::Left) return 0.0f;
    const int32_t free = RoundHalfUp(m_Width) - RoundHalfUp(m_Lines[line]->GetTextWidth());
    if (m_HorizontalAlign == EHorizontalAlign::Right) return static_cast<float>(free);
    return static_cast<float>(free / 2);
}

float CBaseLabel::GetLineOffsetY(unsigned line) {
    if (line >= m_Lines.size()) return 0.0f;
    if (m_LineHeight <= 0.0f) UpdateFontMetrics();
    const auto n = static_cast<int32_t>(m_Lines.size());
    const auto i = static_cast<int32_t>(line);
    const int32_t last = n >= 2 ? n - 1 : 0;
    const int32_t height = RoundHalfUp(m_Height);
    const int32_t lineHeight = RoundHalfUp(m_LineHeight);
    const int32_t free = n > 0 ? height - lineHeight : height;
    const int32_t step = lineHeight + RoundHalfUp(m_LineSpacing);
    switch (m_VerticalAlign) {
        case EVerticalAlign::Center:
            return static_cast<float>(i * step + (free - step * last) / 2);
        case EVerticalAlign::Bottom:
            return static_cast<float>(free + step * (i - last));
        case EVerticalAlign::Justify: {
            if (i == 0) return 0.0f;
            // A label shorter than one line keeps every line at the top
            // instead of wrapping the negative room round.
            const auto room = static_cast<uint32_t>(std::max(height - lineHeight, 0));
            return static_cast<float>(room * static_cast<uint32_t>(i) / static_cast<uint32_t>(n - 1));
        }
        default:
            return static_cast<float>(i * step);
    }
}

void CBaseLabel::PositionLines() {
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const auto line = static_cast<unsigned>(i);
        m_Lines[i]->SetTransform(Matrix4::MakeTranslation(GetLineOffsetX(line), GetLineOffsetY(line), 0.0f));
    }
    if (m_VerticalAlign == EVerticalAlign::None) {
        const unsigned last = m_Lines.empty() ? 0 : static_cast<unsigned>(m_Lines.size() - 1);
        m_Resizing = true;
        SetHeight(GetLineBottom(last));
        m_Resizing = false;
    }
    m_PositionsDirty = false;
    OnLinesPositioned();
}

SRect2D CBaseLabel::GetTextBounds() {
    RefreshDirtyLayout();
    SRect2D bounds;
    if (m_Lines.empty()) return bounds;
    const size_t last = m_Lines.size() >= 2 ? m_Lines.size() - 1 : 0;
    bounds.top = GetLineOffsetY(0);
    bounds.bottom = bounds.top + static_cast<float>(last) * (m_LineSpacing + m_LineHeight) + m_LineHeight;
    bounds.left = std::numeric_limits<float>::max();
    bounds.right = -std::numeric_limits<float>::max();
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const float x = GetLineOffsetX(static_cast<unsigned>(i));
        bounds.left = std::min(bounds.left, x);
        bounds.right = std::max(bounds.right, x + m_Lines[i]->GetTextWidth());
    }
    return bounds;
}

void CBaseLabel::AdjustWidthToText() {
    std::shared_ptr<IGfxFont> font = FindFont();
    if (!font) return;
    std::vector<std::string> paragraphs;
    std::vector<uint32_t> starts;
    SplitParagraphs(ReplaceEscapedNewlines(BuildDisplayText()), paragraphs, starts);
    float widest = 0.0f;
    for (const std::string& paragraph : paragraphs) {
        float top = 0.0f, bottom = 0.0f;
        widest = std::max(widest, font->MeasureText(paragraph, top, bottom));
    }
    SetWidth(std::ceil(widest));
}

}  // namespace zk
