#pragma once
// CBaseMinigame: the base of every puzzle minigame. A minigame is a panel in
// a location's hierarchy or inside a zoom content; concrete games override
// InitializeGame, StartGame, SkipGame and ResetGame. The base owns the life
// cycle (launch now or on entering the location, one initialisation per
// loaded object, start, pause, restoration, the end solved or skipped), the
// saved flags and play clock, the HUD hand-over, the achievement events,
// the reports, the gamepad bindings, and the services the games call on
// their pieces: animators, the held piece, cursor texts and piece lists.
//
// Files: BaseMinigame.cpp (fields, creation, fonts, gamepad bindings),
// BaseMinigameLifeCycle.cpp (enter, launch, show, hide, pause, clock,
// achievement events, HUD hand-over), BaseMinigameEnd.cpp (update, finish,
// skip, reset, hints), BaseMinigameServices.cpp (held piece, cursor text,
// input restriction, guidelines, zooming rectangle, piece lists),
// BaseMinigameAnimators.cpp (the animators it makes).

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseMinigameElement;
class CHUD;
class CHierarchyObject2D;
class CInventory;
class CLinePath;
class CLocationSwitcher;
class CMinigameObject;
class CPathWalker;
class CPopUpContent;
class CRotator;
class CSimpleFader;
class CZoomContent;
class CZoomingRectangle;
struct SEventCallInfo;
struct SObjectGrid;

class CBaseMinigame : public CGameObject, public IHUDMinigame {
    ZK_RTTI_CLASS(CBaseMinigame)

public:
    // The achievement category of minigames.
    static constexpr int32_t kAchievementCategory = 9;
    // The gamepad input type a minigame's controller takes.
    static constexpr int32_t kGamepadContext = 9;
    static constexpr float kDefaultSkipTime = 60.0f;

    CBaseMinigame() noexcept = default;
    ~CBaseMinigame() override;

    // --- Inherited operations ---
    // Busy, with no blocking object, while an animator is pending.
    bool IsBusy(float& remainingTime) override;
    // The panel's step, then every animator finished, the last made first.
    void FastForward() override;
    // Animators, the held piece following the pointer, and the keys of a
    // running minigame that the HUD shows (right button, cheat keys).
    void Update(float timeStep) override;
    // "HelpText_MG" with the content kind's suffix for "Help Text".
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    // The help text with the HUD's help label font and help dialog font.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
    // The logic object's step, then OnHidden.
    void LeaveLocation() override;
    // Registers the mechanics-sound names in editor hierarchies.
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // The gamepad bindings: on "Minigame started" and "OnMinigameRestored",
    // off on "Minigame stopped", "Minigame finished" and "OnMinigameLeft",
    // paused between "OnAnimStart" and "OnAnimEnd"; input type 9.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    bool IsPaused() override { return false; }
    // The creating tool's defaults: the minigame's own "No Input" set.
    void ApplyCreationDefaults() override;
    // "Active".
    bool IsActive() override { return m_Active; }
    void OnZoomShowed() override { OnShown(); }
    void OnZoomClosed() override { OnHidden(); }
    // Activate launches, Deactivate pauses.
    void Activate() override { LaunchGame(); }
    void Deactivate() override { PauseGame(); }
    bool CanGlimmer() override { return false; }
    bool IsHintRelevant() override { return false; }
    // The hint system then asks RefreshHintState.
    bool HasHintToShow() override { return true; }
    // Fires the actions of "OnShowHint".
    void RefreshHintState() override;
    // The fast-forward step's use of the minigame: launched when idle, then
    // skipped silently, so it ends as solved. False when it cannot run.
    bool Interact(const std::shared_ptr<CWidget>& item) override;

