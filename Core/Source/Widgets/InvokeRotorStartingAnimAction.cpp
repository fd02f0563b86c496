// The rotor starting-animation action's class definition and its firing.

#include "Core/Source/Widgets/InvokeRotorStartingAnimAction.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeRotorStartingAnimAction, CActionLogic, 0)

bool CInvokeRotorStartingAnimAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeRotorStartingAnimAction;
    FieldTable<C> fields(type);
    fields.Field("Target Rotor", &C::m_TargetRotor);
    fields.Field("Move Time", &C::m_MoveTime);
    fields.Field("Delay Time", &C::m_DelayTime);
    return true;
}

CInvokeRotorStartingAnimAction::CInvokeRotorStartingAnimAction() noexcept = default;
CInvokeRotorStartingAnimAction::~CInvokeRotorStartingAnimAction() = default;

bool CInvokeRotorStartingAnimAction::DoFireAction() {
    const std::shared_ptr<CRotor> rotor = m_TargetRotor.lock();
    if (!rotor) return false;
    rotor->StartStartingAnimation(m_MoveTime, m_DelayTime);
    return true;
}

}  // namespace zk
