#pragma once
// CBonusChapterUnlockedDialog: tells the player that the bonus chapter has
// been unlocked. Showing it records "CE_Content_Notify_Shown" in the active
// profile, which the check action reads so that the notice comes once;
// accepted, it starts the bonus chapter's loading screen.

#include "Core/Source/GameObjects/Dialogs/UnlockNoticeDialog.h"

namespace zk {

class CBonusChapterUnlockedDialog : public CUnlockNoticeDialog {
    ZK_RTTI_CLASS(CBonusChapterUnlockedDialog)

public:
    CBonusChapterUnlockedDialog() noexcept;
    ~CBonusChapterUnlockedDialog() override;
};

}  // namespace zk
