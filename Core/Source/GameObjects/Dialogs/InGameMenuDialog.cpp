// Classes: CInGameMenuDialog, CQuestionQuitDialog

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInGameMenuDialog, CDialog, 0)

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionQuitDialog, CDialog, 0)

}  // namespace zk
