#include "Core/Source/GameObjects/PointClick/DeactivateGraphNodeAction.h"

#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDeactivateGraphNodeAction, CActionLogic, 0)

bool CDeactivateGraphNodeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDeactivateGraphNodeAction> fields(type);
    fields.Field("Target Node", &CDeactivateGraphNodeAction::m_TargetNode);
    return true;
}

bool CDeactivateGraphNodeAction::DoFireAction() { return SwitchGraphNode(m_TargetNode, false); }

}  // namespace zk
