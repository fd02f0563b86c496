#include "Core/Source/Widgets/Text.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CText, CLabel, 0)

namespace {

CFieldRef g_textParagraphSpacingField;

int32_t TextRoundHalfUp(float value) { return static_cast<int32_t>(value + 0.5f); }

}  // namespace

bool CText::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CText;
    FieldTable<C> fields(type);
    FieldDeclaration spacing = fields.Field("Paragraph Spacing", &C::m_ParagraphSpacing);
    spacing.Description("This property specifies the distance between paragraphs.");
    if (CClassField* field = spacing.Get()) g_textParagraphSpacingField.Assign(field->GetSelf());
    return true;
}

float CText::GetLineOffsetY(unsigned index) {
    const size_t count = m_Lines.size();
    if (index >= count) return 0.0f;
    if (m_LineHeight <= 0.0f) UpdateFontMetrics();
    if (m_VerticalAlign == EVerticalAlign::Justify) return CLabel::GetLineOffsetY(index);

    // Signed arithmetic throughout: a label lower than its text gives
    // negative offsets, never wrapped ones.
    const int64_t i = index;
    const int64_t last = count >= 2 ? static_cast<int64_t>(count) - 1 : 0;
    const int64_t height = TextRoundHalfUp(m_Height);
    const int64_t lineHeight = TextRoundHalfUp(m_LineHeight);
    const int64_t free = height - lineHeight;
    const int64_t step = lineHeight + TextRoundHalfUp(m_LineSpacing);
    const int64_t spacing = TextRoundHalfUp(m_ParagraphSpacing);
    const int64_t lastParagraph = m_Paragraphs.empty() ? 0 : m_Paragraphs.back();
    const int64_t paragraph = index < m_Paragraphs.size() ? m_Paragraphs[index] : lastParagraph;
    switch (m_VerticalAlign) {
        case EVerticalAlign::Center:
            return static_cast<float>(i * step + paragraph * spacing +
                                      (free - step * last - lastParagraph * spacing) / 2);
        case EVerticalAlign::Bottom:
            return static_cast<float>(free + step * (i - last) - spacing * (lastParagraph - paragraph));
        default:
            return static_cast<float>(i * step + paragraph * spacing);
    }
}

void CText::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CLabel::OnPropertyChange(field);
    if (g_textParagraphSpacingField.Is(field)) MarkPositionsDirty();
}

}  // namespace zk
