#include "Core/Source/GameObjects/Actions/DecCounterAction.h"

#include "Core/Source/GameObjects/Counter.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDecCounterAction, CActionLogic, 0)

bool CDecCounterAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDecCounterAction> fields(type);
    fields.Field("Target", &CDecCounterAction::m_Target);
    return true;
}

void CDecCounterAction::OnPropertyChange(const std::shared_ptr<CClassField>&) {}

bool CDecCounterAction::DoFireAction() {
    std::shared_ptr<CCounter> counter = m_Target.lock();
    if (!counter) return false;
    counter->Decrement();
    return true;
}

}  // namespace zk
