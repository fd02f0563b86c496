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

}  // namespace projecttest
