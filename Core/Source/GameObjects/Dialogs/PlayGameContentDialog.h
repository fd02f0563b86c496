#pragma once
// CPlayGameContentDialog: the player picks the main game ("SE Widget") or
// the bonus content ("CE Widget"). A click fires the dialog's trigger of
// that name while the dialog still shows, then closes it accepted; the
// play-game action listens to the triggers and to the dialog's closing.
// Escape closes it cancelled without either trigger.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPlayGameContentDialog : public CDialog {
    ZK_RTTI_CLASS(CPlayGameContentDialog)

public:
    CPlayGameContentDialog() noexcept = default;
    ~CPlayGameContentDialog() override;

    // Connects the widgets' "OnClick" to the dialog's handlers; tool
    // hierarchies forget the widgets instead.
    void OnLoad() override;

    // --- Operations added by the dialog, in their order ---
    virtual void OnSEClick();
    virtual void OnCEClick();

    reference_ptr<CWidget> m_SEWidget;  // "SE Widget"
    reference_ptr<CWidget> m_CEWidget;  // "CE Widget"
};

}  // namespace zk
