#pragma once
// The achievement events the project hands its participants, passed to a
// test's listener while the ear lives: the ear is a project participant of
// its own, registered for that long.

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

}  // namespace projecttest
