#include "Core/Source/GameObjects/PointClick/DeactivateGraphConnectionAction.h"

#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDeactivateGraphConnectionAction, CActionLogic, 0)

bool CDeactivateGraphConnectionAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDeactivateGraphConnectionAction> fields(type);
    fields.Field("Target Connection", &CDeactivateGraphConnectionAction::m_TargetConnection);
    return true;
}

bool CDeactivateGraphConnectionAction::DoFireAction() { return SwitchGraphConnection(m_TargetConnection, false); }

}  // namespace zk
