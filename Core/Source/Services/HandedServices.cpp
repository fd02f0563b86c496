#include "Core/Source/Services/HandedServices.h"

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Services/Services.h"

namespace zk {

std::shared_ptr<IConfig> SHandedServices::Config() const { return handed ? config.lock() : GetConfig(); }

std::shared_ptr<IFileSystem> SHandedServices::FileSystem() const {
    return handed ? fileSystem.lock() : GetFileSystem();
}

std::shared_ptr<IJSONManager> SHandedServices::Json() const { return handed ? json.lock() : GetJSONManager(); }

std::shared_ptr<ILoadInfo> SHandedServices::LoadInfo(bool onlyValid) const {
    if (!handed) return GetLoadInfo(onlyValid);
    std::shared_ptr<ILoadInfo> info = loadInfo.lock();
    if (onlyValid && (!info || !info->IsValid())) return nullptr;
    return info;
}

}  // namespace zk
