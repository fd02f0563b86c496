#include "Core/Source/GameObjects/HudModeManager.h"

#include <map>

namespace zk {
namespace {

std::map<int, cHudModeManager::Factory>& Factories() {
    static std::map<int, cHudModeManager::Factory> factories;
    return factories;
}

}  // namespace

void cHudModeManager::Activate(CHUD&, int) {}

void cHudModeManager::Deactivate(CHUD&, int) {}

void cHudModeManager::RegisterFactory(int mode, Factory factory) { Factories()[mode] = factory; }

std::unique_ptr<cHudModeManager> cHudModeManager::Create(int mode) {
    auto found = Factories().find(mode);
    return found == Factories().end() || !found->second ? nullptr : found->second();
}

}  // namespace zk
