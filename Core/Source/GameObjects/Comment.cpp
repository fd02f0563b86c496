// CComment: declaration, the box's show and hide, and the comment module's
// free operations (invocation, voice-overs and their switches, presets).

#include "Core/Source/GameObjects/Comment.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectCommentPresets.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <atomic>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CComment, CGameObject, 0)

namespace {

// The voice-over that started last.
struct SCommentVoice {
    std::weak_ptr<CSoundInstance> sound;
    std::string key;
    bool stopOnLocationLeave = true;
};

// The voice-over switch is read by comments as they start to speak; the
// rest is main thread only, like the sound manager and the hierarchies.
std::atomic<bool> g_VoiceoversEnabled{true};
std::atomic<bool> g_CommentVoicesAllowed{true};
std::shared_ptr<SCommentVoice> g_CurrentVoice;
// Never shrinks: a destroyed comment leaves an expired entry.
std::vector<std::weak_ptr<CComment>> g_LiveComments;

bool IsSpeaking(const std::shared_ptr<CSoundInstance>& sound) { return sound && sound->IsActive(); }

void StopCurrentVoice() {
    if (!g_CurrentVoice) return;
    if (std::shared_ptr<CSoundInstance> sound = g_CurrentVoice->sound.lock(); IsSpeaking(sound)) sound->Stop();
    g_CurrentVoice.reset();
}

void SetCommentText(CComment& comment, std::string* text) {
    if (text) comment.SetText(*text);
}

std::shared_ptr<CComment> FirstLiveComment(const std::string& kind) {
    for (const std::weak_ptr<CComment>& weak : g_LiveComments)
        if (std::shared_ptr<CComment> comment = weak.lock(); comment && comment->GetCommentType() == kind)
            return comment;
    return nullptr;
}

}  // namespace

bool CComment::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CComment;
    FieldTable<C> fields(type);
    fields.Field("Comment Text Label", &C::m_CommentTextLabel)
        .Description("Select a Label object to display the comment text.");
    fields.Field("Comment Type", &C::m_CommentType, kFieldNamedValues);
    fields.Field("Comment Background", &C::m_CommentBackground);
    fields.Field("Hide on Gesture", &C::m_HideOnGesture)
        .Description("If set to true comment will be hidden when any gesture is performed.");
    fields.Field("Fade time", &C::m_CommentFadeTime);
    fields.Field("Scaling background", &C::m_ScalingBackground)
        .Description("If set to true comment's background will be scaling.");
    fields.Field("Default Font Color", &C::m_DefaultFontColor, kFieldFlag1);
    fields.Field("Default Font", &C::m_DefaultFont, kFieldFlag1);
    fields.Field("First Load", &C::m_FirstLoad, kFieldFlag1);
    fields.Field("Background Size Add", &C::m_BackgroundSizeAdd, kFieldFlag1);
    for (const char* event : {"OnShowComment", "OnHideComment"}) {
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
        DeclareTrigger<void (*)()>(type, event);
    }
    DeclareFunction(type, "SetText", &SetCommentText, 0);
    DeclareFunction(type, "HideComment", &C::HideComment, 0);
    return true;
}

CComment::CComment() noexcept { m_BoolFields |= kCommentObjectBit; }

std::shared_ptr<CLabel> CComment::GetTextLabel() { return m_CommentTextLabel.lock(); }

void CComment::SetTextWithPreset(const std::string& text, const std::string& presetName) {
    std::shared_ptr<CLabel> label = GetTextLabel();
    if (!label) return;
    std::shared_ptr<CWidget> background = rtti_pointer_cast<CWidget>(m_CommentBackground.lock());
    if (m_FirstLoad) {
        m_DefaultFont = label->GetFont();
        m_DefaultFontColor = label->GetColor();
        if (background) m_BackgroundSizeAdd = background->GetHeight() - label->GetHeight();
        m_FirstLoad = false;
    }
    // Every show starts from the label's own style, so presets never add up.
    label->SetFont(m_DefaultFont);
    label->SetColor(m_DefaultFontColor);
    if (std::shared_ptr<CCommentPreset> preset = FindCommentPreset(presetName)) {
        if (!preset->GetFontName().empty()) label->SetFont(preset->GetFontName());
        if (!(preset->GetFontColor() == color{0.0f, 0.0f, 0.0f, 0.0f})) label->SetColor(preset->GetFontColor());
    }
    label->SetCaption(text);
    if (background && m_ScalingBackground) background->SetHeight(label->GetHeight() + m_BackgroundSizeAdd);
}

void CComment::SetText(const std::string& text) { SetTextWithPreset(text, "Default"); }

void CComment::ShowComment(float seconds) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    // A comment still on screen goes at once, with its hide events.
    FastForward();
    FireTrigger("OnShowComment");
    FireActions("OnShowComment");
    m_RemainingTime = seconds;
    m_Shown = true;
    SetAlpha(1.0f);
    Show();
    SetEnabled(true);
}

void CComment::DoHideComment(bool fade) {
    if (!m_Shown) return;
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    FireTrigger("OnHideComment");
    FireActions("OnHideComment");
    m_Shown = false;
    m_RemainingTime = 0.0f;
    if (fade)
        FadeOut(m_CommentFadeTime);
    else
        Hide();
}

