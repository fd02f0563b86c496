#include "Core/Source/GameObjects/PointClick/PlayCharacterAnimationAction.h"

#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/GameObjects/PointClick/GraphTargets.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayCharacterAnimationAction, CActionLogic, 0)

bool CPlayCharacterAnimationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayCharacterAnimationAction;
    FieldTable<C> fields(type);
    DeclareCharacterNodeFields(fields);
    fields.Field("Animation", &C::m_Animation);
    return true;
}

bool CPlayCharacterAnimationAction::DoFireAction() {
    // The character has no named animations: nothing can be played.
    return false;
}

}  // namespace zk
