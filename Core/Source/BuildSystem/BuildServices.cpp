// The engine root's build services and the device type it runs on.
#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Morl.h"

#include <mutex>

namespace zk {
namespace {

struct BuildServices {
    std::mutex mutex;
    std::shared_ptr<ILoadInfo> loadInfo;
    std::shared_ptr<IMorlAtlasManager> atlasManager;
    std::shared_ptr<IDeviceTypeInfo> device;
};

BuildServices& Services() {
    static BuildServices services;
    return services;
}

}  // namespace

std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyValid) {
    std::shared_ptr<ILoadInfo> loadInfo;
    {
        std::lock_guard<std::mutex> lock(Services().mutex);
        loadInfo = Services().loadInfo;
    }
    if (onlyValid && (!loadInfo || !loadInfo->IsValid())) return nullptr;
    return loadInfo;
}

std::shared_ptr<IMorlAtlasManager> GetAtlasManager() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().atlasManager;
}

std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().device;
}

void SetBuildServices(std::shared_ptr<ILoadInfo> loadInfo, std::shared_ptr<IMorlAtlasManager> atlasManager) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().loadInfo = std::move(loadInfo);
    Services().atlasManager = std::move(atlasManager);
}

void SetDeviceTypeInfo(std::shared_ptr<IDeviceTypeInfo> device) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().device = std::move(device);
}

}  // namespace zk

#include "Core/Source/BuildSystem/BuildSystem.h"

namespace zk {

std::shared_ptr<IBuildSystem> GetBuildSystem() {
    static std::mutex mutex;
    static std::weak_ptr<IBuildSystem> current;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<IBuildSystem> buildSystem = current.lock();
    if (!buildSystem) {
        buildSystem = std::make_shared<CBuildSystem>();
        current = buildSystem;
    }
    return buildSystem;
}

}  // namespace zk
