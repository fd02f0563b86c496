// The ears of a hidden-object game: the project participant that hears the
// achievement events of the HO inventories for the ears that live.

#include "Tests/Core/GameObjects/HO/HOGameReports.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace projecttest {
namespace {

std::vector<std::string>* g_hoGameReportsAchievements = nullptr;

class CHOGameReportsAchievementEar : public zk::CProjectParticipant {
public:
    CHOGameReportsAchievementEar() : zk::CProjectParticipant("HO game test ear", 0) {}
    void OnGameEvent(zk::CProject&, const zk::SAchievementEventInfo& info) override {
        if (!g_hoGameReportsAchievements || !zk::rtti_pointer_cast<zk::CHOInventory>(info.sender)) return;
        g_hoGameReportsAchievements->push_back(HOAchievement(info.event, info.attribute, info.category));
    }
};
ZK_PROJECT_PARTICIPANT(CHOGameReportsAchievementEar);

}  // namespace

HOGameEars::HOGameEars() { g_hoGameReportsAchievements = &achievements; }

HOGameEars::~HOGameEars() { g_hoGameReportsAchievements = nullptr; }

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
