#pragma once
// CTutorialObject: the widget that teaches the player one step of the game.
// It waits hidden until its activation conditions hold, then fades in,
// narrows the player's input (layer 10 of the active-widgets filter) to its
// targets, its own children, the HUD's menu button and its skip button,
// fires the actions of "OnClickTarget1" to "OnClickTarget8" when the
// targets are clicked, and may zoom the scene to a rectangle. Closing fades
// it out and fires the commit or roll-back actions. A tutorial belongs to a
// tutorial group; the player's profile remembers skipped groups, whose
// tutorials never show but count as finished. The tutorial activated last
// is the process-wide active tutorial (a weak reference).
//
// Subclasses: the gesture and location-switcher tutorials, the start
// tutorial; games derive their own and replace ActivateTutorial.
//
// Files: TutorialObject.cpp (registration, show, close, validation, life
// cycle), TutorialObjectActivation.cpp (the input restriction, targets and
// zoom), TutorialObjectSkip.cpp (target clicks and the skip).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CClassField;
class IActiveWidgetsFilter;
class CZoomingRectangle;
struct SEventCallInfo;

class CTutorialObject : public CWidget {
    ZK_RTTI_CLASS(CTutorialObject)

public:
    // The active-widgets filter layer tutorials own.
    static constexpr int kFilterLayer = 10;
    // Targets with a click event of their own ("OnClickTarget1" to 8).
    static constexpr int kClickTargetEvents = 8;
    // The gamepad context a tutorial declares.
    static constexpr int32_t kGamepadContext = 13;
    // The fade time of the skip question.
    static constexpr float kSkipDialogFadeTime = 0.125f;
    // The zoom to and from "ZoomingRectangle for tutorial" (seconds).
    static constexpr float kZoomTime = 1.0f;

    CTutorialObject() noexcept = default;
    ~CTutorialObject() override;

    // --- Inherited operations ---
    // Shows the tutorial once its conditions hold and no tutorial is active.
    void Update(float timeStep) override;
    // The tutorial group is one of the project's.
    bool Validate(const HierarchyObjectPtr& object) override;
    // The stored "Target1" to "Target8" become "Targets".
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // A shown tutorial activates again on entering and deactivates on
    // leaving.
    void EnterLocation() override;
    void LeaveLocation() override;
    // The tutorial widget itself takes no input; its children do.
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // Context 13: "OnTutorialActivate" opens, "OnTutorialDeactivate" closes.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    // The end of the closing fade: deactivation, "OnHide", "OnTutorialHide",
    // then "OnCommit" or "OnRollBack".
    void OnFadeOutFinished() override;

    // --- Operations added by the class, in their order ---
    // The input restriction, the target connections and the zoom.
    virtual void ActivateTutorial();
    virtual void DeactivateTutorial();
    // Connects the target's click to "TargetClicked".
    virtual void ConnectEventsToTargets(const std::shared_ptr<CWidget>& target);
    // Shows the tutorial unless shown, skipped by the fast-forward or
    // suppressed (then it counts as finished).
    virtual void ShowTutorial();
    // Hides it (with a fade when its hierarchy is the current one); with
    // markFinished it counts as finished, shown or not.
    virtual void CloseTutorial(bool markFinished);

    // --- Registered reactions ---
    void TargetClicked(const SEventCallInfo& callInfo);
    void SkipTutorial(const SEventCallInfo& callInfo);
    void SkipTutorialConfirm(const SEventCallInfo& callInfo);
    // Clears "Compulsory".
    void SetTutorialAsNotCompulsory() { m_Compulsory = false; }

    // --- Queries ---
    // The tutorial activated last still lives.
    static bool IsAnyTutorialActive();
    // The active tutorial, while it lives.
    static std::shared_ptr<CTutorialObject> GetActiveTutorial();
    // A tutorial is active while it is shown.
    bool IsActive() { return IsVisible(); }
    // "Tutorial finished".
    bool IsFinished() const { return m_TutorialFinished; }
    bool IsCompulsory() const { return m_Compulsory; }
    // The targets as widgets, in "Targets" order: an item definition stands
    // for its live instance's widget, an inventory slot for its item.
    std::vector<std::shared_ptr<CWidget>> CollectTargets();
    // The object is one of the collected targets.
    bool IsTarget(const HierarchyObjectPtr& object);
    // The profile lets the tutorial show: not fast-forwarding, group not
    // skipped.
    bool CanBeShown();
    const std::string& GetTutorialGroup() const { return m_TutorialGroup; }
    // The registered "Targets" (the class-wide field reference).
    static std::shared_ptr<CClassField> GetTargetsField();

    // --- Fields ---
    std::vector<reference_ptr<CHierarchyObject>> m_Targets;  // "Targets"
    std::string m_TutorialGroup;                             // "Tutorial Group"
    bool m_Compulsory = false;                               // "Compulsory"
    reference_ptr<CWidget> m_SkipButton;                     // "Skip button"
    bool m_AllConditionsMustBeTrue = true;                   // "All conditions must be true"
    float m_FadeTime = 0.25f;                                // "Fade Time"
    bool m_HOLabelsAreTargets = false;                       // "HO labels are targets"
    reference_ptr<CZoomingRectangle> m_ZoomingRectangle;     // "ZoomingRectangle for tutorial"
    bool m_TutorialFinished = false;                         // "Tutorial finished" (saved state)

protected:
    // Removes the targets' click connections to "TargetClicked".
    void DisconnectFromTargets();
    // Layer 10 of the input's active-widgets filter; null without input.
    static IActiveWidgetsFilter* GetTutorialFilter();
    // Hears the widgets input manager as a tap listener with these gesture
    // kinds, once however often it is asked (the manager keeps duplicates);
    // StopListeningToInput removes it. Nothing happens without input.
    void ListenToInput(const std::set<int>& gestures);
    void StopListeningToInput();

private:
    // Activation steps: the skip button allowed with every gesture and
    // connected to "SkipTutorialConfirm"; the zoom to the rectangle (or
    // back from it).
    void AllowAndConnectSkipButton(IActiveWidgetsFilter* filter);
    void ZoomToRectangle(bool zoomIn);
    // "Undefined Tutorial Group!" and its sibling message; empty when the
    // group is fine.
    std::string FindTutorialGroupProblem();
};

}  // namespace zk
