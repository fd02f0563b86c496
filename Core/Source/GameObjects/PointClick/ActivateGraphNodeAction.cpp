#include "Core/Source/GameObjects/PointClick/ActivateGraphNodeAction.h"

#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActivateGraphNodeAction, CActionLogic, 0)

bool CActivateGraphNodeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActivateGraphNodeAction> fields(type);
    fields.Field("Target Node", &CActivateGraphNodeAction::m_TargetNode);
    return true;
}

bool CActivateGraphNodeAction::DoFireAction() { return SwitchGraphNode(m_TargetNode, true); }

}  // namespace zk
