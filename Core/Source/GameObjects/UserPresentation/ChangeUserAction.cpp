// Classes: CXliveChangeUserAction

#include "Core/Source/GameObjects/UserPresentation/ChangeUserAction.h"

#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CXliveChangeUserAction, CActionLogic, 0)

bool CXliveChangeUserAction::DoFireAction() {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        if (std::shared_ptr<CProject_GamepadInput> gamepad = FindGamepadInput(*project)) gamepad->ChangeUser();
    return false;
}

}  // namespace zk