    // --- Operations added by the class, in their order ---
    // Hands the minigame to the HUD (skip time, saved skip progress, help).
    virtual void PrepareMinigameView();
    // Takes it back: the skip progress saved, the HUD back in inventory
    // mode, the guidelines hidden.
    virtual void ReleaseMinigameView(bool immediately);
    // The hidden-object scene that hosts the minigame puts it away (true:
    // loaded, or the scene goes back to its search) or brings it back
    // (false: shown as the scene's replacement game). Nothing in the base;
    // the hidden-object minigames pause and resume here.
    void OnHintRequested(bool /*pause*/) override {}
    // ("Active" or "StartOnEnter"), not "Finished", not "Dont touch HUD",
    // and outside a zoom content or inside an active one.
    virtual bool ShouldUseHUD();
    // Lets go of the held piece.
    virtual void DropHoldObject();
    // Ends the game once: nothing unless "Active" and not "Finished".
    virtual void FinishGame();
    virtual bool CanBeSkipped() { return true; }
    virtual void OnSkipRequested() {}
    virtual void OnGameSwitched() {}
    virtual bool IsHOMinigame() { return false; }
    // Reflected "OnOpenDialog": a dialog opened, so the held piece is let go.
    virtual void OnOpenDialog();
    // The validation of a state the minigame stands for: TrySkip (the
    // argument is not read).
    void OnStateValidated(bool valid) override;
    // Only the composite around this minigame reports to the reporter.
    virtual void DisableEventReports() { m_EventReports = false; }
    // Adds the game time since the mark (unless paused), moves the mark.
    virtual int32_t UpdateActiveTime();
    virtual bool GetStartOnEnter() { return m_StartOnEnter; }
    // While true the minigame sends no achievement events.
    virtual bool UsesHOInventory() { return false; }
    // A gamepad grid of the pieces; empty in the base.
    virtual void OnPiecesReset(SObjectGrid& grid);
    // Once per loaded object, before the first start.
    virtual void InitializeGame() {}
    // Every launch; the one-time set-up only while "FirstTimeStarted".
    virtual void StartGame() {}
    // The concrete skip; the base finishes.
    virtual void SkipGame() { FinishGame(); }
    // The base tells the player there is no reset (a minor comment for 2 s).
    virtual void ResetGame();
    // The hint system's question: running or to start on entering, not
    // finished, and the root of its scene (its zoom content, else its
    // hierarchy's root) active, or no such root.
    virtual bool WantsHint();

    // --- IHUDMinigame ---
    std::shared_ptr<CBaseMinigame> GetHUDMinigame() override;
    // Skips (InvokeSkip) only while running, shown by the HUD of its own
    // map, nothing carried as cursor text and no item in hand.
    void TrySkip() override;
    void ToggleGuidelines(const std::shared_ptr<CHierarchyObject>& sender) override;
    void UseLocationSwitcher() override;
    std::string GetHelpText() override { return m_HelpText; }

    // --- Life cycle ---
    // Launches now when the minigame's map is the current one, else marks
    // "StartOnEnter"; nothing in an editor hierarchy.
    void LaunchGame();
    // The launch proper: nothing while "Active" or "Finished".
    void DoLaunchGame();
    // Stops a running game without ending it.
    void PauseGame();
    // The minigame comes into or goes out of the player's view.
    void OnShown();
    void OnHidden();
    // Skips now: the skip events, then SkipGame. Refused (nothing at all,
    // with a log line) unless "Active" and not "Finished".
    void InvokeSkip();
    // The next InvokeSkip ends the game as solved (fast-forward, cheat).
    void SetSilentSkip(bool silent) { m_SilentSkip = silent; }
    bool IsSilentSkip() const { return m_SilentSkip; }

    bool IsFinished() const { return m_Finished; }
    bool IsFirstTimeInitialized() const { return m_FirstTimeInitialized; }
    bool IsFirstTimeStarted() const { return m_FirstTimeStarted; }
    bool IsSkipping() const { return m_Skipping; }
    bool WasSkipped() const { return m_WasSkipped; }
    bool IsWasLeaved() const { return m_WasLeaved; }
    bool IsDontTouchHUD() const { return m_DontTouchHUD; }
    void SetDontTouchHUD(bool dontTouch) { m_DontTouchHUD = dontTouch; }
    bool AreEventReportsEnabled() const { return m_EventReports; }
    bool IsAchievementReported() const { return m_AchievementReported; }
    bool IsPlayClockRunning() const { return m_PlayClockStart >= 0; }
    int32_t GetActiveTime() const { return m_ActiveTime; }
    float GetMinigameDifficulty() const { return m_MinigameDifficulty; }
    float GetSkipSavedTime() const { return m_SkipSavedTime; }
    // "PlayTime" plus the running clock's time.
    int32_t GetPlayTime();
    // The effective skip time (seconds) from the current difficulty.
    float GetSkipTime();
    // The active HUD, or empty with "Dont touch HUD".
    std::shared_ptr<CHUD> GetHUD();
    // The inventory, or empty with "Dont touch HUD".
    std::shared_ptr<CInventory> GetInventory();
    // The HUD's active minigame is this one.
    bool IsCurrentHUDMinigame();
    // The nearest zoom content around the minigame (itself included).
    std::shared_ptr<CZoomContent> GetZoomContent();
    // Game time (milliseconds) of the minigame's project; 0 without one.
    int32_t GetGameTimeNow();

    // Play clock.
    void StartPlayClock();
    void StopPlayClock();

