#include "Core/Source/GameObjects/Actions/HO/StartIHOSInstanceAction.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartIHOSInstanceAction, CActionLogic, 0)

bool CStartIHOSInstanceAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartIHOSInstanceAction> fields(type);
    fields.Field("Instance", &CStartIHOSInstanceAction::m_Instance);
    return true;
}

bool CStartIHOSInstanceAction::DoFireAction() {
    std::shared_ptr<CIHOSInstance> instance = m_Instance.lock();
    return instance && instance->TryStartInstance();
}

}  // namespace zk
