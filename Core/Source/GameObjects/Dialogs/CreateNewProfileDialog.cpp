// Classes: CProfileDialog, CCreateNewProfileDialog

#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProfileDialog, CDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CCreateNewProfileDialog, CDialog, 0)

namespace {
constexpr float kProfileListFadeTime = 0.125f;
}

bool CCreateNewProfileDialog::CanCancel() {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::shared_ptr<IProfile> active = manager ? manager->GetActiveProfile() : nullptr;
    return active && !active->IsTransient();
}

}  // namespace zk
