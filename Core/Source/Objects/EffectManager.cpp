#include "Core/Source/Objects/EffectManager.h"

#include <mutex>

namespace zk {
namespace {

std::mutex g_lock;
std::shared_ptr<CEffectManager> g_instance;

}  // namespace

void CEffectManager::Initialize() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_instance) g_instance = std::make_shared<CEffectManager>();
}

void CEffectManager::Finalize() {
    std::shared_ptr<CEffectManager> released;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        released.swap(g_instance);
    }
}

std::shared_ptr<CEffectManager> CEffectManager::GetInstance() {
    std::lock_guard<std::mutex> guard(g_lock);
    return g_instance;
}

}  // namespace zk
