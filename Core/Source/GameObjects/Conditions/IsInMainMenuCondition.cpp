// CIsInMainMenuCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsInMainMenuCondition.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIsInMainMenuCondition, CCondition, kClassCondition)

bool CIsInMainMenuCondition::CheckCondition() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return IsReversed();
    return project->GetCurrentNodeKind() == EProjectSceneKind::Mainmenu || IsReversed();
}

}  // namespace zk
