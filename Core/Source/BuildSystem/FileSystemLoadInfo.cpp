// The file system's view of the load information.
#include "Core/Source/BuildSystem/FileSystemLoadInfo.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"

namespace zk {

bool CFileSystemLoadInfo::IsValid() { return m_LoadInfo && m_LoadInfo->IsValid(); }

void CFileSystemLoadInfo::LoadFromStream(const std::shared_ptr<IStreamReader>& reader) {
    if (m_LoadInfo) m_LoadInfo->LoadFromStream(reader);
}

bool CFileSystemLoadInfo::IsHDAvailable() {
    std::shared_ptr<CBuildSettings_LoadInfo> build = IsValid() ? m_LoadInfo->GetBuildLoadInfo() : nullptr;
    return build && build->IsHDAvailable();
}

std::vector<std::string> CFileSystemLoadInfo::GetPackages() {
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> set = IsValid() ? m_LoadInfo->GetResourcesSetLoadInfo() : nullptr;
    return set ? set->GetPackages() : std::vector<std::string>();
}

std::vector<std::string> CFileSystemLoadInfo::GetLocPackages() {
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> set = IsValid() ? m_LoadInfo->GetResourcesSetLoadInfo() : nullptr;
    return set ? set->GetLocPackages() : std::vector<std::string>();
}

std::map<std::string, std::vector<std::string>> CFileSystemLoadInfo::GetLanguagePackages() {
    std::map<std::string, std::vector<std::string>> packages;
    std::shared_ptr<CBuildSettings_LoadInfo> build = IsValid() ? m_LoadInfo->GetBuildLoadInfo() : nullptr;
    if (build) build->GetLangPackages(packages);
    return packages;
}

}  // namespace zk
