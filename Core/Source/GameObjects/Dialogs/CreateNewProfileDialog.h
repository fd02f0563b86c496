#pragma once
// Classes: CProfileDialog, CCreateNewProfileDialog
// CCreateNewProfileDialog: the dialog in which the player names a new
// profile. The player cannot leave it while no real profile is active: the
// keys close it only then, and its back operation returns to the profile
// list (CProfileDialog). Typing, the name proposal and creating the profile
// come with the rest of the classes.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include <memory>

namespace zk {

class CHierarchy;

class CProfileDialog : public CDialog {
    ZK_RTTI_CLASS(CProfileDialog)

public:
    CProfileDialog() noexcept = default;
};

class CCreateNewProfileDialog : public CDialog {
    ZK_RTTI_CLASS(CCreateNewProfileDialog)

public:
    CCreateNewProfileDialog() noexcept = default;

    // A real profile is active (not the manager's temporary stand-by one).
    static bool CanCancel();
    bool CanCancelWithKey() override { return CanCancel(); }
};

}  // namespace zk
