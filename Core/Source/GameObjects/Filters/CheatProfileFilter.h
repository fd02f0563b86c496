#pragma once
// CCheatProfileFilter: holds content shown only while the current profile
// runs in cheat mode. Inside a project its subtree shows exactly while the
// profile manager reports cheat mode; outside a project it follows its own
// visibility. A profile monitor, registered when the filter is loaded (or
// created outside a load), makes every change of the current profile reach
// the subtree at once, without re-entering the location; uninitialising the
// filter removes it.

#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Core/Source/Profile/ProfileMonitorBase.h"

#include <memory>
#include <utility>

namespace zk {

class CCheatProfileFilter : public CVisibleObject {
    ZK_RTTI_CLASS(CCheatProfileFilter)

public:
    // Tells the filter about changes of the current profile. It holds the
    // filter weakly: once the filter is gone a late notification does
    // nothing.
    class ProfileMonitor : public CProfileMonitorBase {
    public:
        explicit ProfileMonitor(std::weak_ptr<CCheatProfileFilter> filter) : m_Filter(std::move(filter)) {}
        void OnActiveProfileChanged(const std::shared_ptr<IProfile>& profile) override;

    private:
        std::weak_ptr<CCheatProfileFilter> m_Filter;
    };

    CCheatProfileFilter() noexcept = default;
    ~CCheatProfileFilter() override;

    // The visible object's answer, narrowed by cheat mode inside a project.
    bool IsVisible() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void Uninitialize() override;

    const std::shared_ptr<ProfileMonitor>& GetProfileMonitor() const { return m_ProfileMonitor; }

    bool m_OnlyCheatProfile = true;  // "Only Cheat Profile"

private:
    // A filter holds one monitor: a held one leaves the manager first.
    void RegisterProfileMonitor();
    void UnregisterProfileMonitor();

    std::shared_ptr<ProfileMonitor> m_ProfileMonitor;
};

}  // namespace zk
