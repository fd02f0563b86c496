// The carousel starting-animation action's fields and its firing.

#include "Core/Source/Widgets/InvokeRotor2StartingAnimAction.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Rotor2.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeRotor2StartingAnimAction, CActionLogic, 0)

bool CInvokeRotor2StartingAnimAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeRotor2StartingAnimAction;
    FieldTable<C> fields(type);
    fields.Field("Target Rotor", &C::m_TargetRotor);
    fields.Field("Move Time", &C::m_MoveTime);
    fields.Field("Delay Time", &C::m_DelayTime);
    return true;
}

CInvokeRotor2StartingAnimAction::CInvokeRotor2StartingAnimAction() noexcept = default;
CInvokeRotor2StartingAnimAction::~CInvokeRotor2StartingAnimAction() = default;

bool CInvokeRotor2StartingAnimAction::DoFireAction() {
    const std::shared_ptr<CRotor2> rotor = m_TargetRotor.lock();
    if (!rotor) return false;
    rotor->StartStartingAnimation(m_MoveTime, m_DelayTime);
    return true;
}

}  // namespace zk
