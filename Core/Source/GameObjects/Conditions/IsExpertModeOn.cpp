// CIsExpertModeOn: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsExpertModeOn.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIsExpertModeOn, CCondition, kClassCondition)

bool CIsExpertModeOn::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return IsReversed();
    const int32_t level = profile->GetDifficulty();
    return level == 2 || level == 3;
}

}  // namespace zk
