#pragma once
// CCutsceneInvoker: the full-screen widget that plays a cut-scene. Its
// "Scenarios" children (invoke-cutscene actions) are the steps, each a
// scenario and/or a movie panel. While it plays it holds the scene's zoom,
// sits under the HUD's cut-scene parent between the black bars, takes the
// input with its skip button only, and keeps hint effects quiet; a step ends
// with its scenario or movie, a click or the gamepad "Step", and the skip
// button, the gamepad "Skip", the back key or a fast-forward skip the rest.
//
// Files: CutsceneInvoker.cpp (class definition, set-up, input),
// CutsceneInvokerPlay.cpp (playing, stepping, skipping and finishing).

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CActionLogic;
class CBaseScene2D;
class CCutsceneElement;
class CHUD;
class CInvokeCutsceneAction;
class CZoomingRectangle;
struct SEventCallInfo;

class CCutsceneInvoker : public CWidget {
    ZK_RTTI_CLASS(CCutsceneInvoker)

public:
    // "Hide blackbars": hide at the end, or leave them for the HUD's next
    // location entry; any other value leaves them.
    static constexpr int32_t kHideBlackbarsAtEnd = 0;
    static constexpr int32_t kHideBlackbarsOnEnterLocation = 1;
    // Gamepad actions the invoker offers while it plays.
    static constexpr int32_t kGamepadSkip = 14;
    static constexpr int32_t kGamepadStep = 24;

    CCutsceneInvoker() noexcept = default;
    ~CCutsceneInvoker() override;

    virtual bool IsPlaying() { return m_Playing; }
    virtual void PlayCutscene();
    // Steps through to the end; nothing while it does not play.
    virtual void SkipCutscene();
    // Ends a play after its last step.
    virtual void FinishCutscene();
    // Plays the first step, once per play.
    virtual void DoStart();
    // Undoes what the play set up and fires "OnFinished".
    virtual void DoStop();

    // The step's "OnEnd".
    void ScenarioFinished(const SEventCallInfo& info);
    void StepForward();
    void PlayCurrentScenario();
    void ReleaseCurrentScenario();

    std::shared_ptr<CActionLogic> GetScenarioAction(uint32_t index) const;
    std::shared_ptr<CCutsceneElement> GetCutsceneElement(uint32_t index) const;
    std::shared_ptr<CCutsceneElement> GetCurrentElement() const { return GetCutsceneElement(m_CurrentStep); }
    // "Custom skip button" when it resolves, else the active HUD's.
    std::shared_ptr<CWidget> GetSkipButton() const;
    void UpdateSkipButton(bool on);
    void SetShowSkip(bool show);
    void SetCutsceneInputFilter(bool on);
    void SetupInvoker();

    bool IsBusy(float& remainingTime) override;
    // A playing invoker skips to its end.
    void FastForward() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // A full-screen step spares the renderer what lies behind it.
    void RefreshGfx(bool force) override;
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    bool GetSkipOnBackButton() const { return m_SkipOnBackButton; }
    bool IsAlreadyPlayed() const { return m_AlreadyPlayed; }
    // "Custom skip button" resolves to a visible widget.
    bool IsCustomSkipButtonVisible() const;
    bool IsStarted() const { return m_Started; }
    bool IsSkipped() const { return m_Skipped; }
    uint32_t GetCurrentStep() const { return m_CurrentStep; }
    size_t GetScenarioCount() const { return m_Scenarios.size(); }

    // --- Fields, in registration order ---
    bool m_StepForwardOnScenarioEnd = true;           // "Step Forward On Scenario End"
    bool m_StepForwardOnClick = true;                 // "Step Forward On Click"
    bool m_ShowBlackbars = true;                      // "Show blackbars"
    int32_t m_HideBlackbars = kHideBlackbarsAtEnd;    // "Hide blackbars"
    bool m_DelayedStart = false;                      // "Delayed Start"
    bool m_ShowSkip = true;                           // "Show skip"
    reference_ptr<CWidget> m_CustomSkipButton;        // "Custom skip button"
    bool m_SkipAutoSave = false;                      // "Skip Auto Save"
    bool m_PerformUnzoom = true;                      // "Perform Unzoom"
    bool m_SkipOnBackButton = true;                   // "Skip on back button"
    reference_ptr<CZoomingRectangle> m_ZoomRectangle;  // "Cutscene zoom rectangle"
    uint32_t m_StepsCount = 1;                        // "Steps count"
    reference_ptr<CHierarchyObject> m_OriginalParent;  // "Original Parent"
    bool m_AlreadyPlayed = false;                     // "Already played"

protected:
    // Stops the comment voice and allows or disallows the next ones.
    static void StopCommentVoice();
    static void SetCommentVoicesAllowed(bool allowed);
    void UnbindZoomRectangle();
    void SetSkipped() { m_Skipped = true; }
    const std::vector<reference_ptr<CInvokeCutsceneAction>>& GetScenarioList() const { return m_Scenarios; }

private:
    void HoldSceneZoom(const std::shared_ptr<CBaseScene2D>& scene, bool firstStart);
    void MoveUnderCutsceneParent(const std::shared_ptr<CHUD>& hud);
    void SendOpeningAchievements();
    void EndHostActivity();
    std::shared_ptr<CInvokeCutsceneAction> GetStepAction(uint32_t index) const;
    bool IsStepValid(uint32_t index) const;

    bool m_Playing = false;
    std::vector<reference_ptr<CInvokeCutsceneAction>> m_Scenarios;
    uint32_t m_CurrentStep = 0;
    bool m_ZoomingWasBlocked = false;
    uint32_t m_StartTime = 0;
    bool m_Skipped = false;
    bool m_Started = false;
    bool m_AchievementsOpen = false;
    std::shared_ptr<void> m_HostToken;
};

}  // namespace zk
