#include "Core/Source/GameObjects/Dialogs/ShowInGameMenuAction.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CShowInGameMenuAction, CActionLogic, 0)

bool CShowInGameMenuAction::DoFireAction() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project && project->ShowInGameMenuDialog(true);
}

}  // namespace zk
