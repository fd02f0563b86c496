// Reading the load information from its file and deriving it from a build.
#include "Core/Source/BuildSystem/LoadInfo.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

bool Supports(const CBuildSettings_ResourcesSet& set, const std::string& device) {
    for (const std::string& supported : set.GetSupportedDevices())
        if (supported == device) return true;
    return false;
}

bool DeviceNameFor(const std::shared_ptr<IDeviceTypeInfo>& device, const std::shared_ptr<IProfileManager>& profiles,
                   std::string& name) {
    if (!device) return false;
    name = device->GetName();
    if (profiles && !profiles->IsHDEnabled())
        if (const char* sdDevice = device->GetValue("SDDevice")) name = sdDevice;
    return true;
}

}  // namespace

bool GetLoadInfoDeviceName(std::string& name) { return DeviceNameFor(GetDeviceTypeInfo(), GetProfileManager(), name); }

std::shared_ptr<CHierarchy> CLoadInfo::NewHierarchy(bool flags) const {
    IMorl* root = m_RootHanded ? m_Root.Get() : RequireEngineRoot();
    return root ? root->CreateHierarchy(flags, flags) : std::shared_ptr<CHierarchy>();
}

bool CLoadInfo::DeviceName(std::string& name) const {
    if (!m_RootHanded) return GetLoadInfoDeviceName(name);
    IMorl* root = m_Root.Get();
    return root && DeviceNameFor(root->GetDeviceTypeInfo(), root->GetProfileManager(), name);
}

CLoadInfo::~CLoadInfo() { Release(); }

void CLoadInfo::Release() {
    m_BuildLoadInfo.reset();
    m_ResSetLoadInfo.reset();
    if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    m_Hierarchy.reset();
}

bool CLoadInfo::LoadFromStream(const std::shared_ptr<IStreamReader>& stream) {
    Release();
    std::string device;
    if (!DeviceName(device) || !stream) return false;
    m_Hierarchy = NewHierarchy(false);
    if (!m_Hierarchy) return false;
    if (!m_Hierarchy->LoadHierarchyFromStream(stream, true)) {
        LogError(__FILE__, __LINE__, "zk::CLoadInfo::LoadFromStream", 1, "Can't read load information %s", kFileName);
        return false;
    }
    HierarchyObjectPtr root = m_Hierarchy->HasRoot() ? m_Hierarchy->GetRoot() : HierarchyObjectPtr();
    if (root && root->GetChildCount() > 0)
        m_BuildLoadInfo = HierarchyObjectAs<CBuildSettings_LoadInfo>(root->GetChild(0));
    if (m_BuildLoadInfo) m_ResSetLoadInfo = m_BuildLoadInfo->GetResourcesSetForDevice(device);
    return m_ResSetLoadInfo != nullptr;
}

bool CLoadInfo::LoadFromBuild(const std::shared_ptr<CBuildSettings_Build>& build, const char* deviceType,
                              const char* language) {
    (void)language;  // the language packages come with the build; the code is not needed here
    if (!PrepareFromBuild(build)) return false;
    const std::string device = deviceType ? deviceType : "windows";
    std::shared_ptr<CBuildSettings_ResourcesSet> chosen;
    const uint32_t count = m_BuildLoadInfo->GetResourcesSetsCount();
    for (uint32_t i = 0; i < count; ++i) {
        chosen = m_BuildLoadInfo->GetResourcesSetAt(i);
        if (chosen && Supports(*chosen, device)) break;
    }
    m_ResSetLoadInfo = chosen ? rtti_pointer_cast<CBuildSettings_ResSetLoadInfo>(chosen->GetSelf())
                              : std::shared_ptr<CBuildSettings_ResSetLoadInfo>();
    return m_ResSetLoadInfo != nullptr;
}

bool CLoadInfo::PrepareFromBuild(const std::shared_ptr<CBuildSettings_Build>& build) {
    if (!build) return false;
    Release();
    m_Hierarchy = NewHierarchy(true);
    if (!m_Hierarchy) return false;
    HierarchyObjectPtr root = m_Hierarchy->GetRoot();
    HierarchyObjectPtr copy = m_Hierarchy->CloneObjectThroughStream(build->GetObjectSelf(), root);
    if (!HierarchyObjectAs<CBuildSettings_Build>(copy)) return false;
    m_BuildLoadInfo =
        HierarchyObjectAs<CBuildSettings_LoadInfo>(m_Hierarchy->ChangeObjectClass(copy, "CBuildSettings_LoadInfo"));
    if (!m_BuildLoadInfo) return false;

    std::shared_ptr<CBuildSettings_ResSetGroup> group = m_BuildLoadInfo->GetResourcesSetsGroup();
    if (!group) return true;
    std::shared_ptr<CBuildSettings_ResSetGroup> groupCopy = HierarchyObjectAs<CBuildSettings_ResSetGroup>(
        m_Hierarchy->CloneObjectThroughStream(group->GetObjectSelf(), root));
    if (!groupCopy) return true;
    m_BuildLoadInfo->SetResourcesSetsGroup(groupCopy);
    // Class changes replace the children one by one; walk by index.
    for (uint32_t i = 0; i < groupCopy->GetChildCount(); ++i) {
        HierarchyObjectPtr child = groupCopy->GetChild(i);
        if (!HierarchyObjectAs<CBuildSettings_ResourcesSet>(child)) return false;
        if (!HierarchyObjectAs<CBuildSettings_ResSetLoadInfo>(
                m_Hierarchy->ChangeObjectClass(child, "CBuildSettings_ResSetLoadInfo")))
            return false;
    }
    return true;
}

bool CLoadInfo::IsValid() { return m_Hierarchy && m_BuildLoadInfo && m_ResSetLoadInfo; }

bool CLoadInfo::GetPackageLists(std::vector<std::string>& packages, std::vector<std::string>& locPackages) {
    if (!m_ResSetLoadInfo) return false;
    packages = m_ResSetLoadInfo->GetPackages();
    locPackages = m_ResSetLoadInfo->GetLocPackages();
    return true;
}

bool CLoadInfo::GetTextFiles(std::vector<std::string>& files) {
    if (!m_ResSetLoadInfo) return false;
    m_ResSetLoadInfo->GetTextFiles(files);
    return true;
}

bool CLoadInfo::IsCrop43FullscreenVideo() { return m_ResSetLoadInfo && m_ResSetLoadInfo->m_Crop43FSVid; }

bool CLoadInfo::IsHDAvailable() { return m_BuildLoadInfo && m_BuildLoadInfo->IsHDAvailable(); }

bool CLoadInfo::SaveToStream(const std::shared_ptr<IStreamWriter>& stream) {
    return m_Hierarchy && m_BuildLoadInfo && stream && m_Hierarchy->SaveToStream(stream);
}

}  // namespace zk