    // --- Services for the concrete games ---
    // Animators: made on a weak copy of the target, appended, returned.
    std::shared_ptr<CRotator> RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle, float duration,
                                           float delay);
    std::shared_ptr<CSimpleFader> FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn, float duration,
                                             float delay);
    std::shared_ptr<CPathWalker> MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target, const CLinePath& path,
                                                     float delay);
    // A walk of the element's piece to the position (parent coordinates, or
    // absolute ones turned into the minigame's frame); with a time of 0 or
    // less the piece is placed at once and nothing is returned.
    std::shared_ptr<CPathWalker> MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                       const vec2& target, float time);
    std::shared_ptr<CPathWalker> MoveElementOnLinePathAbsolute(const std::shared_ptr<CHierarchyObject2D>& element,
                                                               const vec2& target, float time);
    bool AreTimedTasksDone() const { return m_Animators.IsEmpty(); }
    CAnimatorList& GetAnimators() { return m_Animators; }

    // The held piece: shown as the cursor's text layer, or following the
    // pointer (the follow-pointer flag); the concrete game sets it.
    void SetHoldObject(const std::shared_ptr<CMinigameObject>& piece) { m_HoldObject = piece; }
    const std::shared_ptr<CMinigameObject>& GetHoldObject() const { return m_HoldObject; }
    void SetFollowPointer(bool follow) { m_FollowPointer = follow; }
    bool IsFollowPointer() const { return m_FollowPointer; }
    // The cursor's layer 8 shows the text at the offset; switchers and
    // buttons take no input while a text is shown.
    void SetCursorText(const std::string& text);
    void SetCursorTextAt(const std::string& text, const vec2& offset);
    bool HasCursorText() const { return m_CursorText; }
    // Filter set 1: only minigame pieces and minigames take input.
    void RestrictInputToMinigame(bool restrict);
    // Filter set 1: switchers and buttons blocked.
    void BlockButtonsWhileHolding(bool block);
    void ShowGuidelines(bool show, const std::shared_ptr<CHierarchyObject>& sender);
    void ApplyZoomingRectangle(bool apply);

    // Piece lists: every minigame piece among the parent and its
    // descendants, each before its children; with a target and handler the
    // pieces' "OnMouseLeftButtonDown" connect to it.
    static void CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& out,
                                const std::shared_ptr<CHierarchyObject>& parent);
    static void CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& out,
                                const std::shared_ptr<CHierarchyObject>& parent,
                                const std::shared_ptr<CHierarchyObject>& target, const std::string& handler);
    static void SetElementsInputEnabled(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool enabled);
    static void SetElementsOverCursor(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool on);
    static void SetElementsQuestionCursor(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool on);

    // Reflected "OnAnimStart" and "OnAnimEnd": raise the triggers of the
    // same names.
    void OnAnimStart();
    void OnAnimEnd();

    // --- Saved progress (group "Logic") ---
    bool m_Active = false;                                // "Active"
    bool m_FirstTimeInitialized = true;                   // "FirstTimeInitialized"
    bool m_FirstTimeStarted = true;                       // "FirstTimeStarted"
    bool m_WasLeaved = false;                             // "WasLeaved"
    bool m_Finished = false;                              // "Finished"
    bool m_DontTouchHUD = false;                          // "Dont touch HUD"
    bool m_StartOnEnter = false;                          // "StartOnEnter"
    int32_t m_PlayTime = 0;                               // "PlayTime"
    float m_SkipSavedTime = 0.0f;                         // "SkipSavedTime"
    float m_MinigameTimeModifier = 1.0f;                  // "Minigame Time Modifier"
    std::string m_HelpText;                               // "Help Text"
    reference_ptr<CPopUpContent> m_GuidelinesPopup;       // "Guidelines popup"
    reference_ptr<CZoomingRectangle> m_ZoomingRectangle;  // "ZoomingRectangle for game"
    bool m_PlaysMechanicsSounds = true;                   // "Plays mechanics sounds"
    bool m_HideZoomsOnSkip = true;                        // "Hide Zooms/Popups on Skip"
    std::string m_XboxLiveHelpContext;                    // "XboxLive Help Context"
    reference_ptr<CLocationSwitcher> m_LocationSwitcher;  // "Location Switcher"

protected:
    // Sends one achievement event or result for this minigame.
    void NotifyMinigameAchievement(int32_t event);
    void NotifyMinigameResult(int32_t event, int32_t attribute);
    // Enter and Start (once per showing), Finish with Cancel and Leave.
    void SendEnterAndStart();
    void SendCancelAndLeave();

private:
    CAnimatorList m_Animators;
    float m_SkipTime = kDefaultSkipTime;
    float m_MinigameDifficulty = 0.25f;
    bool m_CursorText = false;
    bool m_FollowPointer = false;
    bool m_Skipping = false;
    bool m_Initialized = false;
    bool m_WasSkipped = false;
    bool m_SilentSkip = false;
    bool m_AchievementReported = false;
    bool m_EventReports = true;
    int32_t m_ActiveTime = 0;
    int32_t m_ActiveTimeMark = 0;
    int32_t m_PlayClockStart = -1;
    bool m_PlayClockFlag = false;
    std::shared_ptr<CMinigameObject> m_HoldObject;

    // Runs InitializeGame once per loaded object.
    void InitializeOnce();
};

}  // namespace zk
