#include "Core/Source/GameObjects/Dialogs/BonusChapterUnlockedDialog.h"

#include "Core/Source/Profile/IProfile.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_SHARED(CBonusChapterUnlockedDialog, CQuestionDialog, 0,
                         &CUnlockNoticeDialog::DeclareUnlockNoticeFields)

CBonusChapterUnlockedDialog::CBonusChapterUnlockedDialog() noexcept
    : CUnlockNoticeDialog(&IProfile::SetCEContentNotifyShown) {}

CBonusChapterUnlockedDialog::~CBonusChapterUnlockedDialog() = default;

}  // namespace zk
