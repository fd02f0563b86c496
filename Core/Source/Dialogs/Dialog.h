#pragma once
// CDialog: a widget that a hierarchy shows modally on its dialog stack.
// This is the part the hierarchy relies on: starting to show and to close
// (over a fade time, or at once for 0), the closing test, the accept and
// cancel hooks, and taking itself off the stack once it has closed.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CDialog : public CWidget {
    ZK_RTTI_CLASS(CDialog)

public:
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
    // Answers to the project's keys: Escape and back close every dialog;
    // Enter only those that say so.
    virtual bool CanCancelWithKey() { return true; }
    virtual bool CanAcceptWithKey() { return false; }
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

    std::weak_ptr<CHierarchy> m_StackHierarchy;
    bool m_Closing = false;
    bool m_PausingGame = false;
    float m_CloseTimeLeft = 0.0f;
    float m_ShowTime = 0.0f;
};

}  // namespace zk
