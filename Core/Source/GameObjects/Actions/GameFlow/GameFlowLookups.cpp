#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace GameFlow {

std::shared_ptr<IProfile> ActiveProfile() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    return manager ? manager->GetActiveProfile() : nullptr;
}

std::shared_ptr<CDialog> FindProjectDialog(CProject& project, const std::string& className) {
    CHierarchyObject* found = CHierarchyObject::From(project.FindContentObjectOfClass(className));
    return found ? rtti_pointer_cast<CDialog>(found->GetSelf()) : nullptr;
}

bool ShowUnlockNoticeOnce(CActionLogic& action, const SUnlockNotice& notice) {
    std::shared_ptr<CProject> project = FindOwningProject(action);
    std::shared_ptr<IProfile> profile = ActiveProfile();
    if (!project || !profile) return false;
    if ((*profile.*notice.isNoticeShown)() || !(*profile.*notice.isUnlocked)()) return true;
    std::shared_ptr<CDialog> dialog = FindProjectDialog(*project, notice.dialogClass);
    if (!dialog) {
        LogError(__FILE__, __LINE__, notice.function, 0, "%s", notice.missingDialogError);
        return false;
    }
    dialog->ShowDialog(action.GetOwnerHierarchy(), kDialogFadeTime);
    return true;
}

}  // namespace GameFlow
}  // namespace zk
