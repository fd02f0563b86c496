#pragma once
// CExtrasUnlockedDialog: tells the player that the extras have been
// unlocked. Showing it records "Extras_Notify_Shown" in the active profile,
// which the check action reads so that the notice comes once; accepted, it
// starts the bonus chapter's loading screen, as the bonus-chapter notice does.

#include "Core/Source/GameObjects/Dialogs/UnlockNoticeDialog.h"

namespace zk {

class CExtrasUnlockedDialog : public CUnlockNoticeDialog {
    ZK_RTTI_CLASS(CExtrasUnlockedDialog)

public:
    CExtrasUnlockedDialog() noexcept;
    ~CExtrasUnlockedDialog() override;
};

}  // namespace zk
