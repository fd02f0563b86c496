#include "Core/Source/GameObjects/HUD.h"

#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHUD, CWidget, 0)

namespace {

std::mutex& HUDLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::weak_ptr<CHUD>>& LoadedHUDs() {
    static std::vector<std::weak_ptr<CHUD>> huds;
    return huds;
}

}  // namespace

void CHUD::OnLoad() {
    CWidget::OnLoad();
    if (IsEditorMode()) return;
    std::lock_guard<std::mutex> lock(HUDLock());
    std::erase_if(LoadedHUDs(), [](const std::weak_ptr<CHUD>& hud) { return hud.expired(); });
    LoadedHUDs().push_back(rtti_pointer_cast<CHUD>(GetSelf()));
}

void CHUD::Uninitialize() {
    {
        std::lock_guard<std::mutex> lock(HUDLock());
        std::erase_if(LoadedHUDs(), [this](const std::weak_ptr<CHUD>& hud) {
            std::shared_ptr<CHUD> held = hud.lock();
            return !held || held.get() == this;
        });
    }
    CWidget::Uninitialize();
}

std::shared_ptr<CHUD> GetActiveHUD() {
    std::lock_guard<std::mutex> lock(HUDLock());
    for (auto it = LoadedHUDs().rbegin(); it != LoadedHUDs().rend(); ++it)
        if (std::shared_ptr<CHUD> hud = it->lock()) return hud;
    return nullptr;
}

}  // namespace zk
