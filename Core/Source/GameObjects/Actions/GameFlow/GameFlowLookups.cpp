#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace GameFlow {

namespace {

// Whether the hierarchy is one of the dialogs maps the project looks in for
// the current content (as FindContentObjectOfClass does).
bool IsProjectDialogsMap(CProject& project, const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy) return false;
    std::shared_ptr<CProject_GameContent> content = project.GetGameContent();
    for (int kind = content ? content->GetKind() : 0; kind >= 0; --kind)
        if (project.GetDialogHierarchy(kind) == hierarchy) return true;
    return false;
}

}  // namespace

std::shared_ptr<CDialog> FindProjectDialog(CProject& project, const std::string& className) {
    CHierarchyObject* found = CHierarchyObject::From(project.FindContentObjectOfClass(className));
    if (found) return rtti_pointer_cast<CDialog>(found->GetSelf());
    return FindShownProjectDialog(project, className);
}

std::shared_ptr<CDialog> FindShownProjectDialog(CProject& project, const std::string& className) {
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(project.GetCurrentHierarchy());
    if (!current) return nullptr;
    // From the lowest dialog of the class up to the top of the stack.
    std::vector<HierarchyObjectPtr> shown;
    current->GetDialogsFrom(className, false, shown);
    CHierarchyObject* first = shown.empty() ? nullptr : CHierarchyObject::From(shown.front());
    std::shared_ptr<CDialog> dialog = first ? rtti_pointer_cast<CDialog>(first->GetSelf()) : nullptr;
    if (!dialog || !dialog->IsShownAwayFromHome()) return nullptr;
    return IsProjectDialogsMap(project, dialog->GetHomeHierarchy()) ? dialog : nullptr;
}

void ShowProjectDialog(CProject& project, const std::string& className, const std::shared_ptr<CDialog>& dialog,
                       const std::shared_ptr<CHierarchy>& over) {
    if (!dialog || FindShownProjectDialog(project, className) == dialog) return;
    dialog->ShowDialog(over, kDialogFadeTime);
}

bool ShowUnlockNoticeOnce(CActionLogic& action, const SUnlockNotice& notice) {
    std::shared_ptr<CProject> project = FindOwningProject(action);
    std::shared_ptr<IProfile> profile = FindActiveProfile();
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
