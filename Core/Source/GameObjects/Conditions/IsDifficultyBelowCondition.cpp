// CIsDifficultyBelowCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsDifficultyBelowCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsDifficultyBelowCondition, CCondition, kClassCondition)

bool CIsDifficultyBelowCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsDifficultyBelowCondition> fields(type);
    fields.Field("Difficulty Level", &CIsDifficultyBelowCondition::m_DifficultyLevel, kFieldNamedValues)
        .Description(
            "This condition is no longer supported. <br />You can use 'DifficiltyCheckboxCondition' instead to check "
            "currently supported diffuculty settings.");
    return true;
}

bool CIsDifficultyBelowCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->GetDifficulty() < m_DifficultyLevel;
}

}  // namespace zk
