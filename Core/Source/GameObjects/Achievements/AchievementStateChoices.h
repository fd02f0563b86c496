#pragma once
// The editor's choices of an achievement's "Last State": the state values
// with their names, for every kind that keeps one.

#include <memory>

namespace zk {

class CDropDownList;

std::shared_ptr<CDropDownList> AchievementStateChoices();

}  // namespace zk
