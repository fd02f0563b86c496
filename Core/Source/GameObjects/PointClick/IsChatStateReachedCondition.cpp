// CIsChatStateReachedCondition: its field and its test.

#include "Core/Source/GameObjects/PointClick/IsChatStateReachedCondition.h"

#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsChatStateReachedCondition, CCondition, kClassCondition)

CIsChatStateReachedCondition::~CIsChatStateReachedCondition() = default;

bool CIsChatStateReachedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsChatStateReachedCondition> fields(type);
    fields.Field("Target State", &CIsChatStateReachedCondition::m_TargetState);
    return true;
}

bool CIsChatStateReachedCondition::CheckCondition() {
    std::shared_ptr<CChatState> state = m_TargetState.lock();
    return state && state->IsReached();
}

}  // namespace zk
