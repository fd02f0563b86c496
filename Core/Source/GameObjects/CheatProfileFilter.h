#pragma once
// CCheatProfileFilter: holds content shown only while the current profile
// runs in cheat mode. This form keeps the visibility rule and the profile
// monitor through which a change of the current profile reaches the
// filter's subtree (widgets under it then report their changed access).
// The rest of the filter family comes with its own work.

#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Core/Source/Profile/ProfileMonitorBase.h"

#include <memory>

namespace zk {

class CCheatProfileFilter : public CVisibleObject {
    ZK_RTTI_CLASS(CCheatProfileFilter)

public:
    // Tells the filter about changes of the current profile; holds the
    // filter without owning it (the filter removes it before it goes).
    class ProfileMonitor : public CProfileMonitorBase {
    public:
        explicit ProfileMonitor(CCheatProfileFilter* filter) : m_Filter(filter) {}
        void OnActiveProfileChanged(const std::shared_ptr<IProfile>& profile) override;

    private:
        CCheatProfileFilter* m_Filter;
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
    void RegisterProfileMonitor();
    void UnregisterProfileMonitor();

    std::shared_ptr<ProfileMonitor> m_ProfileMonitor;
};

}  // namespace zk
