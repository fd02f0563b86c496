#include "Core/Source/GameObjects/Actions/MoveObjectAction.h"

#include "Include/RTTI/ClassRegistration.h"

#include <cstdint>

namespace zk {

ZK_RTTI_IMPLEMENT(CMoveObjectAction, CActionLogic, 0)

bool CMoveObjectAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMoveObjectAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Moves Count", &C::m_MovesCount);
    return true;
}

bool CMoveObjectAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    // Counted in 64 bits: the magnitude of INT_MIN does not fit an int.
    const int64_t count = m_MovesCount;
    for (int64_t moved = 0; moved < count; ++moved)
        if (!target->MoveDown()) break;
    for (int64_t moved = 0; moved < -count; ++moved)
        if (!target->MoveUp()) break;
    return true;
}

}  // namespace zk
