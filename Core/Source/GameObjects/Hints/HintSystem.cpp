#include "Core/Source/GameObjects/Hints/HintSystem.h"

#include <mutex>

namespace zk {

namespace {

std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<CHintSystem>& Instance() {
    static std::shared_ptr<CHintSystem> instance;
    return instance;
}

}  // namespace

std::shared_ptr<CHintSystem> CHintSystem::GetInstance() {
    std::lock_guard<std::mutex> lock(InstanceLock());
    if (!Instance()) Instance() = std::make_shared<CHintSystem>();
    return Instance();
}

void CHintSystem::SetInstance(std::shared_ptr<CHintSystem> system) {
    std::lock_guard<std::mutex> lock(InstanceLock());
    Instance() = std::move(system);
}

bool CHintSystem::SearchFastForwardHint(std::vector<std::shared_ptr<SHintAction>>&) { return false; }

bool CHintSystem::SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintAction>>& actions) {
    return SearchFastForwardHint(actions);
}

}  // namespace zk
