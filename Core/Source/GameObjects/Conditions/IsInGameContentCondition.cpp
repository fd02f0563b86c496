// CIsInGameContentCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsInGameContentCondition.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsInGameContentCondition, CCondition, kClassCondition)

bool CIsInGameContentCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsInGameContentCondition> fields(type);
    fields.Field("Condition Type", &CIsInGameContentCondition::m_ConditionType, kFieldNamedValues);
    fields.Field("Content type", &CIsInGameContentCondition::m_ContentType, kFieldNamedValues);
    fields.Field("Content name", &CIsInGameContentCondition::m_ContentNameRef, kFieldNamedValues);
    return true;
}

bool CIsInGameContentCondition::CheckCondition() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return false;
    std::shared_ptr<CProject_GameContent> current = project->GetGameContent();
    if (!current) return false;
    if (m_ConditionType == 0) return current->GetKind() == m_ContentType;
    if (m_ConditionType != 1) return false;
    std::shared_ptr<CProject_GameContent> wanted = m_ContentNameRef.lock();
    return wanted && current->GetContentName() == wanted->GetContentName();
}

}  // namespace zk
