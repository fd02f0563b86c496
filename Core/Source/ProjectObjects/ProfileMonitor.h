#pragma once
// ProfileMonitor: the achievements node's listener on the profile manager.
// It keeps no state of its own and forwards each notification it cares about
// to the node: deleted profiles take their state files with them, saving the
// profiles saves the achievements, a started game resets the unfinished
// achievements of the active profile, and a difficulty change is an event.

#include "Core/Source/Profile/ProfileMonitorBase.h"

namespace zk {
class CProject_Achievements;
}

class ProfileMonitor : public zk::CProfileMonitorBase {
public:
    // The owner keeps the monitor and unregisters it before it goes.
    explicit ProfileMonitor(zk::CProject_Achievements* owner) : owner(owner) {}

    void OnGameContentStarted(const std::shared_ptr<zk::IProfile>& profile, const std::string& content) override;
    void OnProfilesSaved() override;
    void OnProfileDeleted(const std::shared_ptr<zk::IProfile>& profile) override;
    void OnDifficultyChanged(const std::shared_ptr<zk::IProfile>& profile, int32_t difficulty) override;

private:
    zk::CProject_Achievements* owner;
};
