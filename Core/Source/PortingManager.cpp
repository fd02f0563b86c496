#include "Core/Source/PortingManager.h"

#include "Core/Source/Services/ServiceTable.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <cstring>
#include <mutex>

namespace zk {

std::vector<std::shared_ptr<IDeviceTypeInfo>>& CPortingManager::Devices() {
    if (!m_DevicesReplaced && m_Devices.empty()) m_Devices = GetBuiltInDeviceTypes();
    return m_Devices;
}

std::shared_ptr<IDeviceTypeInfo> CPortingManager::GetDeviceTypeInfoById(int32_t id) {
    for (const auto& device : Devices())
        if (device->GetId() == id) return device;
    return std::shared_ptr<IDeviceTypeInfo>();
}

std::shared_ptr<IDeviceTypeInfo> CPortingManager::GetDeviceTypeInfoByName(const char* key) {
    if (!key) return std::shared_ptr<IDeviceTypeInfo>();
    for (const auto& device : Devices())
        if (std::strcmp(device->GetName(), key) == 0) return device;
    return std::shared_ptr<IDeviceTypeInfo>();
}

int32_t CPortingManager::FindPreferredIndex(const std::vector<std::string>& candidates) {
    if (candidates.empty()) return -1;
    for (const std::string& tag : m_PreferredTags)
        for (size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i] == tag) return static_cast<int32_t>(i);
    return -1;
}

std::vector<std::shared_ptr<IDeviceTypeInfo>> CPortingManager::GetDeviceTypeInfos() { return Devices(); }

vec2 CPortingManager::GetDragOffset() {
    const bool leftHanded = m_LeftHandedQuery && m_LeftHandedQuery();
    vec2 offset;
    if (std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo())
        if (const char* value = device->GetValue("DragOffset")) offset = ParseVec2(value);
    if (leftHanded) offset.x = -offset.x;
    return offset;
}

std::string CPortingManager::GetDictionaries() {
    std::string list;
    if (std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo())
        if (const char* value = device->GetValue("Dictionaries")) list = value;
    for (char& c : list)
        if (c == ',') c = ';';
    return list;
}

void CPortingManager::AddDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& info) {
    if (!info) return;
    for (std::shared_ptr<IDeviceTypeInfo>& known : Devices())
        if (std::strcmp(known->GetName(), info->GetName()) == 0) {
            known = info;
            return;
        }
    m_Devices.push_back(info);
}

void CPortingManager::ClearDeviceTypeInfos() {
    m_Devices.clear();
    m_DevicesReplaced = true;
}

void CPortingManager::RestoreBuiltInDeviceTypes() {
    m_Devices = GetBuiltInDeviceTypes();
    m_DevicesReplaced = false;
}

// The porting manager is a service of the table like the others; it is
// made on the first request, because the device profiles are asked for
// before the root starts its services.
std::shared_ptr<CPortingManager> GetPortingManager() {
    return LivingService<CPortingManager>(&SServiceTable::portingManager,
                                          [] { return std::make_shared<CPortingManager>(); });
}

void ReleasePortingManager() { WriteService(&SServiceTable::portingManager, std::shared_ptr<CPortingManager>()); }

}  // namespace zk
