#include "Core/Source/GameObjects/PointClick/IsCharacterInNodeCondition.h"

#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsCharacterInNodeCondition, CCondition, kClassCondition)

bool CIsCharacterInNodeCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsCharacterInNodeCondition> fields(type);
    DeclareCharacterNodeFields(fields);
    return true;
}

bool CIsCharacterInNodeCondition::CheckCondition() {
    std::shared_ptr<CGraphCharacter> character = ResolveGraphCharacter(m_TargetCharacter);
    std::shared_ptr<CGraphNode> node = m_TargetNode.lock();
    return character && node && character->IsInNode(node);
}

}  // namespace zk
