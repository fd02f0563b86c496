#pragma once
// CLabelTypingEffect: shows a label's text character by character over a
// given time, and hides the label after a given delay. The label owns it
// (CBaseLabel::StartTypingEffect creates it) and drives it every update until
// it reports that it is finished; then the label ends and deletes it.

#include "Core/Source/Widgets/LabelEffect.h"

#include <string>
#include <vector>

namespace zk {

class CBaseLabel;

class CLabelTypingEffect : public CLabelEffect {
public:
    // Running from the start; the hide countdown starts at the fade-out
    // delay (0 or less: the label never hides).
    CLabelTypingEffect(const std::string& text, float typingTime, float fadeOutDelay);

    // Gives every line its full text again and stops.
    void End(CBaseLabel& label) override;
    // Not running and the countdown over.
    bool IsFinished(CBaseLabel& label) override;
    // Reveals what is due, then counts down to hiding the label.
    void Update(CBaseLabel& label, float dt) override;
    // Remembers the label's full lines, then shows what is due at once.
    void Start(CBaseLabel& label) override;

    // Advances the clock by dt and shows as many code points as are due,
    // spread over the lines in order.
    void RevealStep(CBaseLabel& label, float dt);

    const std::string& GetText() const { return m_Text; }
    float GetTypingTime() const { return m_TypingTime; }
    float GetFadeOutDelay() const { return m_FadeOutDelay; }
    bool IsRunning() const { return m_Running; }
    float GetRemaining() const { return m_Remaining; }
    float GetElapsed() const { return m_Elapsed; }
    const std::vector<std::string>& GetFullLines() const { return m_FullLines; }

private:
    std::string m_Text;  // dictionary key of the typed text
    float m_TypingTime = 1.0f;
    float m_FadeOutDelay = 10.0f;
    bool m_Running = false;
    float m_Remaining = 0.0f;  // seconds until the label hides
    float m_Elapsed = 0.0f;    // seconds since the start
    std::vector<std::string> m_FullLines;
};

}  // namespace zk
