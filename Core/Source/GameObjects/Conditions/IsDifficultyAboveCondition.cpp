// CIsDifficultyAboveCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsDifficultyAboveCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsDifficultyAboveCondition, CCondition, kClassCondition)

bool CIsDifficultyAboveCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsDifficultyAboveCondition> fields(type);
    fields.Field("Difficulty Level", &CIsDifficultyAboveCondition::m_DifficultyLevel, kFieldNamedValues)
        .Description(
            "This condition is no longer supported. <br />You can use 'DifficultyCheckboxCondition' instead to check "
            "currently supported difficulty settings.");
    return true;
}

bool CIsDifficultyAboveCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->GetDifficulty() > m_DifficultyLevel;
}

}  // namespace zk
