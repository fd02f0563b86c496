#include "Core/Source/GameObjects/Actions/IfElseAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIfElseAction, CActionLogic, 0)

bool CIfElseAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIfElseAction> fields(type);
    fields.Plain("Events", "On True Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "On False Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CIfElseAction::AreBranchConditionsMet() {
    return CHierarchyObject::CheckConditions("Conditions", IsAllConditionsRequired());
}

bool CIfElseAction::IsGameProgressionAction() {
    AreBranchConditionsMet();
    return false;
}

bool CIfElseAction::DoFireAction() {
    FireActions(AreBranchConditionsMet() ? "On True Actions" : "On False Actions");
    return true;
}

}  // namespace zk
