// CQuestionSkipTutorialDialog: the confirmation of a tutorial's skip button.

#include "Core/Source/GameObjects/Dialogs/QuestionSkipTutorialDialog.h"

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionSkipTutorialDialog, CQuestionDialog, 0)

void CQuestionSkipTutorialDialog::SetTutorial(const std::shared_ptr<CTutorialObject>& tutorial,
                                              const SEventCallInfo& callInfo) {
    m_Tutorial = tutorial;
    m_CallInfo = callInfo;
}

void CQuestionSkipTutorialDialog::OnAccept() {
    CQuestionDialog::OnAccept();
    if (std::shared_ptr<CTutorialObject> tutorial = m_Tutorial.lock()) tutorial->SkipTutorial(m_CallInfo);
}

}  // namespace zk
