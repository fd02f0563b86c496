// CDifficultyCheckboxCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/DifficultyCheckboxCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDifficultyCheckboxCondition, CCondition, kClassCondition)

bool CDifficultyCheckboxCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDifficultyCheckboxCondition> fields(type);
    fields.Field("Checkbox:", &CDifficultyCheckboxCondition::m_Checkbox, kFieldNamedValues);
    return true;
}

bool CDifficultyCheckboxCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return true;
    const SDifficultyParameters parameters = profile->GetDifficultyParameters();
    switch (m_Checkbox) {
        case 0:
            return parameters.GlimmeringEnabled;
        case 1:
            return parameters.HOSparkles;
        case 2:
            return parameters.TutorialEnabled;
        case 3:
            return parameters.ShowAvailableActions;
        case 4:
            return parameters.HintAndSkipEnabled;
        case 5:
            return parameters.HOPunishmentEnabled;
        default:
            return true;
    }
}

}  // namespace zk
