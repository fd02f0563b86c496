#include "Core/Source/GameObjects/Actions/SendValueAction.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionObject.h"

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
    // Bound by name as a trigger connection is: any "ReceiveCustomValue" a
    // text can be handed to, found again by the target's identity.
    Function<void (*)(const std::string&)> receive;
    if (!target->BindFunction("ReceiveCustomValue", &receive) || !receive.IsValid()) return true;
    // The method receives its own copy: it may change the text it is given.
    const std::string value = m_Value;
    receive(SEventCallInfo{GetSelf()}, value);
    return true;
}

}  // namespace zk
