#pragma once
// The achievement events the project hands its participants, passed to a
// test's listener while the ear lives: the ear is a project participant of
// its own, registered for that long. Also the names tests write the events'
// kinds, attributes and categories by.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zk {
class CProjectParticipantRegistration;
struct SAchievementEventInfo;
}  // namespace zk

namespace projecttest {

class AchievementEar {
public:
    using Listener = std::function<void(const zk::SAchievementEventInfo&)>;
    // name: the participant's name, for the logs.
    AchievementEar(const std::string& name, Listener listener);
    ~AchievementEar();
    AchievementEar(const AchievementEar&) = delete;
    AchievementEar& operator=(const AchievementEar&) = delete;

private:
    std::unique_ptr<zk::CProjectParticipantRegistration> m_Registration;
};

// "Enter", "Leave", "Start", "Finish"; any other event by its number.
std::string AchievementEventName(int32_t event);
// "" for none, "Skip", "Cancel"; any other attribute by its number.
std::string AchievementAttributeName(int32_t attribute);
// "Minigame", "Level", "Game", "HiddenObject"; any other category by its
// number.
std::string AchievementCategoryName(int32_t category);

}  // namespace projecttest
