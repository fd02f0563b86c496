#include "Core/Source/GameObjects/Achievements/AchievementChoices.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/FeaturePackServices.h"

#include <string>

namespace zk {

std::shared_ptr<CDropDownList> AchievementStateChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    for (int32_t state : {EAchievementState::Accepted, EAchievementState::Possible, EAchievementState::Rejected,
                          EAchievementState::Pending, EAchievementState::Cancelled, EAchievementState::Completed})
        list->AddIntItem(state, EAchievementState::ToString(state));
    return list;
}

std::shared_ptr<CDropDownList> AchievementServiceChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    list->AddIntItem(kSocialServiceAutomatic, "Automatic");
    for (int32_t id = kSocialServiceAutomatic + 1; id < kSocialServiceCount; ++id)
        list->AddIntItem(id, "Service " + std::to_string(id));
    return list;
}

}  // namespace zk