void CComment::HideComment() { DoHideComment(true); }

void CComment::Update(float timeStep) {
    CGameObject::Update(timeStep);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!m_Shown || (hierarchy && hierarchy->IsToolHierarchy())) return;
    m_RemainingTime -= timeStep;
    if (m_RemainingTime <= 0.0f) HideComment();
}

void CComment::FastForward() {
    CGameObject::FastForward();
    if (m_RemainingTime <= 0.0f) return;
    DoHideComment(false);
    m_RemainingTime = 0.0f;
}

void CComment::OnLoad() {
    CGameObject::OnLoad();
    if (auto self = rtti_pointer_cast<CComment>(GetSelf())) g_LiveComments.push_back(self);
}

void CComment::HideAll() {
    // A copy: hiding runs actions that may load comments.
    const std::vector<std::weak_ptr<CComment>> live = g_LiveComments;
    for (const std::weak_ptr<CComment>& weak : live)
        if (std::shared_ptr<CComment> comment = weak.lock()) comment->HideComment();
}

void CComment::SetVoiceoversEnabled(bool enabled) {
    g_VoiceoversEnabled = enabled;
    if (!enabled || !g_CommentVoicesAllowed) StopCurrentVoice();
}

bool CComment::AreVoiceoversEnabled() { return g_VoiceoversEnabled; }

void CComment::SetCommentVoicesAllowed(bool allowed) {
    g_CommentVoicesAllowed = allowed;
    if (!allowed || !g_VoiceoversEnabled) StopCurrentVoice();
}

void CComment::PauseCurrentCommentSound(bool pause, bool lower) {
    std::shared_ptr<CSoundInstance> voice = GetCurrentCommentSound();
    if (!IsSpeaking(voice)) return;
    if (lower) voice->SetVolume(0.5f);
    voice->SetUserPaused(pause);
}

std::shared_ptr<CSoundInstance> CComment::GetCurrentCommentSound() {
    return g_CurrentVoice ? g_CurrentVoice->sound.lock() : nullptr;
}

const std::string& CComment::GetCurrentCommentKey() { return g_CurrentVoice ? g_CurrentVoice->key : EmptyText(); }

void CComment::StopVoiceOnLocationLeave() {
    if (g_CurrentVoice && g_CurrentVoice->stopOnLocationLeave) StopCurrentVoice();
}

bool CComment::GetMinorFontName(std::string& font) { return GetCommentFontName("Minor", "Default", font); }

bool InvokeComment(const std::string& kind, const std::string& style, const std::string& textKey, float fadeOutDelay,
                   const std::shared_ptr<CHierarchy>&, bool playVoice, bool stopVoiceOnLocationLeave) {
    std::shared_ptr<CComment> comment = FirstLiveComment(kind);
    if (!comment) return false;
    comment->SetTextWithPreset(textKey, style);
    comment->ShowComment(fadeOutDelay);
    if (playVoice) PlayCommentVoice(textKey, stopVoiceOnLocationLeave);
    return true;
}

bool ShowMinorComment(const std::string& textKey, float fadeOutDelay, const std::shared_ptr<CHierarchy>& hierarchy,
                      bool playVoice, bool stopVoiceOnLocationLeave) {
    if (textKey.empty()) return true;
    return InvokeComment("Minor", "Default", textKey, fadeOutDelay, hierarchy, playVoice, stopVoiceOnLocationLeave);
}

void PlayCommentVoice(const std::string& textKey, bool stopOnLocationLeave) {
    if (!g_VoiceoversEnabled || !g_CommentVoicesAllowed) return;
    if (g_CurrentVoice && g_CurrentVoice->key == textKey && IsSpeaking(g_CurrentVoice->sound.lock())) return;
    auto record = std::make_shared<SCommentVoice>();
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    std::shared_ptr<CSoundInstance> sound =
        sounds && !textKey.empty() ? sounds->PlayVoiceover(textKey + ".snd", false) : nullptr;
    // Without a new voice the one speaking stays the current one.
    if (!sound) return;
    record->sound = sound;
    if (g_CurrentVoice)
        if (std::shared_ptr<CSoundInstance> old = g_CurrentVoice->sound.lock(); IsSpeaking(old) && old != sound)
            old->Stop();
    record->key = textKey;
    record->stopOnLocationLeave = stopOnLocationLeave;
    g_CurrentVoice = record;
}

std::shared_ptr<CCommentPreset> FindCommentPreset(const std::string& name) {
    std::shared_ptr<CProject_CommentPresets> presets = CProject_CommentPresets::GetRegistered();
    return presets ? presets->FindPreset(name) : nullptr;
}

bool GetCommentFontName(const std::string& kind, const std::string& presetName, std::string& font) {
    std::shared_ptr<CComment> comment = FirstLiveComment(kind);
    if (!comment) return false;
    std::shared_ptr<CLabel> label = comment->GetTextLabel();
    if (!label) return false;
    std::shared_ptr<CCommentPreset> preset = FindCommentPreset(presetName);
    font = preset && !preset->GetFontName().empty() ? preset->GetFontName() : label->GetFont();
    return true;
}

}  // namespace zk
