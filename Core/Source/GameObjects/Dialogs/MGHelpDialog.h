#pragma once
// CMGHelpDialog: shows the running minigame's help text, read at each
// opening, on its label; an information dialog otherwise.

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CDynamicLabel;

class CMGHelpDialog : public CInfoDialog {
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
