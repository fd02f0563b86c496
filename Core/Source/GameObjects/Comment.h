#pragma once
// CComment: a comment box of the HUD or of a scene, the protagonist's short
// remark in a label over an optional background, addressed by its kind
// ("Comment Type"). Every comment joins a global list as it loads; a request
// to comment picks the first live one of the requested kind, styles the text
// with a named preset, shows it for a while and may speak its voice-over,
// a sound named after the text key. The box fades out when its time is up,
// when a newer comment replaces it, or when the player uses something
// (HideAll).
//
// Also the comment module's free operations: invoking a comment, the minor
// comment, the voice-over of a comment and the two voice switches, presets
// and the font a comment of a kind draws with.

#include "Core/Source/GameObjects/GameObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CCommentPreset;
class CHierarchy;
class CLabel;
class CSoundInstance;

class CComment : public CGameObject {
    ZK_RTTI_CLASS(CComment)

public:
    static constexpr uint32_t kCommentObjectBit = 0x400;

    CComment() noexcept;

    // --- The box ---
    // The label's own font and colour (captured at the first show), then
    // the preset's, then the text; a scaling background follows the label's
    // height. Nothing without the text label.
    void SetTextWithPreset(const std::string& text, const std::string& presetName);
    // In the preset "Default".
    void SetText(const std::string& text);
    // A comment still shown goes at once; then "OnShowComment" and the
    // comment shows for the seconds.
    void ShowComment(float seconds);
    // "OnHideComment", then the comment fades out over "Fade time" or, without
    // the fade, goes at once. Nothing while it is not shown.
    void DoHideComment(bool fade);
    void HideComment();
    const std::string& GetCommentType() const { return m_CommentType; }
    bool IsShown() const { return m_Shown; }
    std::shared_ptr<CLabel> GetTextLabel();
    float GetRemainingTime() const { return m_RemainingTime; }

    // --- Inherited operations ---
    // Busy while the countdown runs, with the time left; else the panel's
    // answer.
    bool IsBusy(float& remainingTime) override;
    // The panel's; then a running countdown ends at once, without a fade.
    void FastForward() override;
    // Removing the text label forgets it.
    using CGameObject::RemChild;
    void RemChild(uint32_t index) override;
    // The countdown outside editor hierarchies; at 0 the comment fades out.
    void Update(float timeStep) override;
    // Gone at once, without events.
    void LeaveLocation() override;
    // A comment made while its hierarchy loads adopts no labels until it
    // has loaded.
    void OnCreate(bool loading) override;
    // Joins the global comment list.
    void OnLoad() override;
    // A label added to a comment whose text label resolves becomes its
    // text label.
    bool AddChild(const HierarchyObjectPtr& child) override;
    // With "Hide on Gesture": any gesture that is not cancelled fades the
    // shown comment out.
    void OnGesturePerformed(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    bool CanGlimmer() override { return false; }

    // --- The module ---
    // Hides every live comment. Main thread only.
    static void HideAll();
    // The two voice switches; a voice-over starts only while both are on.
    // Turning either off stops the speaking voice and forgets it.
    static void SetVoiceoversEnabled(bool enabled);
    static bool AreVoiceoversEnabled();
    static void SetCommentVoicesAllowed(bool allowed);
    // Pauses (true) or resumes (false) the speaking voice; lower first sets
    // its level to 0.5. Nothing without a speaking voice.
    static void PauseCurrentCommentSound(bool pause, bool lower);
    // The voice-over that started last, while it lives, and its key.
    static std::shared_ptr<CSoundInstance> GetCurrentCommentSound();
    static const std::string& GetCurrentCommentKey();
    // Leaving a location stops the speaking voice when it asked for that.
    static void StopVoiceOnLocationLeave();
    // The font of a "Minor" comment in the preset "Default".
    static bool GetMinorFontName(std::string& font);
    // The entries of the global comment list: one per live loaded comment
    // (destroyed ones are dropped).
    static size_t GetCommentListSize();
    // Listening to the input's gestures ("Hide on Gesture" while shown).
    bool IsListeningToGestures() const { return m_ListeningToGestures; }

private:
    reference_ptr<CLabel> m_CommentTextLabel;             // "Comment Text Label"
    std::string m_CommentType = "Minor";                  // "Comment Type"
    reference_ptr<CHierarchyObject> m_CommentBackground;  // "Comment Background"
    bool m_HideOnGesture = false;                         // "Hide on Gesture"
    float m_CommentFadeTime = 0.35f;                      // "Fade time"
    bool m_ScalingBackground = true;                      // "Scaling background"
    color m_DefaultFontColor{0.0f, 0.0f, 0.0f, 0.0f};     // "Default Font Color"
    std::string m_DefaultFont;                            // "Default Font"
    bool m_FirstLoad = true;                              // "First Load"
    float m_BackgroundSizeAdd = 0.0f;                     // "Background Size Add"
    bool m_Shown = false;
    float m_RemainingTime = 0.0f;
    bool m_ListeningToGestures = false;
    bool m_AdoptsLabels = true;

    // The comment joins the global list once.
    static void AddToCommentList(const std::shared_ptr<CComment>& comment);
    // Outside editor hierarchies, with "Hide on Gesture".
    bool HidesOnGesture();
    void ListenToGestures(bool listen);
};

// Shows the text on the first live comment of the kind (exact, case counts)
// in the preset's style for the given seconds and, when asked, speaks its
// voice-over; false when no comment of the kind is live.
bool InvokeComment(const std::string& kind, const std::string& style, const std::string& textKey, float fadeOutDelay,
                   const std::shared_ptr<CHierarchy>& hierarchy, bool playVoice, bool stopVoiceOnLocationLeave);
// A "Minor" comment in the style "Default"; an empty key shows nothing and
// answers true.
bool ShowMinorComment(const std::string& textKey, float fadeOutDelay, const std::shared_ptr<CHierarchy>& hierarchy,
                      bool playVoice, bool stopVoiceOnLocationLeave);
// Speaks "<key>.snd" through the sound manager; one comment voice at a time,
// and the voice that is speaking is not started again.
void PlayCommentVoice(const std::string& textKey, bool stopOnLocationLeave);
// The preset of that name among the registered comment presets, or empty.
std::shared_ptr<CCommentPreset> FindCommentPreset(const std::string& name);
// The font a comment of the kind would draw the preset with: the preset's
// font, else its label's; false without such a comment or its label.
bool GetCommentFontName(const std::string& kind, const std::string& presetName, std::string& font);

}  // namespace zk
