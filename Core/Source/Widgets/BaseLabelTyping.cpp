// CBaseLabel::StartTypingEffect: the label's side of the typing effect.
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/LabelTypingEffect.h"

#include <memory>

namespace zk {

void CBaseLabel::StartTypingEffect(const std::string& text, float typingTime, float fadeOutDelay) {
    if (m_Effect) {
        m_Effect->End(*this);
        m_Effect.reset();
    }
    SetCaption(text);
    // The effect remembers the full lines, so they must exist now.
    UpdateLayout();
    PositionLines();
    auto effect = std::make_unique<CLabelTypingEffect>(text, typingTime, fadeOutDelay);
    effect->Start(*this);
    m_Effect = std::move(effect);
}

}  // namespace zk
