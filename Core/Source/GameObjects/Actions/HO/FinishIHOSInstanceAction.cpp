#include "Core/Source/GameObjects/Actions/HO/FinishIHOSInstanceAction.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFinishIHOSInstanceAction, CActionLogic, 0)

bool CFinishIHOSInstanceAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFinishIHOSInstanceAction> fields(type);
    fields.Field("Instance", &CFinishIHOSInstanceAction::m_Instance);
    return true;
}

bool CFinishIHOSInstanceAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> held = m_Instance.lock();
    if (std::shared_ptr<CIHOSInstance> instance = rtti_pointer_cast<CIHOSInstance>(held)) {
        instance->FinishInstance();
        return true;
    }
    if (std::shared_ptr<CIHOSInventory> inventory = rtti_pointer_cast<CIHOSInventory>(held)) {
        inventory->FinishCurrentInstance();
        return true;
    }
    return false;
}

}  // namespace zk
