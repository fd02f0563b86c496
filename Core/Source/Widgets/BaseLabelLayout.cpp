// The label's text: display text, the layout pass, font metrics and the
// line drawables.

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/LineBreaking.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/TextHash.h"

#include <algorithm>

namespace zk {
namespace {

uint32_t HashText(const std::string& text) {
    TextHash hash;
    hash.Update(text.data(), text.size());
    return hash.Finish();
}

}  // namespace

std::shared_ptr<IGfxFont> CBaseLabel::FindFont() const {
    IMorl* root = GetCore();
    if (!root) root = GetEngineRoot();
    return root ? root->GetFont(m_FontName) : nullptr;
}

bool CBaseLabel::TranslateKey(const char* key, std::string& out) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale && key && locale->Translate(key, out);
}

std::string CBaseLabel::BuildDisplayText() {
    if (!m_OverrideText.empty()) return m_OverrideText;
    m_TextHash = 0;
    if (!IsTranslateText()) return m_Caption;
    std::string text;
    if (TranslateKey(m_Caption.c_str(), text)) {
        std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
        if (locale && locale->IsDynamicText(m_Caption)) m_TextHash = HashText(text);
    }
    return text;
}

void CBaseLabel::UpdateFontMetrics() {
    std::shared_ptr<IGfxFont> font = FindFont();
    m_Ascender = font ? static_cast<float>(font->GetAscent()) : 0.0f;
    m_Descender = font ? static_cast<float>(font->GetDescent()) : 0.0f;
    m_LineHeight = font ? static_cast<float>(font->GetLineHeight()) : 0.0f;
    for (const std::shared_ptr<IGfxText2D>& line : m_Lines) line->SetFontName(m_FontName);
}

uint32_t CBaseLabel::ClampLines(std::vector<std::string>& lines, std::vector<uint32_t>& starts) const {
    if (!IsClampText() || m_VerticalAlign == EVerticalAlign::None) return kNoClamp;
    const auto step = static_cast<int32_t>(m_LineHeight + m_LineSpacing + 0.5f);
    if (step <= 0) return kNoClamp;
    const float fitting = m_Height / static_cast<float>(step);
    const size_t maxLines = fitting > 0.0f ? static_cast<size_t>(fitting) : 0;
    if (lines.size() <= maxLines) return kNoClamp;
    const uint32_t offset = starts[maxLines];
    lines.resize(maxLines);
    starts.resize(maxLines);
    return offset;
}

void CBaseLabel::HandRestToNextLabel(const std::string& text, uint32_t clampOffset) {
    std::shared_ptr<CBaseLabel> next = GetNextLabel();
    // A label named as its own next label would feed itself its own rest.
    if (!next || next.get() == this) return;
    const size_t from = std::min<size_t>(clampOffset, text.size());
    next->SetOverrideText(text.substr(from));
}

void CBaseLabel::UpdateLayout(uint32_t* clampOffset, std::vector<uint32_t>* lineStarts) {
    std::shared_ptr<IGfxFont> font = FindFont();
    if (!font) return;
    const std::string text = ReplaceEscapedNewlines(BuildDisplayText());
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
    BreakTextIntoLines(text, m_Width, font.get(), m_AdjustLastLineWrap, lines, starts);
    const uint32_t clamp = ClampLines(lines, starts);
    HandRestToNextLabel(text, clamp);
    if (clampOffset) *clampOffset = clamp;
    if (lineStarts) *lineStarts = starts;
    if (!EnsureLineDrawables(static_cast<unsigned>(lines.size()))) return;
    OnLinesBuilt(starts);
    if (!SetLineTexts(lines)) return;
    m_LayoutDirty = false;
    m_PositionsDirty = true;
}

bool CBaseLabel::EnsureLineDrawables(unsigned count) {
    while (m_Lines.size() < count) {
        std::shared_ptr<IGfxText2D> line = CreateText2D();
        if (!line) return false;
        line->SetFontName(m_FontName);
        line->SetColor(GetColorAbsolute());
        line->SetRenderGroup(GetRenderLayer());
        line->SetVisible(IsVisible());
        line->SetPixelSnapping(!IsTextAlignmentDisabled());
        line->SetHorizontalAlignment(GetTextHorizontalAlign());
        line->SetVerticalAlignment(GetTextVerticalAlign());
        m_Lines.push_back(line);
    }
    while (m_Lines.size() > count) {
        RemoveImage2D(m_Lines.back());
        m_Lines.pop_back();
    }
    return true;
}

bool CBaseLabel::SetLineTexts(const std::vector<std::string>& lines) {
    if (lines.size() != m_Lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) SetLineText(static_cast<unsigned>(i), lines[i]);
    return true;
}

bool CBaseLabel::SetLineText(unsigned line, const std::string& text) {
    if (line >= m_Lines.size()) return false;
    m_Lines[line]->SetText(text);
    return true;
}

void CBaseLabel::CheckDynamicText() {
    if (!m_OverrideText.empty() || m_TextHash == 0 || !IsTranslateText()) return;
    const uint32_t previous = m_TextHash;
    BuildDisplayText();
    if (m_TextHash == previous) return;
    m_LayoutDirty = true;
    m_PositionsDirty = true;
}

}  // namespace zk
