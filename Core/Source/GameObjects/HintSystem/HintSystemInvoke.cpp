// CHintSystem: the hint request, the searches other features run, and the
// recharge.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

namespace zk {

bool CHintSystem::InvokeHint(bool* shown) {
    if (shown) *shown = false;
    return false;
}
bool CHintSystem::ShowHint() { return false; }
void CHintSystem::ForceShowHint() {}
void CHintSystem::Enable() { m_HintSystemEnabled = true; }
void CHintSystem::Disable() { m_HintSystemEnabled = false; }
bool CHintSystem::HasHintIn(const std::shared_ptr<CHierarchyObject>&) { return false; }
bool CHintSystem::HasHintFor(const std::shared_ptr<CHierarchyObject>&, bool) { return false; }
bool CHintSystem::HasItemUseHint(const std::shared_ptr<CHierarchyObject>&, const std::shared_ptr<CItem>&) {
    return false;
}
bool CHintSystem::HasHintInScene(const std::shared_ptr<CHierarchyObject>&) { return false; }
bool CHintSystem::SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintData>>&) { return false; }
bool CHintSystem::SearchHintForFastForward(std::vector<std::shared_ptr<SHintData>>&) { return false; }
std::shared_ptr<CHierarchyObject> CHintSystem::GetSearchRoot() { return nullptr; }
std::shared_ptr<CAnimationObject> CHintSystem::GetCurrentRechargeAnimation() { return nullptr; }
float CHintSystem::GetHintRechargeTime() { return kNoRechargeTime; }
void CHintSystem::StartRechargeAnimation(bool) {}
bool CHintSystem::RunTestSearch(const std::shared_ptr<CHierarchyObject>&, bool) { return false; }
void CHintSystem::ReportUseHint(const SHintData&, bool) {}

}  // namespace zk
