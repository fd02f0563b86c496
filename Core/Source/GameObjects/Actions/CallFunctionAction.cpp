#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCallFunctionAction, CActionLogic, 0)

bool CCallFunctionAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCallFunctionAction> fields(type);
    fields.Field("Object", &CCallFunctionAction::m_Object);
    fields.Bit("Report As Game Progress Action", &CCallFunctionAction::m_BoolFields, kReportAsProgressBit);
    fields.Field("Function", &CCallFunctionAction::m_Function, kFieldNamedValues);
    return true;
}

bool CCallFunctionAction::DoFireAction() {
    const std::shared_ptr<CHierarchyObject> object = m_Object.lock();
    if (!object) return false;
    const FunctionDefPtr method = FindMethodWithoutArguments(*object, m_Function);
    if (!method) return false;
    CallMethodWithoutArguments(*method, *object, GetSelf());
    return true;
}

}  // namespace zk
