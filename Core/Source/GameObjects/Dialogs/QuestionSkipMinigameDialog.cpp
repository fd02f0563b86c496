#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CQuestionSkipMinigameDialog, CDialog, 0)

bool CQuestionSkipMinigameDialog::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CQuestionSkipMinigameDialog::OnAccept() {  }

}  // namespace zk
