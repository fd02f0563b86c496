#include "Core/Source/GameObjects/Actions/SendValueAction.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSendValueAction, CActionLogic, 0)

bool CSendValueAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSendValueAction> fields(type);
    fields.Field("Value", &CSendValueAction::m_Value);
    fields.Field("Target", &CSendValueAction::m_Target);
    return true;
}

bool CSendValueAction::DoFireAction() {
    const std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return true;
    if (const FunctionDefPtr receive = FindMethodTakingText(*target, "ReceiveCustomValue"))
        CallMethodWithText(*receive, *target, GetSelf(), m_Value);
    return true;
}

}  // namespace zk
