// Classes: CInfoBadProfileNameDialog, CInfoListFullDialog, CInfoNoProfileSelectedDialog

#include "Core/Source/GameObjects/Dialogs/ProfileNotices.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoBadProfileNameDialog, CInfoDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoListFullDialog, CInfoDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoNoProfileSelectedDialog, CInfoDialog, 0)

}  // namespace zk
