// CInvOpenBehaviorMove: the class definition, the move and its inverse.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorMove, CInvOpenBehavior, 0)

bool CInvOpenBehaviorMove::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorMove> fields(type);
    fields.Field("Time", &CInvOpenBehaviorMove::m_Time);
    fields.Field("Start", &CInvOpenBehaviorMove::m_Start);
    fields.Field("End", &CInvOpenBehaviorMove::m_End);
    fields.Field("Linear", &CInvOpenBehaviorMove::m_Linear);
    return true;
}

void CInvOpenBehaviorMove::Apply(float, const std::shared_ptr<CWidget>&) {}

float CInvOpenBehaviorMove::GetProgressAt(const vec2&, const std::shared_ptr<CWidget>&) { return 0.0f; }

}  // namespace zk
