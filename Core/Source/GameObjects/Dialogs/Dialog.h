#pragma once
// CDialog: the panel every modal window of the game is built from. Showing
// it moves it into the current map's "dialogs_scene" (when it lives in
// another hierarchy), pushes it on that hierarchy's dialog stack, plays its
// show effect (a fade, a zoom or a slide from an edge) and lays it on render
// layer 13; the stack then gives the pointer to the top dialog only. Hiding
// plays the hide effect, reports the answer (accepted or cancelled) and
// brings the dialog home. It also dresses itself: a screen backdrop (tinted
// or blurred), full-screen occlusion, the exit widget with its sounds, the
// OK/Cancel swap of the platforms that want it and the gamepad bindings.
//
// Files: Dialog.cpp (class, fields, events, finding dialogs by class),
// DialogShowHide.cpp (show, hide, hidden, going home), DialogEffects.cpp
// (the show and hide effects and their curves), DialogBackdrop.cpp (screen
// backdrop, full-screen mark, blur, exit widget, sounds, button swap,
// gamepad set-up).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchy;
class IGfxImage2D;

class CDialog : public CPanel {
    ZK_RTTI_CLASS(CDialog)

public:
    // Render layer of a shown dialog's subtree: above the default 7, below
    // the cursor's 14.
    static constexpr uint8_t kShownRenderLayer = 13;
    // The time of every dialog transition that buttons, keys and actions ask for.
    static constexpr float kTransitionTime = 0.125f;

    // "Show Effect Type" and "Hide Effect Type".
    enum EEffectType : int32_t {
        kEffectFade = 0,
        kEffectZoom = 1,
        kEffectSlideFromTop = 2,
        kEffectSlideFromBottom = 3,
        kEffectSlideFromLeft = 4,
        kEffectSlideFromRight = 5,
    };
    // "Show Effect Interpolation" and "Hide Effect Interpolation"; any other
    // value is linear, 5 is smoothstep as 1.
    enum EEffectCurve : int32_t {
        kCurveLinear = 0,
        kCurveSmoothstep = 1,
        kCurveSineOut = 2,
        kCurveEaseIn = 3,
        kCurveOvershoot = 4,
    };
    // The running slide or zoom.
    enum EEffectState : uint8_t { kEffectNone = 0, kEffectShowing = 1, kEffectHiding = 2 };

    CDialog() noexcept;
    ~CDialog() override;

