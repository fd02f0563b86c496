// CCEContentEnabledCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/CEContentEnabledCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCEContentEnabledCondition, CCondition, kClassCondition)

bool CCEContentEnabledCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsGameContentEnabled("Content_CE");
}

}  // namespace zk
