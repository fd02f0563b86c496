#include "Core/Source/GameObjects/Actions/DestroyMorlObjectAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDestroyMorlObjectAction, CActionLogic, 0)

bool CDestroyMorlObjectAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDestroyMorlObjectAction> fields(type);
    fields.Field("Target", &CDestroyMorlObjectAction::m_Target);
    return true;
}

}  // namespace zk
