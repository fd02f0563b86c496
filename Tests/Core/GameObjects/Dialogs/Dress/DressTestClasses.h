#pragma once
// Classes: CDressButtonsDialog
// A dialog with OK and Cancel widgets, as the question dialogs have them,
// that swaps them when the show asks it to reverse its buttons.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Widgets/Widget.h"

namespace dresstest {

class CDressButtonsDialog : public zk::CDialog {
    ZK_RTTI_CLASS(CDressButtonsDialog)
public:
    void ReverseButtons() override;

    zk::reference_ptr<zk::CWidget> m_OKWidget;      // "OK Widget"
    zk::reference_ptr<zk::CWidget> m_CancelWidget;  // "Cancel Widget"
};

}  // namespace dresstest
