#pragma once
// CChatPanel: the panel that shows the running chat: a header label with the
// current state's text and one option label per answer on offer. Content
// changes fade over 0.5 s: the panel in and out with the chat, the labels
// out, refilled while invisible, and back in between two states. Option
// labels take clicks only while fully shown. The most recently loaded panel
// is the game's chat panel.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CChat;
class CChatOption;
class CChatState;
class CLabel;
struct SEventCallInfo;

class CChatPanel : public CPanel {
    ZK_RTTI_CLASS(CChatPanel)

public:
    // Every fade of the panel and its labels, and each label phase.
    static constexpr float kFadeSeconds = 0.5f;
    // Label phases: idle; labels fading out before a refill; labels fading
    // in before they take input.
    static constexpr int kPhaseIdle = 0;
    static constexpr int kPhaseFadingOut = 1;
    static constexpr int kPhaseFadingIn = 2;

    CChatPanel() noexcept = default;
    ~CChatPanel() override;

    // The panel the last loaded hierarchy registered; empty when it is gone.
    static std::shared_ptr<CChatPanel> GetInstance();

    // False when either is empty; otherwise the chat runs from the state.
    bool StartChat(const std::shared_ptr<CChat>& chat, const std::shared_ptr<CChatState>& state);
    // An empty state closes the panel.
    void ShowState(const std::shared_ptr<CChatState>& state);
    // Fills the header and option labels for the state; the number of
    // options shown.
    int SetupLabelTexts(const std::shared_ptr<CChatState>& state);
    // The target of the option labels' "OnClick".
    void OnOptionLabelClicked(const SEventCallInfo& info);
    void SelectOption(int position);
    int EnableOptionLabels();
    void DisableOptionLabels();
    void FadeInLabels(float seconds, bool startPhase);
    void FadeOutLabels(float seconds, bool startPhase);
    void OnLabelsFadedOut();
    bool GetHeaderLabelFont(std::string& font);
    bool GetOptionLabelFonts(std::set<std::string>& fonts);
    void FireOnStartChat();
    void FireOnEndChat();

    std::shared_ptr<CChat> GetRunningChat() const { return m_RunningChat.lock(); }
    std::shared_ptr<CChatState> GetCurrentState() const { return m_CurrentState.lock(); }
    int GetShownOptionCount() const { return static_cast<int>(m_ShownOptions.size()); }
    int GetLabelPhase() const { return m_LabelPhase; }
    float GetLabelTimer() const { return m_LabelTimer; }

    void Update(float timeStep) override;
    void OnLoad() override;
    // The end of the panel's own fade-in: the shown options take input.
    void OnFadeInFinished() override;
    // The end of the panel's fade-out: every caption is cleared.
    void OnFadeOutFinished() override;

private:
    std::shared_ptr<CLabel> GetOptionLabel(int position) const;
    // Ends the chat on show: hides the panel, forgets the chat and fires
    // "OnEndChat".
    void EndChat();

    reference_ptr<CLabel> m_HeaderLabel;                // "Header Label"
    std::vector<reference_ptr<CLabel>> m_OptionLabels;  // "Option Labels"

    std::weak_ptr<CChat> m_RunningChat;
    std::weak_ptr<CChatState> m_CurrentState;
    std::vector<std::weak_ptr<CChatOption>> m_ShownOptions;
    float m_LabelTimer = 0.0f;
    int m_LabelPhase = kPhaseIdle;
};

}  // namespace zk
