// The ears of a hidden-object game: the achievement events of the HO
// inventories, heard while the ears live.

#include "Tests/Core/GameObjects/HO/HOGameReports.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"

namespace projecttest {

HOGameEars::HOGameEars()
    : m_AchievementEar("HO game test ear", [this](const zk::SAchievementEventInfo& info) {
          if (zk::rtti_pointer_cast<zk::CHOInventory>(info.sender))
              achievements.push_back(HOAchievement(info.event, info.attribute, info.category));
      }) {}

HOGameEars::~HOGameEars() = default;

std::vector<std::string> HOGameEars::Sounds() const {
    const std::string prefix = "Playing mechanics sound ";
    std::vector<std::string> played;
    for (const std::string& message : log.Messages('m'))
        if (message.rfind(prefix, 0) == 0) played.push_back(message.substr(prefix.size()));
    return played;
}

std::string HOAchievement(int32_t event, int32_t attribute, int32_t category) {
    return std::to_string(event) + "/" + std::to_string(attribute) + "/" + std::to_string(category);
}

}  // namespace projecttest
