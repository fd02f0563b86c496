#include "Core/Source/GameObjects/Actions/GameFlow/FastForwardAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFastForwardAction, CActionLogic, 0)

bool CFastForwardAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFastForwardAction> fields(type);
    fields.Field("With Resources", &CFastForwardAction::m_WithResources)
        .Description("When selected, the game will load resources in fast forward mode.");
    fields.Plain("", "Stop Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CFastForwardAction::DoFireAction() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return false;
    return project->FastForward(rtti_pointer_cast<CHierarchyObject>(GetSelf()), m_WithResources);
}

}  // namespace zk
