#pragma once
// Classes: CInfoBadProfileNameDialog, CInfoListFullDialog, CInfoNoProfileSelectedDialog
// The profile dialogs' plain notices, found by their class names: a name
// that could not become a profile, a list already holding the most profiles
// allowed, and a select or delete without a selected profile. Their texts
// and widgets are data.

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"

namespace zk {

class CInfoBadProfileNameDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoBadProfileNameDialog)

public:
    CInfoBadProfileNameDialog() noexcept = default;
};

class CInfoListFullDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoListFullDialog)

public:
    CInfoListFullDialog() noexcept = default;
};

class CInfoNoProfileSelectedDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoNoProfileSelectedDialog)

public:
    CInfoNoProfileSelectedDialog() noexcept = default;
};

}  // namespace zk
