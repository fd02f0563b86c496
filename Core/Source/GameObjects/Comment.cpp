// CComment: declaration, the box's show, countdown and hide, its label and
// gestures, the global comment list and the module's invocation, preset and
// font look-ups. The voice-overs and their switches are in CommentVoice.cpp.

#include "Core/Source/GameObjects/Comment.h"

#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/ProjectCommentPresets.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CComment, CGameObject, 0)

namespace {

// Main thread only, like the hierarchies that load the comments. Destroyed
// comments are dropped from it, so it holds one entry per live comment.
std::vector<std::weak_ptr<CComment>> g_CommentList;

// The live comments in list order; expired entries go on the way.
std::vector<std::shared_ptr<CComment>> LiveComments() {
    std::erase_if(g_CommentList, [](const std::weak_ptr<CComment>& entry) { return entry.expired(); });
    std::vector<std::shared_ptr<CComment>> live;
    live.reserve(g_CommentList.size());
    for (const std::weak_ptr<CComment>& entry : g_CommentList)
        if (std::shared_ptr<CComment> comment = entry.lock()) live.push_back(std::move(comment));
    return live;
}

std::shared_ptr<CComment> FirstLiveComment(const std::string& kind) {
    for (const std::shared_ptr<CComment>& comment : LiveComments())
        if (comment->GetCommentType() == kind) return comment;
    return nullptr;
}

void SetCommentText(CComment& comment, std::string* text) {
    if (text) comment.SetText(*text);
}

std::shared_ptr<CWidgetsInputManager> CommentWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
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

bool CComment::HidesOnGesture() { return m_HideOnGesture && !IsEditorMode(); }

void CComment::ListenToGestures(bool listen) {
    if (listen == m_ListeningToGestures) return;
    std::shared_ptr<CWidgetsInputManager> widgets = CommentWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    if (listen)
        widgets->AddInputListener(self, {EGestureType::FirstTouch});
    else
        widgets->RemoveInputListener(self);
    m_ListeningToGestures = listen;
}

void CComment::ShowComment(float seconds) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    // A comment still on screen goes at once, with its hide events.
    FastForward();
    if (!m_Shown && HidesOnGesture()) ListenToGestures(true);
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
    if (HidesOnGesture()) ListenToGestures(false);
}

void CComment::HideComment() { DoHideComment(true); }

bool CComment::IsBusy(float& remainingTime) {
    if (m_RemainingTime > 0.0f) {
        remainingTime = m_RemainingTime;
        return true;
    }
    return CGameObject::IsBusy(remainingTime);
}

void CComment::FastForward() {
    CGameObject::FastForward();
    if (m_RemainingTime <= 0.0f) return;
    DoHideComment(false);
    m_RemainingTime = 0.0f;
}

void CComment::RemChild(uint32_t index) {
    std::shared_ptr<CLabel> label = GetTextLabel();
    if (label && CHierarchyObject::From(GetChild(index)) == label.get()) m_CommentTextLabel.reset();
    CGameObject::RemChild(index);
}

void CComment::Update(float timeStep) {
    CGameObject::Update(timeStep);
    if (!m_Shown || IsEditorMode()) return;
    m_RemainingTime -= timeStep;
    if (m_RemainingTime <= 0.0f) HideComment();
}

void CComment::LeaveLocation() {
    CGameObject::LeaveLocation();
    m_Shown = false;
    // Nothing counts down while it is not shown: a time left would keep the
    // comment busy for good.
    m_RemainingTime = 0.0f;
    SetAlpha(0.0f);
    ListenToGestures(false);
}

void CComment::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    // The children of a loading comment are its stored ones.
    m_AdoptsLabels = !loading;
}

void CComment::OnLoad() {
    CGameObject::OnLoad();
    m_AdoptsLabels = true;
    if (auto self = rtti_pointer_cast<CComment>(GetSelf())) AddToCommentList(self);
}

bool CComment::AddChild(const HierarchyObjectPtr& child) {
    const bool added = CGameObject::AddChild(child);
    CHierarchyObject* object = CHierarchyObject::From(child);
    if (!added || !m_AdoptsLabels || !object || !GetTextLabel()) return added;
    if (auto label = rtti_pointer_cast<CLabel>(object->GetSelf())) m_CommentTextLabel = label;
    return added;
}

void CComment::OnGesturePerformed(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) {
    CGameObject::OnGesturePerformed(widget, info);
    if (m_Shown && info && info->State != EGestureState::Cancelled) HideComment();
}

void CComment::AddToCommentList(const std::shared_ptr<CComment>& comment) {
    const std::vector<std::shared_ptr<CComment>> live = LiveComments();
    if (std::find(live.begin(), live.end(), comment) == live.end()) g_CommentList.push_back(comment);
}

size_t CComment::GetCommentListSize() { return LiveComments().size(); }

void CComment::HideAll() {
    // A copy: hiding runs actions that may load comments.
    for (const std::shared_ptr<CComment>& comment : LiveComments()) comment->HideComment();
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
