#pragma once
// CInGameMenuDialog: the pause menu the project opens during a game (Escape,
// the back key, losing focus, CShowInGameMenuAction). Its four lists of
// widgets continue, open the options or the help over it, or ask whether to
// go back to the main menu. The project holds the game while it is shown
// and learns through its "OnHide" event that it is gone.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace zk {

struct SEventCallInfo;

class CInGameMenuDialog : public CDialog {
    ZK_RTTI_CLASS(CInGameMenuDialog)

public:
    CInGameMenuDialog() noexcept = default;

    // The click sound, then an accepted close.
    void OnContinueClick();
    // The click sound, then "COptionsDialog" / "CHelpDialog" over the menu.
    void OnOptionsClick();
    void OnHelpClick();
    // The click sound, then the back-to-menu question, whose acceptance
    // closes the menu through OnQuitToMenu.
    void OnQuitClick();
    // The menu's own show and hide, for data to hook into.
    void OnShowDialog() {}
    void OnHideDialog() {}
    // A child dialog began to hide: the menu shows again in the child's
    // hierarchy once the child has left that hierarchy's dialog stack.
    void OnChildHide(const SEventCallInfo& info);
    // The back-to-menu question was accepted: the menu closes accepted.
    void OnQuitToMenu(const SEventCallInfo& info);

    // The dialog's load, then its own show and hide and the four lists'
    // clicks and hovers, each connected once; none in tool hierarchies.
    void OnLoad() override;

    std::vector<reference_ptr<CWidget>> m_ContinueWidgets;    // "Continue Widget"
    std::vector<reference_ptr<CWidget>> m_OptionsWidgets;     // "Options Widget"
    std::vector<reference_ptr<CWidget>> m_HelpWidgets;        // "Help Widget"
    std::vector<reference_ptr<CWidget>> m_BackToMenuWidgets;  // "Back To Menu Widget Widget"

private:
    // FindDialogType, then that dialog shown over the menu.
    void ShowOverMenu(const char* className);
};

}  // namespace zk
