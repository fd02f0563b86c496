#include "Core/Source/GameObjects/Dialogs/ExtrasUnlockedDialog.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasUnlockedDialog, CDialog, 0)

bool CExtrasUnlockedDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CExtrasUnlockedDialog> fields(type);
    fields.Field("Bonus Chapter Loading Screen", &CExtrasUnlockedDialog::m_BonusChapterLoadingScreen);
    return true;
}

void CExtrasUnlockedDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float /*duration*/) {
    CDialog::ShowDialog(destination, 0.125f);
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr)
        profile->SetExtrasNotifyShown();
}

}  // namespace zk
