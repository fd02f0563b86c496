// The project participant of an achievement ear.

#include "Tests/Support/Game/AchievementEar.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

#include <utility>

namespace projecttest {
namespace {

class CAchievementEarParticipant : public zk::CProjectParticipant {
public:
    CAchievementEarParticipant(const std::string& name, AchievementEar::Listener listener)
        : zk::CProjectParticipant(name, 0), m_Listener(std::move(listener)) {}
    void OnGameEvent(zk::CProject&, const zk::SAchievementEventInfo& info) override {
        if (m_Listener) m_Listener(info);
    }

private:
    AchievementEar::Listener m_Listener;
};

}  // namespace

AchievementEar::AchievementEar(const std::string& name, Listener listener)
    : m_Registration(std::make_unique<zk::CProjectParticipantRegistration>(
          std::make_shared<CAchievementEarParticipant>(name, std::move(listener)))) {}

AchievementEar::~AchievementEar() = default;

std::string AchievementEventName(int32_t event) {
    switch (event) {
        case zk::EAchievementEvent::Enter:
            return "Enter";
        case zk::EAchievementEvent::Leave:
            return "Leave";
        case zk::EAchievementEvent::Start:
            return "Start";
        case zk::EAchievementEvent::Finish:
            return "Finish";
        default:
            return std::to_string(event);
    }
}

std::string AchievementAttributeName(int32_t attribute) {
    switch (attribute) {
        case zk::EAchievementEventAttribute::None:
            return std::string();
        case zk::EAchievementEventAttribute::Skip:
            return "Skip";
        case zk::EAchievementEventAttribute::Cancel:
            return "Cancel";
        default:
            return std::to_string(attribute);
    }
}

std::string AchievementCategoryName(int32_t category) {
    switch (category) {
        case zk::EAchievementCategory::Minigame:
            return "Minigame";
        case zk::EAchievementCategory::Level:
            return "Level";
        case zk::EAchievementCategory::Game:
            return "Game";
        case zk::EAchievementCategory::HiddenObject:
            return "HiddenObject";
        default:
            return std::to_string(category);
    }
}

}  // namespace projecttest
