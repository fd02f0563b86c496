#include "Core/Source/GameObjects/Actions/GroupAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGroupAction, CActionLogic, 0)

bool CGroupAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGroupAction> fields(type);
    fields.Plain("Events", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CGroupAction::DoFireAction() {
    FireActions("Actions");
    return true;
}

}  // namespace zk
