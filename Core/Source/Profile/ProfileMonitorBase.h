#pragma once
// A profile listener that ignores every notification: listeners derive from
// it and take only the notifications they need.

#include "Core/Source/Profile/IProfileManager.h"

namespace zk {

class CProfileMonitorBase : public IProfileMonitor {
public:
    void OnGameContentStarted(const std::shared_ptr<IProfile>&, const std::string&) override {}
    void OnGameContentEnded(const std::shared_ptr<IProfile>&, const std::string&) override {}
    void OnProfilesSaved() override {}
    void OnProfileDeleted(const std::shared_ptr<IProfile>&) override {}
    void OnDeletingSave(const std::shared_ptr<IProfile>&, const std::string&) override {}
    void OnActiveProfileChanged(const std::shared_ptr<IProfile>&) override {}
    void OnDifficultyChanged(const std::shared_ptr<IProfile>&, int32_t) override {}
};

}  // namespace zk
