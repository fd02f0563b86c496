// CQuestionSkipTutorialDialog: the confirmation of a tutorial's skip button.

#include "Core/Source/GameObjects/Dialogs/QuestionSkipTutorialDialog.h"

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CQuestionSkipTutorialDialog, CDialog, 0)

bool CQuestionSkipTutorialDialog::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CQuestionSkipTutorialDialog::SetTutorial(const std::shared_ptr<CTutorialObject>& tutorial,
                                              const SEventCallInfo& callInfo) {
    m_Tutorial = tutorial;
    m_CallInfo = callInfo;
}

void CQuestionSkipTutorialDialog::OnAccept() {
    CDialog::OnAccept();
    if (std::shared_ptr<CTutorialObject> tutorial = m_Tutorial.lock()) tutorial->SkipTutorial(m_CallInfo);
}

}  // namespace zk
