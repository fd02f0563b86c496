#pragma once
// CInfoDialog: a message with one OK widget; closing it is always an
// acceptance (the exit widget, Escape and a cancelling hide action still
// close it cancelled). The named notices build on it.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CInfoDialog : public CDialog {
    ZK_RTTI_CLASS(CInfoDialog)

public:
    CInfoDialog() noexcept = default;

    // The click sound, then an accepted close.
    virtual void OnOKClick();

    bool CanAcceptWithKey() override { return true; }
    // The dialog's load, then the OK widget's click and hover connections.
    void OnLoad() override;

    reference_ptr<CWidget> m_OKWidget;  // "OK Widget"
};

}  // namespace zk
