#include "Core/Source/GameObjects/Actions/SolveAction.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSolveAction, CActionLogic, 0)

bool CSolveAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSolveAction> fields(type);
    fields.Field("Target", &CSolveAction::m_Target);
    return true;
}

bool CSolveAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    CallReflectedWithSender(target, "Solve", GetSelf());
    return true;
}

}  // namespace zk
