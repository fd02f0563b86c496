// CHasGameBeenStartedCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/HasGameBeenStartedCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHasGameBeenStartedCondition, CCondition, kClassCondition)

bool CHasGameBeenStartedCondition::CheckCondition() {
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    return profiles && profiles->WasGamePlayed();
}

}  // namespace zk
