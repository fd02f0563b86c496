// CFirstRunCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/FirstRunCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CFirstRunCondition, CCondition, kClassCondition)

bool CFirstRunCondition::CheckCondition() {
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    return !profiles || profiles->IsFirstRun();
}

}  // namespace zk
