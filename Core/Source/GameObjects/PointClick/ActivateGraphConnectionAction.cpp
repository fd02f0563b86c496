#include "Core/Source/GameObjects/PointClick/ActivateGraphConnectionAction.h"

#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActivateGraphConnectionAction, CActionLogic, 0)

bool CActivateGraphConnectionAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActivateGraphConnectionAction> fields(type);
    fields.Field("Target Connection", &CActivateGraphConnectionAction::m_TargetConnection);
    return true;
}

bool CActivateGraphConnectionAction::DoFireAction() { return SwitchGraphConnection(m_TargetConnection, true); }

}  // namespace zk
