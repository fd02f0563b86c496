// CIsGameContentAvailableCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsGameContentAvailableCondition.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsGameContentAvailableCondition, CCondition, kClassCondition)

bool CIsGameContentAvailableCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsGameContentAvailableCondition> fields(type);
    fields.Field("Content Name", &CIsGameContentAvailableCondition::m_ContentName, kFieldNamedValues);
    return true;
}

bool CIsGameContentAvailableCondition::CheckCondition() { return m_ContentName.lock() != nullptr; }

}  // namespace zk
