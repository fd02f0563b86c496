#pragma once
// Hands the file system what it asks of the build's load information while
// it mounts the main package: the file is read into the engine's load
// information, whose chosen resource set then names the packages.

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/FileSystem/FileSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CFileSystemLoadInfo : public IFileSystemLoadInfo {
public:
    explicit CFileSystemLoadInfo(std::shared_ptr<ILoadInfo> loadInfo) : m_LoadInfo(std::move(loadInfo)) {}

    bool IsValid() override;
    void LoadFromStream(const std::shared_ptr<IStreamReader>& reader) override;
    bool IsHDAvailable() override;
    std::vector<std::string> GetPackages() override;
    std::vector<std::string> GetLocPackages() override;
    std::map<std::string, std::vector<std::string>> GetLanguagePackages() override;

private:
    std::shared_ptr<ILoadInfo> m_LoadInfo;
};

}  // namespace zk
