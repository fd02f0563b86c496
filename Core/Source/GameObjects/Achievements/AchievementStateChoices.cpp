#include "Core/Source/GameObjects/Achievements/AchievementStateChoices.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

namespace zk {

std::shared_ptr<CDropDownList> AchievementStateChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    for (int32_t state : {EAchievementState::Accepted, EAchievementState::Possible, EAchievementState::Rejected,
                          EAchievementState::Pending, EAchievementState::Cancelled, EAchievementState::Completed})
        list->AddIntItem(state, EAchievementState::ToString(state));
    return list;
}

}  // namespace zk
