#pragma once
// CDialog: a widget that a hierarchy shows modally on its dialog stack.
// Its own show and hide entries bring it into the current map (which draws
// it) and home again; below them is the part the hierarchy relies on:
// starting to show and to close (over a fade time, or at once for 0), the
// closing test, the accept and cancel hooks, and taking itself off the
// stack once it has closed.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CDialog : public CWidget {
    ZK_RTTI_CLASS(CDialog)

public:
    // Render layer of a shown dialog's subtree: above the default 7, below
    // the cursor's 14.
    static constexpr uint8_t kShownRenderLayer = 13;

    // The dialog's own show entry: shown in the project's current map
    // hierarchy whatever destination is asked for. A dialog that lives in
    // another hierarchy (such as the project's dialogs map) moves into the
    // destination's "dialogs_scene" for as long as it is shown, so that the
    // map draws it. Bodies in DialogShowHide.cpp.
    virtual void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration);
    // Closes the dialog and every dialog shown above it, accepted or
    // cancelled.
    virtual void HideDialog(bool isCancel, float duration);
    // Hidden: off its stack and, when it was shown away from home, back
    // under the root of its home hierarchy.
    void Hide() override;
    virtual void OnDialogOpenStart();
    virtual void OnDialogCloseStart();
    // The hierarchy the dialog came from while it is shown in another one.
    std::shared_ptr<CHierarchy> GetHomeHierarchy() const { return m_HomeHierarchy.lock(); }
    bool IsShownAwayFromHome() const { return m_ShownAway; }
    // Shown away from home, it is no part of the hierarchy it is shown in.
    bool IsVisitor() const override { return m_ShownAway; }
    // Ends a show away from home at once, for the hierarchy it is shown in
    // is going away: a close under way finishes (its hooks run), a dialog
    // still open is hidden; either way it leaves the stack and goes home.
    void SendHome();

    // Makes the dialog visible; the show animation is the dialog
    // toolkit's, so the time is only recorded.
    virtual void StartShowing(float showTime);
    // Begins closing: hidden and off the stack once fadeTime has passed in
    // updates, at once for 0 (or less).
    virtual void StartClosing(float fadeTime);
    virtual bool IsClosing() const { return m_Closing; }
    float GetCloseTimeLeft() const { return m_CloseTimeLeft; }
    float GetShowTime() const { return m_ShowTime; }

    // Hooks of the hierarchy's HideDialog.
    virtual void OnAccept() {}
    virtual void OnCancel() {}
    // Whether the dialog holds the game while shown (question dialogs answer
    // with their "Pausing Game" field).
    virtual bool IsPausingGame() const { return m_PausingGame; }
    void SetPausingGame(bool pausing) { m_PausingGame = pausing; }
    // The OK and Cancel buttons trade places: both under one parent swap
    // their positions; under different parents the error names the owner's
    // path and nothing moves; a missing button changes nothing. The member
    // form names the dialog as the owner.
    static void SwapButtonPositions(const std::shared_ptr<CWidget>& ok, const std::shared_ptr<CWidget>& cancel,
                                    const CHierarchyObject* owner);
    void SwapButtonPositions(const std::shared_ptr<CWidget>& ok, const std::shared_ptr<CWidget>& cancel) {
        SwapButtonPositions(ok, cancel, this);
    }
    // Answers to the project's keys: Escape and back close every dialog;
    // Enter only those that say so.
    virtual bool CanCancelWithKey() { return true; }
    virtual bool CanAcceptWithKey() { return false; }
    // Escape or the back key reached the dialog while it was on top (after
    // its cancelling close, when it allows one); shownIn: the hierarchy it is
    // shown in. Dialogs with a back operation of their own override it.
    virtual void OnBack(const std::shared_ptr<CHierarchy>& /*shownIn*/) {}
    // "Permanent Dialog": shown again after the application's background.
    virtual bool IsPermanent() { return m_PermanentDialog; }
    bool m_PermanentDialog = false;

    void Update(float timeStep) override;
    // The hierarchy whose dialog stack shows the dialog (it may live in
    // another one, such as the project's dialogs map); it leaves that stack.
    void SetStackHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) { m_StackHierarchy = hierarchy; }

protected:
    // Off the stack and hidden.
    virtual void OnClosed() {}

private:
    void FinishClosing();
    // The hierarchy whose stack lists the dialog: the one it was shown in,
    // else its own.
    std::shared_ptr<CHierarchy> GetListingHierarchy() const;
    // The last child of the root that is a wide scene, when it is a dialog
    // scene; else a new "dialogs_scene". Empty when none can be made.
    static HierarchyObjectPtr FindOrCreateDialogsScene(const std::shared_ptr<CHierarchy>& destination);
    void MoveBackHome();

    std::weak_ptr<CHierarchy> m_StackHierarchy;
    // Held weakly: a home hierarchy closed meanwhile is not kept alive by
    // a dialog shown elsewhere.
    std::weak_ptr<CHierarchy> m_HomeHierarchy;
    bool m_ShownAway = false;
    bool m_Closing = false;
    bool m_PausingGame = false;
    float m_CloseTimeLeft = 0.0f;
    float m_ShowTime = 0.0f;
};

}  // namespace zk
