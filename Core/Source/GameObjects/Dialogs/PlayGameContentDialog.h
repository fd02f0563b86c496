#pragma once
// Class: CPlayGameContentDialog
// Least form: the dialog in which the player picks the main game ("SE
// Widget") or the bonus content ("CE Widget"). A click on either fires the
// dialog's trigger of that name and closes the dialog accepted; the play
// action listens to the triggers. The dialogs issue completes it.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPlayGameContentDialog : public CDialog {
    ZK_RTTI_CLASS(CPlayGameContentDialog)
public:
    CPlayGameContentDialog() = default;

    // Connects the widgets' "OnClick" to the dialog's handlers; tool
    // hierarchies forget the widgets instead.
    void OnLoad() override;
    virtual void OnSEClick();
    virtual void OnCEClick();

    reference_ptr<CWidget> m_SEWidget;  // "SE Widget"
    reference_ptr<CWidget> m_CEWidget;  // "CE Widget"
};

}  // namespace zk
