#include "Core/Source/Widgets/MarginLabel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/LabelCaption.h"
#include "Core/Source/Widgets/LineBreaking.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <limits>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CMarginLabel, CBaseLabel, 0)

namespace {

CFieldRef g_marginField;

}  // namespace

bool CMarginLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMarginLabel;
    FieldTable<C> fields(type);
    fields.Field(kCaptionField.c_str(), &C::m_Caption, kFieldDisplayedText).Description(kLabelCaptionDescription);
    fields.Bit(kTranslateTextField.c_str(), &C::m_BoolFields, kTranslateTextBit, kFieldFlag1);
    FieldDeclaration margin = fields.Field("Margin", &C::m_Margin);
    margin.Description("Set percentage value of margin.");
    if (CClassField* field = margin.Get()) g_marginField.Assign(field->GetSelf());
    return true;
}

std::shared_ptr<CClassField> CMarginLabel::GetMarginField() { return g_marginField.Get(); }

void CMarginLabel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBaseLabel::OnPropertyChange(field);
    if (!g_marginField.Is(field)) return;
    MarkLayoutDirty();
    MarkPositionsDirty();
    if (m_Margin > kMaxMargin) {
        m_Margin = kMaxMargin;
        FirePropertyChange(field);
    } else if (m_Margin < 0.0f) {
        m_Margin = 0.0f;
        FirePropertyChange(field);
    }
}

std::string CMarginLabel::BuildMarginText() {
    if (!IsTranslateText()) return ReplaceEscapedNewlines(m_Caption);
    std::string text;
    TranslateKey(m_Caption.c_str(), text);
    return ReplaceEscapedNewlines(text);
}

bool CMarginLabel::LinesFit(size_t count) const {
    if (count == 0) return true;
    const float n = static_cast<float>(count);
    return (n - 1.0f) * m_LineSpacing + n * m_LineHeight <= m_Height;
}

float CMarginLabel::ComputeWrapWidth() {
    const float width = m_Width;
    if (!(m_Margin >= 0.0f && m_Margin <= kMaxMargin)) return width;
    const size_t previous = m_Lines.size();
    const float n = static_cast<float>(previous);
    if (m_Height > (n - 1.0f) * m_LineSpacing + n * m_LineHeight) return width - m_Margin * width;
    m_ShrinkFactor -= kShrinkStep;
    return width - m_Margin * width * m_ShrinkFactor;
}

bool CMarginLabel::CanShrinkFurther(const std::string& text, size_t lineCount, IGfxFont* font) const {
    const float passes = (1.0f - m_ShrinkFactor) / kShrinkStep;
    if (passes >= static_cast<float>(kMaxShrinkPasses) - 0.5f) return false;
    // The fewest lines any width gives: one per paragraph.
    std::vector<std::string> unwrapped;
    std::vector<uint32_t> starts;
    BreakTextIntoLines(text, std::numeric_limits<float>::max(), font, false, unwrapped, starts);
    return lineCount > unwrapped.size();
}

uint32_t CMarginLabel::ClampLines(std::vector<std::string>& lines, const std::vector<uint32_t>& starts) const {
    if ((m_BoolFields & kClampTextBit) == 0 || m_VerticalAlign == EVerticalAlign::None) return kNoClamp;
    const int32_t step = static_cast<int32_t>(m_LineHeight + m_LineSpacing + 0.5f);
    if (step <= 0) return kNoClamp;
    const float fitting = m_Height / static_cast<float>(step);
    const size_t maxLines = fitting > 0.0f ? static_cast<size_t>(fitting) : 0;
    if (lines.size() <= maxLines) return kNoClamp;
    lines.resize(maxLines);
    return starts[maxLines];
}

void CMarginLabel::UpdateLayout(uint32_t* clampOffset, std::vector<uint32_t>* lineStarts) {
    const std::shared_ptr<IGfxFont> font = FindFont();
    if (!font) return;
    const std::string text = BuildMarginText();
    const float wrapWidth = ComputeWrapWidth();
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
    BreakTextIntoLines(text, wrapWidth, font.get(), m_AdjustLastLineWrap, lines, starts);
    const uint32_t clamp = ClampLines(lines, starts);
    if (clampOffset) *clampOffset = clamp;
    starts.resize(lines.size());
    if (lineStarts) *lineStarts = starts;
    if (!EnsureLineDrawables(static_cast<unsigned>(lines.size())) || !SetLineTexts(lines)) return;
    MarkPositionsDirty();
    if (LinesFit(lines.size())) {
        m_LayoutDirty = false;
        m_ShrinkFactor = 1.0f;
        m_FitWarningLogged = false;
        return;
    }
    if (CanShrinkFurther(text, lines.size(), font.get())) return;  // next update tries a smaller margin
    m_LayoutDirty = false;
    if (m_FitWarningLogged) return;
    m_FitWarningLogged = true;
    ZK_LOG_WARNING(0, "Margin label text does not fit, even without margin: %zu lines in height %g. Object %s",
                   lines.size(), static_cast<double>(m_Height), GetPath().c_str());
}

}  // namespace zk
