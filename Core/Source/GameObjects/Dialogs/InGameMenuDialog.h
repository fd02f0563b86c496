#pragma once
// Classes: CInGameMenuDialog, CQuestionQuitDialog
// CInGameMenuDialog: the menu the player opens during a game (Escape, the
// back key, losing focus). The project holds the game while it is shown and
// learns through its "OnHide" event that it is gone. CQuestionQuitDialog:
// the question whether to leave the game, asked by Escape in the main menu;
// Enter answers it.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

namespace zk {

class CInGameMenuDialog : public CDialog {
    ZK_RTTI_CLASS(CInGameMenuDialog)

public:
    CInGameMenuDialog() noexcept = default;
};

class CQuestionQuitDialog : public CDialog {
    ZK_RTTI_CLASS(CQuestionQuitDialog)

public:
    CQuestionQuitDialog() noexcept = default;
    bool CanAcceptWithKey() override { return true; }
};

}  // namespace zk
