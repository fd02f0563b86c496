// Classes: CQuestionBackToMenuDialog, CInfoNoSoundCardDialog, CInfoBadScreenSizeDialog, CHelpDialog,
// CMoreInfoDialog, CExtrasDialog

#include "Core/Source/GameObjects/Dialogs/NamedDialogs.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionBackToMenuDialog, CQuestionDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoNoSoundCardDialog, CInfoDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoBadScreenSizeDialog, CInfoDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHelpDialog, CDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CMoreInfoDialog, CDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CExtrasDialog, CDialog, 0)

}  // namespace zk
