#pragma once
// Class: CPlayGameDifficultyDialog
// Least form: the dialog in which the player chooses how hard a new game
// is. The play actions find it by class and listen to the dialog's own
// triggers ("OnAccept", "OnCancel", "OnDialogHide", "OnDialogHiden"); the
// choice itself (presets, custom values) comes with the dialogs issue, which
// also rebases it on the question dialog.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

namespace zk {

class CPlayGameDifficultyDialog : public CDialog {
    ZK_RTTI_CLASS(CPlayGameDifficultyDialog)
public:
    CPlayGameDifficultyDialog() = default;
};

}  // namespace zk
