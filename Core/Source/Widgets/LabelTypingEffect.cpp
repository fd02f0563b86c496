#include "Core/Source/Widgets/LabelTypingEffect.h"

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>

namespace zk {

namespace {

// The dictionary text of the key; the key itself without a locale system.
std::string TranslateTypedText(const std::string& key) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->Translate(key) : key;
}

}  // namespace

CLabelTypingEffect::CLabelTypingEffect(const std::string& text, float typingTime, float fadeOutDelay)
    : m_Text(text),
      m_TypingTime(typingTime),
      m_FadeOutDelay(fadeOutDelay),
      m_Running(true),
      m_Remaining(fadeOutDelay) {}

void CLabelTypingEffect::Start(CBaseLabel& label) {
    m_FullLines.clear();
    for (const std::shared_ptr<IGfxText2D>& line : label.GetLines())
        m_FullLines.push_back(line ? line->GetText() : std::string());
    RevealStep(label, 0.0f);
}

void CLabelTypingEffect::Update(CBaseLabel& label, float dt) {
    RevealStep(label, dt);
    if (m_Remaining <= 0.0f) return;
    m_Remaining -= dt;
    if (m_Remaining > 0.0f) return;
    m_Remaining = 0.0f;
    label.Hide();
    m_Running = false;
}

bool CLabelTypingEffect::IsFinished(CBaseLabel&) { return !m_Running && !(m_Remaining > 0.0f); }

void CLabelTypingEffect::End(CBaseLabel& label) {
    for (size_t i = 0; i < m_FullLines.size(); ++i) label.SetLineText(static_cast<unsigned>(i), m_FullLines[i]);
    m_Running = false;
    m_Remaining = 0.0f;
}

void CLabelTypingEffect::RevealStep(CBaseLabel& label, float dt) {
    if (!m_Running) return;
    const std::string full = TranslateTypedText(m_Text);
    const size_t total = Utf8Length(full);
    m_Elapsed += dt;
    // Counted over the whole translated text in single precision: the lines
    // lack the blanks that line breaking removed, so they fill a little early.
    size_t due = total;
    if (m_TypingTime > 0.0f) {
        // Converted only inside [0, total]: a tiny typing time or a long
        // clock would overflow the integer.
        const float ratio = static_cast<float>(total) * (m_Elapsed / m_TypingTime);
        if (ratio < static_cast<float>(total)) due = ratio > 0.0f ? static_cast<size_t>(ratio) : 0;
    }
    size_t shown = std::min(due, total);
    if (shown >= total) {
        shown = full.size();
        m_Running = false;
    }
    for (size_t i = 0; i < m_FullLines.size(); ++i) {
        const std::string& line = m_FullLines[i];
        const size_t length = Utf8Length(line);
        if (shown < length) {
            label.SetLineText(static_cast<unsigned>(i), shown == 0 ? std::string() : Utf8Substring(line, 0, shown));
            shown = 0;
        } else {
            label.SetLineText(static_cast<unsigned>(i), line);
            shown -= length;
        }
    }
}

}  // namespace zk
