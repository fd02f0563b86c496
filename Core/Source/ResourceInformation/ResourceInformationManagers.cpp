#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"

#include <mutex>

namespace zk {
namespace {

template <typename T>
std::shared_ptr<T> LiveInstance(std::weak_ptr<T>& slot) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    std::shared_ptr<T> instance = slot.lock();
    if (!instance) {
        instance = std::make_shared<T>();
        slot = instance;
    }
    return instance;
}

}  // namespace

std::shared_ptr<CTextureInformationManager> CTextureInformationManager::GetInstance() {
    static std::weak_ptr<CTextureInformationManager> live;
    return LiveInstance(live);
}

std::shared_ptr<CResourceInformationManager> CResourceInformationManager::GetInstance() {
    static std::weak_ptr<CResourceInformationManager> live;
    return LiveInstance(live);
}

}  // namespace zk
