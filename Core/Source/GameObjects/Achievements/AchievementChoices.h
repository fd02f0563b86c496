#pragma once
// The editor's choices the achievement classes share: an achievement's
// "Last State" (the state values with their names), and the outside
// services by id, which are also the achievements' identifier kinds
// (0 automatic, then one per service).

#include <memory>

namespace zk {

class CDropDownList;

std::shared_ptr<CDropDownList> AchievementStateChoices();
std::shared_ptr<CDropDownList> AchievementServiceChoices();

}  // namespace zk
