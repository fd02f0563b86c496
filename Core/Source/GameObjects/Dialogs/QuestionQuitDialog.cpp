#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"

#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionQuitDialog, CQuestionDialog, 0)

void CQuestionQuitDialog::OnAccept() {
    CQuestionDialog::OnAccept();
    IMorl* root = GetCore();
    QuitApplication(root ? root->GetHost() : GetHost());
}

void CQuestionQuitDialog::OnOKClick() { CQuestionDialog::OnOKClick(); }

}  // namespace zk
