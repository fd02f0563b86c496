#include "Core/Source/GameObjects/Dialogs/ExtrasUnlockedDialog.h"

#include "Core/Source/Profile/IProfile.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_SHARED(CExtrasUnlockedDialog, CQuestionDialog, 0, &CUnlockNoticeDialog::DeclareUnlockNoticeFields)

CExtrasUnlockedDialog::CExtrasUnlockedDialog() noexcept : CUnlockNoticeDialog(&IProfile::SetExtrasNotifyShown) {}

CExtrasUnlockedDialog::~CExtrasUnlockedDialog() = default;

}  // namespace zk
