#pragma once
// CPlayingModeDialog: a dialog with its own OK and Cancel widgets whose
// answers the data gives (the actions and connections on "OnAccept" and
// "OnCancel"). Its buttons behave as a question dialog's, but it keeps the
// dialog defaults: Enter does not accept it and it never holds the game.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPlayingModeDialog : public CDialog {
    ZK_RTTI_CLASS(CPlayingModeDialog)

public:
    CPlayingModeDialog() noexcept = default;
    ~CPlayingModeDialog() override;

    // --- Operations added by the dialog, in their order ---
    // The click sound, then a cancelled close.
    virtual void OnCancelClick();
    // The click sound, then an accepted close.
    virtual void OnOKClick();

    // The dialog's load, then the OK and Cancel widgets' connections.
    void OnLoad() override;
    void ReverseButtons() override;

    reference_ptr<CWidget> m_OKWidget;      // "OK Widget"
    reference_ptr<CWidget> m_CancelWidget;  // "Cancel Widget"
};

}  // namespace zk
