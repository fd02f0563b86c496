#pragma once
// CQuestionDialog: a question with an OK and a Cancel widget; OK closes it
// accepted, Cancel cancelled. It holds the game while open unless "Pausing
// Game" is cleared. The named questions build on it.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CQuestionDialog : public CDialog {
    ZK_RTTI_CLASS(CQuestionDialog)

public:
    CQuestionDialog() noexcept = default;

    // The click sound, then a cancelled close.
    virtual void OnCancelClick();
    // The click sound, then an accepted close.
    virtual void OnOKClick();

    bool CanAcceptWithKey() override { return true; }
    bool IsPausingGame() override { return m_PausingGame; }
    void ReverseButtons() override;
    // The dialog's load, then the OK and Cancel widgets' connections.
    void OnLoad() override;

    reference_ptr<CWidget> m_OKWidget;      // "OK Widget"
    reference_ptr<CWidget> m_CancelWidget;  // "Cancel Widget"
    bool m_PausingGame = true;              // "Pausing Game"
};

}  // namespace zk
