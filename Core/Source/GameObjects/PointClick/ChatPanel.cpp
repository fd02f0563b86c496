// CChatPanel: its fields, its registration as the game's chat panel, the
// course of a chat and the label phases.

#include "Core/Source/GameObjects/PointClick/ChatPanel.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatOption.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr const char* kClickMethod = "OnOptionLabelClicked";

// Main thread only; not cleared when the panel dies, it just stops resolving.
std::weak_ptr<CChatPanel> g_instance;

// Whether the pointer was never given an object (an expired one was).
template <class T>
bool NeverSet(const std::weak_ptr<T>& pointer) {
    const std::weak_ptr<T> none;
    return !pointer.owner_before(none) && !none.owner_before(pointer);
}

}  // namespace

ZK_RTTI_IMPLEMENT(CChatPanel, CPanel, 0)

CChatPanel::~CChatPanel() = default;

bool CChatPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChatPanel;
    FieldTable<C> fields(type);
    fields.Field("Header Label", &C::m_HeaderLabel);
    fields.Field("Option Labels", &C::m_OptionLabels);
    fields.Category("Events");
    for (const char* event : {"OnStartChat", "OnEndChat"}) {
        DeclareTrigger<void (*)()>(type, event);
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    }
    fields.Category("");
    DeclareFunction(type, kClickMethod, &C::OnOptionLabelClicked);
    return true;
}

std::shared_ptr<CChatPanel> CChatPanel::GetInstance() { return g_instance.lock(); }

void CChatPanel::OnLoad() {
    CPanel::OnLoad();
    if (!IsEditorMode()) {
        for (const reference_ptr<CLabel>& entry : m_OptionLabels) {
            std::shared_ptr<CLabel> label = entry.lock();
            if (!label) continue;
            // Unique: a reload must not make a click count twice.
            label->ConnectUniqueTriggerTo("OnClick", GetSelf(), kClickMethod);
            label->SetNoInput(true);
            label->SetVisible(false);
            label->SetAlpha(0.0f);
        }
        if (std::shared_ptr<CLabel> header = m_HeaderLabel.lock()) {
            header->SetVisible(false);
            header->SetAlpha(0.0f);
        }
    }
    SetVisible(false);
    SetAlpha(0.0f);
    g_instance = rtti_pointer_cast<CChatPanel>(GetSelf());
}

bool CChatPanel::StartChat(const std::shared_ptr<CChat>& chat, const std::shared_ptr<CChatState>& state) {
    if (!chat || !state) return false;
    m_RunningChat = chat;
    ShowState(state);
    FireOnStartChat();
    return true;
}

void CChatPanel::ShowState(const std::shared_ptr<CChatState>& state) {
    if (state) {
        if (!state->IsReached()) {
            state->SetReached(true);
            state->FireOnFirstShow();
        }
        state->FireOnShow();
    }
    const bool visible = IsVisible();
    if (!state) {
        if (visible) {
            DisableOptionLabels();
            FadeOutLabels(kFadeSeconds, false);
            FadeOut(kFadeSeconds);
        }
    } else if (!visible) {
        SetupLabelTexts(state);
        FadeInLabels(kFadeSeconds, true);
        FadeIn(kFadeSeconds);
    } else {
        // The texts change once the labels are invisible (OnLabelsFadedOut).
        DisableOptionLabels();
        FadeOutLabels(kFadeSeconds, true);
    }
    m_CurrentState = state;
}

int CChatPanel::SetupLabelTexts(const std::shared_ptr<CChatState>& state) {
    if (std::shared_ptr<CLabel> header = m_HeaderLabel.lock())
        header->SetCaption(state ? state->GetHeaderText() : std::string());
    std::vector<std::shared_ptr<CChatOption>> offered;
    for (int i = 0; state && i < state->GetOptionCount(); ++i) {
        std::shared_ptr<CChatOption> option = state->GetOption(i);
        if (option && option->IsOffered()) offered.push_back(std::move(option));
    }
    const int labels = static_cast<int>(m_OptionLabels.size());
    if (static_cast<int>(offered.size()) > labels) {
        LogWarning(__FILE__, __LINE__, "zk::CChatPanel::SetupLabelTexts", 0,
                   "To many options! Found %d to show but only %d labels specified! Ignoring last ones.",
                   static_cast<int>(offered.size()), labels);
        offered.resize(static_cast<size_t>(labels));
    }
    const int shown = static_cast<int>(offered.size());
    for (int i = 0; i < labels; ++i) {
        std::shared_ptr<CLabel> label = GetOptionLabel(i);
        if (label) label->SetCaption(i < shown ? offered[static_cast<size_t>(i)]->GetText() : std::string());
    }
    m_ShownOptions.assign(offered.begin(), offered.end());
    return shown;
}

