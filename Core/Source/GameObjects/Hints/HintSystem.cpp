#include "Core/Source/GameObjects/Hints/HintSystem.h"

#include "Core/Source/GameObjects/Hints/HintStorage.h"

#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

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

std::shared_ptr<CHintSystem> CHintSystem::GetLoadedInstance() {
    std::lock_guard<std::mutex> lock(InstanceLock());
    return Instance();
}

std::shared_ptr<CHintStorage> CHintSystem::GetHintStorage() {
    if (!m_HintStorage) m_HintStorage = std::make_shared<CHintStorage>();
    return m_HintStorage;
}

void CHintSystem::SetInstance(std::shared_ptr<CHintSystem> system) {
    std::lock_guard<std::mutex> lock(InstanceLock());
    Instance() = std::move(system);
}

bool CHintSystem::SearchFastForwardHint(std::vector<std::shared_ptr<SHintAction>>&) { return false; }

bool CHintSystem::SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintAction>>& actions) {
    return SearchFastForwardHint(actions);
}

void CHintSystem::UpdateGlimmeringBlocker(bool remove, const std::shared_ptr<CHierarchyObject>& object) {
    auto gone = [](const std::weak_ptr<CHierarchyObject>& entry) { return entry.expired(); };
    if (remove) {
        std::erase_if(m_GlimmeringBlocker, [&](const std::weak_ptr<CHierarchyObject>& entry) {
            return gone(entry) || entry.lock() == object;
        });
        return;
    }
    for (auto it = m_GlimmeringBlocker.begin(); it != m_GlimmeringBlocker.end();) {
        if (gone(*it)) {
            it = m_GlimmeringBlocker.erase(it);
            continue;
        }
        if (it->lock() == object) return;
        ++it;
    }
    if (object) m_GlimmeringBlocker.push_back(object);
}

bool CHintSystem::HasHintIn(const std::shared_ptr<CHierarchyObject>&) { return false; }

void CHintSystem::FadeHintButton(bool fadeIn) {
    constexpr float kButtonFadeTime = 0.5f;
    std::shared_ptr<CWidget> button = rtti_pointer_cast<CWidget>(GetHintButton());
    if (!button) return;
    if (fadeIn)
        button->FadeIn(kButtonFadeTime);
    else
        button->FadeOut(kButtonFadeTime);
}

void CHintSystem::OnDifficultySettingsUpdate() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr;
    if (!profile) return;
    const SDifficultyParameters& parameters = profile->GetDifficultyParameters();
    m_GlimmeringInterval = parameters.GlimmerInterval;
    m_HintRechargeTime = parameters.HintTime;
    m_HORechargeTime = parameters.HOHintTime;
    m_GlimmeringEnabled = parameters.GlimmeringEnabled;
    if (std::shared_ptr<CVisibleObject> button = rtti_pointer_cast<CVisibleObject>(GetHintButton()))
        button->SetVisible(parameters.HintAndSkipEnabled);
    if (std::shared_ptr<CVisibleObject> inactive = rtti_pointer_cast<CVisibleObject>(GetSecondButton()))
        inactive->SetVisible(!parameters.HintAndSkipEnabled);
}

}  // namespace zk
