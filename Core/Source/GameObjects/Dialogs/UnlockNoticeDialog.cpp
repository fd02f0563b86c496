#include "Core/Source/GameObjects/Dialogs/UnlockNoticeDialog.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool CUnlockNoticeDialog::DeclareUnlockNoticeFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUnlockNoticeDialog> fields(type);
    fields.Field("Bonus Chapter Loading Screen", &CUnlockNoticeDialog::m_BonusChapterLoadingScreen);
    return true;
}

void CUnlockNoticeDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float /*duration*/) {
    CDialog::ShowDialog(destination, kTransitionTime);
    m_Accepted = false;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) ((*profile).*m_MarkShown)();
}

void CUnlockNoticeDialog::OnAccept() { m_Accepted = true; }

void CUnlockNoticeDialog::Hide() {
    CQuestionDialog::Hide();
    if (!m_Accepted) return;
    m_Accepted = false;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return;
    if (std::shared_ptr<CProject_CutSceneWorkingThread> screen = m_BonusChapterLoadingScreen.lock()) {
        project->ScheduleSwitch(screen);
        return;
    }
    LogError("Core/Source/GameObjects/Dialogs/UnlockNoticeDialog", __LINE__, "zk::CUnlockNoticeDialog::Hide", 1,
             "BonusChapterUnlockedDialog can't find CutsceneWorkingThread! Aborting...");
}

}  // namespace zk
