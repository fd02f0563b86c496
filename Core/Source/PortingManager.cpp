#include "Core/Source/PortingManager.h"

namespace zk {

CPortingManager& CPortingManager::Get() {
    static CPortingManager manager;
    return manager;
}

int CPortingManager::ChooseGroup(const std::vector<std::string>& names) const {
    for (const std::string& group : m_activeGroups)
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == group) return static_cast<int>(i);
    return -1;
}

void CPortingManager::AddDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& info) {
    if (!info) return;
    for (std::shared_ptr<IDeviceTypeInfo>& known : m_deviceTypes)
        if (known->GetName() == info->GetName()) {
            known = info;
            return;
        }
    m_deviceTypes.push_back(info);
}

std::shared_ptr<IDeviceTypeInfo> CPortingManager::FindDeviceTypeInfo(const std::string& name) const {
    for (const std::shared_ptr<IDeviceTypeInfo>& known : m_deviceTypes)
        if (known->GetName() == name) return known;
    return std::shared_ptr<IDeviceTypeInfo>();
}

void CPortingManager::GetDeviceTypeInfos(std::vector<std::shared_ptr<IDeviceTypeInfo>>& out) const {
    out.insert(out.end(), m_deviceTypes.begin(), m_deviceTypes.end());
}

}  // namespace zk
