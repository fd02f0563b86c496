// Classes: CInGameMenuDialog, CQuestionQuitDialog

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInGameMenuDialog, CDialog, 0)

bool CInGameMenuDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnHide");
    return true;
}

void CInGameMenuDialog::OnClosed() { FireTrigger("OnHide"); }

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionQuitDialog, CDialog, 0)

}  // namespace zk
