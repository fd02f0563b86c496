#include "Core/Source/GameObjects/Dialogs/CheckProfilesAction.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

namespace {
const char kDialogHidenMethod[] = "CurrentDialogHiden";
constexpr int32_t kStepSoundDevice = 0;
constexpr int32_t kStepProfiles = 1;
}  // namespace

ZK_RTTI_IMPLEMENT(CCheckProfilesAction, CActionLogic, 0)

bool CCheckProfilesAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, kDialogHidenMethod, &CCheckProfilesAction::CurrentDialogHiden);
    return true;
}

bool CCheckProfilesAction::DoFireAction() {
    m_Step = kStepSoundDevice;
    Continue();
    return true;
}

void CCheckProfilesAction::Continue() {
    for (;;) {
        bool wait = false;
        if (m_Step == kStepSoundDevice && !m_SoundNoticeShown) {
            wait = CheckSoundDevice();
        } else if (m_Step == kStepProfiles) {
            std::shared_ptr<CProfileDialog> profiles = CProfileDialog::GetInstance();
            wait = profiles && profiles->CheckProfiles(GetOwnerHierarchy());
        } else {
            // Done, or fired again after the notice: the profile check is
            // not run in this firing.
            ++m_Step;
            return;
        }
        ++m_Step;
        if (wait) return;
    }
}

bool CCheckProfilesAction::CheckSoundDevice() {
    if (GetAudioDevice()) return false;
    std::shared_ptr<CDialog> notice = FindDialogType("CInfoNoSoundCardDialog");
    if (!notice) return false;
    // Connected first: a notice that closes at once still resumes the check.
    notice->ConnectUniqueTriggerTo("OnHide", GetSelf(), kDialogHidenMethod);
    m_SoundNoticeShown = true;
    notice->ShowDialog(GetOwnerHierarchy(), CDialog::kTransitionTime);
    return true;
}

std::shared_ptr<CDialog> CCheckProfilesAction::FindDialogType(const std::string& className) {
    return CDialog::FindDialogOfClass(*this, className);
}

void CCheckProfilesAction::CurrentDialogHiden(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger("OnHide", GetSelf(), kDialogHidenMethod);
    Continue();
}

}  // namespace zk
