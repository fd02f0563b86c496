// CIsCECondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsCECondition.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIsCECondition, CCondition, kClassCondition)

bool CIsCECondition::CheckCondition() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project && project->IsCE();
}

}  // namespace zk