    // --- Operations added by the dialog, in their order ---
    // Shows the dialog in the project's current map hierarchy (whatever
    // destination is asked for, when the dialog belongs to a project).
    virtual void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration);
    // Closes the dialog and every dialog shown above it, accepted or
    // cancelled.
    virtual void HideDialog(bool isCancel, float duration);
    virtual bool CanCancelWithKey() { return true; }
    virtual bool CanAcceptWithKey() { return false; }
    // "Permanent Dialog": shown again after the application's background.
    virtual bool IsPermanent() { return m_PermanentDialog; }
    // Whether the dialog holds the game while it is open.
    virtual bool IsPausingGame() { return false; }
    virtual void OnCancel() {}
    virtual void OnAccept() {}
    // The "OnDialogOpenStart" actions, then the blur generator starts.
    virtual void OnDialogOpenStart();
    // The "OnDialogCloseStart" actions.
    virtual void OnDialogCloseStart();
    // The click sound, then a cancelled close.
    virtual void OnExitClick();
    // The hover sound.
    virtual void OnWidgetOver();
    // Dialogs with OK and Cancel widgets swap them.
    virtual void ReverseButtons() {}

    // --- Operations of the object chain ---
    // Hidden: off its stack, home again, backdrop hidden; the log line and
    // "OnDialogHiden" once per close.
    void Hide() override;
    void FadeOut(float seconds) override;
    void OnFadeInFinished() override;
    void OnFadeOutFinished() override;
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The triggers that switch the dialog's gamepad input on ("OnOpen") and
    // off ("OnDialogHide", "OnCancel"); the input type is 3.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    void RefreshGfx(bool force) override;
    // Each frame's full-screen mark and backdrop order (after the walk's numbering).
    void PreRender() override;
    void UpdateGfxColor() override;
    // Shown away from home, it is no part of the hierarchy it is shown in.
    bool IsVisitor() const override { return IsShownAwayFromHome(); }

    // --- Finding dialogs ---
    // The first object of the class in the project's content hierarchies
    // (the running content's kind first); logs "Failed to find dialog: %s!"
    // and answers empty when there is none.
    std::shared_ptr<CDialog> FindDialogType(const std::string& className);
    // The same search from any object of a project (actions use it).
    static std::shared_ptr<CDialog> FindDialogOfClass(CHierarchyObject& caller, const std::string& className);

    // --- Effects (DialogEffects.cpp) ---
    // Called by the hierarchy's dialog stack, never by the dialog itself.
    void StartShowEffect(float duration);
    void StartHideEffect(float duration);
    // Completes a running fade and a running slide or zoom at once.
    void FinishEffect();
    // Fills the start position and scale of an effect type; false without
    // a parent scene or for a type without a start value.
    bool ComputeEffectStart(int32_t type);
    // Fading, or a slide or zoom running (the project's keys leave it alone).
    bool IsAnimating() const;
    // Closing: a hide effect running or fading out (the stack's hide passes
    // such a dialog by).
    bool IsClosing() const;
    // The easing curve at progress p in 0..1.
    static float EvaluateEffectCurve(int32_t curve, float p);
    EEffectState GetEffectState() const { return static_cast<EEffectState>(m_EffectState); }

    // Whether a platform code is one whose OK and Cancel trade places
    // (Mac OS X, iOS, Android); the show swaps them once on such a platform
    // when "Allow Reversed Buttons" asks for it.
    static bool IsReversedButtonsPlatform(int32_t platform);

    // --- Backdrop, buttons and gamepad (DialogBackdrop.cpp) ---
    void RefreshScreenBackground();
    // The registered "OnWindowChanged": the backdrop follows the new screen
    // size (the size itself is read from the project).
    void OnWindowChanged(const vec2i& size);
    // The OK and Cancel widgets trade places when both have one parent; under
    // different parents the error names the owner's path (a tutorial swaps
    // its buttons so too).
    static void SwapButtonPositions(const std::shared_ptr<CWidget>& first, const std::shared_ptr<CWidget>& second,
                                    const CHierarchyObject* owner);
    void SwapButtonPositions(const std::shared_ptr<CWidget>& first, const std::shared_ptr<CWidget>& second) {
        SwapButtonPositions(first, second, this);
    }
    // Copies the project's "Dialog Input" under the dialog, once. The
    // gamepad wing registers the body; without it dialogs get no input.
    void SetupGamepadInput();
    using GamepadSetup = void (*)(CDialog& dialog);
    static void SetGamepadSetup(GamepadSetup setup);
    // The end of a fade-out: the "OnDialogClosed" actions, then the blur is
    // released.
    void OnDialogClosed();
    const std::shared_ptr<IGfxImage2D>& GetScreenBackgroundImage() const { return m_ScreenBackgroundImage; }
    std::shared_ptr<CDialog> GetCoveredDialog() const { return m_CoveredDialog; }

    // --- Home ---
    // The hierarchy the dialog came from while it is shown in another one.
    std::shared_ptr<CHierarchy> GetHomeHierarchy() const { return m_HomeHierarchy.lock(); }
    bool IsShownAwayFromHome() const { return m_ShownAway; }
    // Ends a show away from home at once, for the hierarchy it is shown in
    // is going away: effects finish, a dialog still open is hidden; either
    // way it leaves the stack and goes home.
    void SendHome();

    // --- Fields ---
    const std::string& GetWidgetOverSound() const { return m_WidgetOverSound; }
    const std::string& GetWidgetClickSound() const { return m_WidgetClickSound; }
    // Plays "Widget Click Sound" by name when it is set (every button
    // handler starts so).
    void PlayClickSound();
    std::shared_ptr<CWidget> GetExitWidget() const;

    bool m_TreatAsFullScreenDialog = false;                 // "Treat as FullScreen Dialog"
    bool m_PermanentDialog = false;                         // "Permanent Dialog"
    bool m_AllowReversedButtons = false;                    // "Allow Reversed Buttons"
    bool m_ScreenBackground = false;                        // "Screen Background"
    color m_ScreenBackgroundColor{0.0f, 0.0f, 0.0f, 200.0f / 255.0f};  // "Screen Background Color"
    int32_t m_ShowEffectType = kEffectFade;                 // "Show Effect Type"
    int32_t m_ShowEffectInterpolation = kCurveLinear;       // "Show Effect Interpolation"
    int32_t m_HideEffectType = kEffectFade;                 // "Hide Effect Type"
    int32_t m_HideEffectInterpolation = kCurveLinear;       // "Hide Effect Interpolation"
    std::string m_WidgetOverSound;                          // "Widget Over Sound"
    std::string m_WidgetClickSound;                         // "Widget Click Sound"
    reference_ptr<CWidget> m_ExitWidget;                    // "Exit Widget"
    reference_ptr<CHierarchyObject> m_BlurGenerator;        // "Blur Generator"
    bool m_ButtonsAlreadyReversed = false;                  // "Buttons Already Reversed"

private:
    // The last child of the root that is a wide scene, when it is a dialog
    // scene; else a new "dialogs_scene". Empty when none can be made.
    static HierarchyObjectPtr FindOrCreateDialogsScene(const std::shared_ptr<CHierarchy>& destination);
    // The hierarchy whose stack lists the dialog: the one it was shown in.
    std::shared_ptr<CHierarchy> GetListingHierarchy() const;
    void MoveBackHome();
    // Step 5 of the show: the dialog's backdrop over the screen, the others' hidden.
    void CoverOtherBackdrops();
    // The set slide or zoom at its target; the hiding one hidden.
    void EndEffect();
    // The current place and scale as both start and target of an effect.
    void KeepLayoutAsEffectTarget(float duration);
    // Place and scale of the running slide or zoom at progress p.
    void ApplyEffectProgress(float p);

    // Held weakly: a home hierarchy closed meanwhile is not kept alive by a
    // dialog shown elsewhere.
    std::weak_ptr<CHierarchy> m_HomeHierarchy;
    bool m_ShownAway = false;
    // The hierarchy whose stack lists the dialog; empty once Hide took it
    // off (a dialog hidden and off its stack is closed).
    std::weak_ptr<CHierarchy> m_StackHierarchy;
    bool m_FadingOut = false;
    std::shared_ptr<IGfxImage2D> m_ScreenBackgroundImage;
    vec2 m_EffectStartScale{1.0f, 1.0f};
    vec2 m_EffectTargetScale{1.0f, 1.0f};
    vec2 m_EffectStartPosition{};
    vec2 m_EffectTargetPosition{};
    float m_EffectDuration = 0.0f;
    float m_EffectElapsed = 0.0f;
    uint8_t m_EffectState = kEffectNone;
    std::shared_ptr<CDialog> m_CoveredDialog;

    friend class CHierarchyDialogStack;
};

}  // namespace zk