void CChatPanel::OnOptionLabelClicked(const SEventCallInfo& info) {
    if (!info.sender) return;
    for (int i = 0; i < static_cast<int>(m_OptionLabels.size()); ++i) {
        std::shared_ptr<CLabel> label = GetOptionLabel(i);
        if (label && label.get() == info.sender.get()) {
            SelectOption(i);
            return;
        }
    }
}

void CChatPanel::SelectOption(int position) {
    std::shared_ptr<CChat> chat = m_RunningChat.lock();
    if (!chat) {
        // A chat destroyed while on show cannot go on: close as at its end.
        // With no chat started there is nothing to end.
        if (!NeverSet(m_RunningChat)) EndChat();
        return;
    }
    std::shared_ptr<CChatOption> option;
    if (position >= 0 && position < GetShownOptionCount())
        option = m_ShownOptions[static_cast<size_t>(position)].lock();
    // An option that is gone (or a label without one) leaves the chat where
    // it is; taking it as the end would skip the chat's "OnEnd".
    if (!option) return;
    std::shared_ptr<CChatState> next = chat->ChooseOption(option);
    if (next) {
        ShowState(next);
        return;
    }
    EndChat();
}

void CChatPanel::EndChat() {
    ShowState(nullptr);
    m_RunningChat.reset();
    FireOnEndChat();
}

void CChatPanel::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (m_LabelPhase == kPhaseIdle) return;
    m_LabelTimer -= timeStep;
    if (m_LabelTimer > 0.0f) return;
    const int ended = m_LabelPhase;
    m_LabelPhase = kPhaseIdle;
    if (ended == kPhaseFadingIn)
        EnableOptionLabels();
    else if (ended == kPhaseFadingOut)
        OnLabelsFadedOut();
}

void CChatPanel::OnLabelsFadedOut() {
    SetupLabelTexts(m_CurrentState.lock());
    FadeInLabels(kFadeSeconds, true);
}

void CChatPanel::FadeInLabels(float seconds, bool startPhase) {
    for (int i = 0; i < GetShownOptionCount(); ++i)
        if (std::shared_ptr<CLabel> label = GetOptionLabel(i)) label->FadeIn(seconds);
    if (std::shared_ptr<CLabel> header = m_HeaderLabel.lock()) header->FadeIn(seconds);
    if (!startPhase) return;
    m_LabelTimer = seconds;
    m_LabelPhase = kPhaseFadingIn;
}

void CChatPanel::FadeOutLabels(float seconds, bool startPhase) {
    for (int i = 0; i < GetShownOptionCount(); ++i)
        if (std::shared_ptr<CLabel> label = GetOptionLabel(i)) label->FadeOut(seconds);
    if (std::shared_ptr<CLabel> header = m_HeaderLabel.lock()) header->FadeOut(seconds);
    if (!startPhase) return;
    m_LabelTimer = seconds;
    m_LabelPhase = kPhaseFadingOut;
}

int CChatPanel::EnableOptionLabels() {
    for (int i = 0; i < GetShownOptionCount(); ++i)
        if (std::shared_ptr<CLabel> label = GetOptionLabel(i)) label->SetNoInput(false);
    return GetShownOptionCount();
}

void CChatPanel::DisableOptionLabels() {
    for (int i = 0; i < GetShownOptionCount(); ++i)
        if (std::shared_ptr<CLabel> label = GetOptionLabel(i)) label->SetNoInput(true);
}

void CChatPanel::OnFadeInFinished() {
    CPanel::OnFadeInFinished();
    EnableOptionLabels();
}

void CChatPanel::OnFadeOutFinished() {
    CPanel::OnFadeOutFinished();
    SetupLabelTexts(nullptr);
}

bool CChatPanel::GetHeaderLabelFont(std::string& font) {
    std::shared_ptr<CLabel> header = m_HeaderLabel.lock();
    if (!header) return false;
    font = header->GetFont();
    return true;
}

bool CChatPanel::GetOptionLabelFonts(std::set<std::string>& fonts) {
    bool any = false;
    for (const reference_ptr<CLabel>& entry : m_OptionLabels) {
        std::shared_ptr<CLabel> label = entry.lock();
        if (!label) continue;
        fonts.insert(label->GetFont());
        any = true;
    }
    return any;
}

void CChatPanel::FireOnStartChat() {
    FireTrigger("OnStartChat");
    FireActions("OnStartChat");
}

void CChatPanel::FireOnEndChat() {
    FireTrigger("OnEndChat");
    FireActions("OnEndChat");
}

std::shared_ptr<CLabel> CChatPanel::GetOptionLabel(int position) const {
    if (position < 0 || position >= static_cast<int>(m_OptionLabels.size())) return nullptr;
    return m_OptionLabels[static_cast<size_t>(position)].lock();
}

}  // namespace zk
