#pragma once
// CMGHelpDialog: shows the running minigame's help text. Least form on the
// dialog base (the information dialog comes with the other dialogs):
// its label, and the opening that fills it.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CDynamicLabel;

class CMGHelpDialog : public CDialog {
    ZK_RTTI_CLASS(CMGHelpDialog)

public:
    CMGHelpDialog() noexcept = default;

    // Opens over 0.125 s whatever the duration, then puts the help text of
    // the active HUD's minigame (empty without one) on the label.
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;
    // The label's font; false without a label.
    bool GetLabelFontName(std::string& fontName);

    reference_ptr<CDynamicLabel> m_ContextDynamicLabel;  // "Context Dynamic Label"
};

}  // namespace zk
