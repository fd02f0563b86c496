#pragma once
// The porting manager: the ordered list of variant groups active on this
// build (a platform, a store, a language edition ...). Data that differs
// between variants names its group, and the manager picks the value of the
// most important active group.

#include "Core/Source/DeviceTypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CPortingManager {
public:
    // The process-wide manager, created on first use.
    static CPortingManager& Get();

    // Active groups, most important first.
    void SetActiveGroups(const std::vector<std::string>& groups) { m_activeGroups = groups; }
    const std::vector<std::string>& GetActiveGroups() const { return m_activeGroups; }

    // The position in names of the first name equal to the most important
    // active group that any name matches (byte-wise); -1 when none does.
    int ChooseGroup(const std::vector<std::string>& names) const;

    // Device types known to this build, in registration order. A type
    // registered again under the same name replaces the earlier one in place.
    void AddDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& info);
    void ClearDeviceTypeInfos() { m_deviceTypes.clear(); }
    // The device type of that name (exact comparison), or empty.
    std::shared_ptr<IDeviceTypeInfo> FindDeviceTypeInfo(const std::string& name) const;
    // Appends every device type, in the manager's order.
    void GetDeviceTypeInfos(std::vector<std::shared_ptr<IDeviceTypeInfo>>& out) const;

private:
    std::vector<std::string> m_activeGroups;
    std::vector<std::shared_ptr<IDeviceTypeInfo>> m_deviceTypes;
};

}  // namespace zk
