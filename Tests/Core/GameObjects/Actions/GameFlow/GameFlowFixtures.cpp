#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowFixtures.h"

#include "Include/RTTI/ClassRegistration.h"

namespace gfatest {

ZK_RTTI_IMPLEMENT(CGfaFixedCondition, zk::CCondition, zk::kClassCondition)

bool CGfaFixedCondition::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CGfaFixedCondition> fields(type);
    fields.Field("Answer", &CGfaFixedCondition::m_Answer);
    return true;
}

}  // namespace gfatest
