#include "Core/Source/GameObjects/Dialogs/BonusChapterUnlockedDialog.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBonusChapterUnlockedDialog, CDialog, 0)

bool CBonusChapterUnlockedDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBonusChapterUnlockedDialog> fields(type);
    fields.Field("Bonus Chapter Loading Screen", &CBonusChapterUnlockedDialog::m_BonusChapterLoadingScreen);
    return true;
}

void CBonusChapterUnlockedDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float /*duration*/) {
    CDialog::ShowDialog(destination, 0.125f);
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr)
        profile->SetCEContentNotifyShown();
}

}  // namespace zk
