#include "Core/Source/Services/FinalizeCallbacks.h"

#include <mutex>
#include <utility>
#include <vector>

namespace zk {
namespace {

std::mutex& CallbackLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& Callbacks() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

}  // namespace

void AddFinalizeCallback(std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(CallbackLock());
    Callbacks().push_back(std::move(callback));
}

void RunFinalizeCallbacks() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard<std::mutex> lock(CallbackLock());
        callbacks.swap(Callbacks());
    }
    for (const auto& callback : callbacks)
        if (callback) callback();
}

size_t GetFinalizeCallbackCount() {
    std::lock_guard<std::mutex> lock(CallbackLock());
    return Callbacks().size();
}

}  // namespace zk
