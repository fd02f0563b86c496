#include "Core/Source/GameObjects/PointClick/MoveCharacterToNodeAction.h"

#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMoveCharacterToNodeAction, CActionLogic, 0)

bool CMoveCharacterToNodeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMoveCharacterToNodeAction> fields(type);
    DeclareCharacterNodeFields(fields);
    return true;
}

bool CMoveCharacterToNodeAction::DoFireAction() {
    std::shared_ptr<CGraphCharacter> character = ResolveGraphCharacter(m_TargetCharacter);
    std::shared_ptr<CGraphNode> node = m_TargetNode.lock();
    return character && node && character->MoveToNode(node);
}

}  // namespace zk
