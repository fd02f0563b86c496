#include "Core/Source/GameObjects/Actions/SetSwitchTargetAction.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetSwitchTargetAction, CActionLogic, 0)

bool CSetSwitchTargetAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetSwitchTargetAction;
    FieldTable<C> fields(type);
    fields.Field("Switcher", &C::m_Switcher);
    fields.Field("New Target", &C::m_NewTarget);
    return true;
}

bool CSetSwitchTargetAction::DoFireAction() {
    std::shared_ptr<CHierarchySwitcher> switcher = m_Switcher.lock();
    std::shared_ptr<CProject_Hierarchy> target = m_NewTarget.lock();
    if (!switcher || !target) return false;
    std::shared_ptr<IProperty> property = switcher->FindProperty("Target", "");
    return property && property->SetGuid(*target->GetGuid());
}

}  // namespace zk
