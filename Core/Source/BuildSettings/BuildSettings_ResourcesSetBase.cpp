#include "Core/Source/BuildSettings/BuildSettings_ResourcesSetBase.h"

#include "Core/Source/PortingManager.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_ResourcesSetBase, CBuildSettings, 0)

bool CBuildSettings_ResourcesSetBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_ResourcesSetBase;
    FieldTable<C> fields(type);
    fields.Category("");
    fields.Field("Supported devices", &C::m_SupportedDevices, kBuildFieldChoice | kBuildFieldEdited)
        .Description("Devices on which this resources set will be loaded");
    fields.Category("Maps");
    fields.Field("Use custom multivalue groups", &C::m_UseCustomMultivalueGroups, kBuildFieldEdited)
        .Description("If checked, resources set uses own maps with properties values set for specified groups");
    fields.Field("Multivalue Groups", &C::m_MultivalueGroups, kBuildFieldChoice | kBuildFieldEdited)
        .Description("Multivalue properties groups used, in order of priority");
    return true;
}

bool CBuildSettings_ResourcesSetBase::GetMultivalueGroups(std::vector<std::string>& groups) const {
    groups = m_MultivalueGroups;
    return m_UseCustomMultivalueGroups;
}

bool CBuildSettings_ResourcesSetBase::IsHDSupported() const {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    for (const std::string& device : m_SupportedDevices) {
        std::shared_ptr<IDeviceTypeInfo> info = porting->GetDeviceTypeInfoByName(device.c_str());
        const char* hd = info ? info->GetValue("HD") : nullptr;
        if (hd && (hd[0] == '1' || hd[0] == 'T' || hd[0] == 't')) return true;
    }
    return false;
}

int32_t CBuildSettings_ResourcesSetBase::GetGroupPlatform() const {
    CHierarchyObject* parent = GetParentRaw();
    if (!parent) return 0;
    const ClassTypeInfoPtr& groupType = CBuildSettings_ResSetGroup::GetStaticTypeInfo();
    if (!parent->IsKindOf(groupType.get())) return 0;
    return static_cast<const CBuildSettings_ResSetGroup*>(parent)->GetTargetPlatform();
}

void CBuildSettings_ResourcesSetBase::SetDefaults() {
    const int32_t platform = GetGroupPlatform();
    std::vector<std::shared_ptr<IDeviceTypeInfo>> devices;
    devices = GetPortingManager()->GetDeviceTypeInfos();
    for (const std::shared_ptr<IDeviceTypeInfo>& device : devices)
        if (device->GetPlatform() == platform) m_SupportedDevices.push_back(device->GetName());
}

}  // namespace zk
