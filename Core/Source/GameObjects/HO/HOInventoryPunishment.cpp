// Scaffold: clicks, taps and punishment in least form until their own work lands.
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"

namespace zk {

void CHOInventory::OnPointerClick(const std::shared_ptr<CWidget>& target, const vec2& position, int32_t button,
                                  int32_t) {
    if (button != 1) return;
    m_PendingClickTarget = target;
    m_ClickPosition = position;
    m_ClickPending = true;
    m_ClickWasTap = false;
}

void CHOInventory::OnTap(const std::shared_ptr<CWidget>& target, const vec2& position) {
    m_PendingClickTarget = target;
    m_ClickPosition = position;
    m_ClickPending = true;
    m_ClickWasTap = true;
}

void CHOInventory::ReportMissclick() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    m_PendingClickTarget = instance ? instance->GetHoSceneRoot() : nullptr;
    m_ClickPosition = vec2{0.0f, 0.0f};
    m_ClickWasTap = false;
    m_ClickPending = true;
}

bool CHOInventory::JudgePendingClick() {
    if (!m_ClickPending) return false;
    std::shared_ptr<CHierarchyObject> target = m_PendingClickTarget.lock();
    if (!target || !IsClickOnHoScene(target)) return false;
    if (IsPunished()) return true;
    return !rtti_pointer_cast<CHOItemBase>(target) && !rtti_pointer_cast<CActiveElement>(target);
}

bool CHOInventory::IsClickOnHoScene(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    return object && instance && instance->GetHoSceneRoot() != nullptr;
}

void CHOInventory::UpdatePunishment(float, bool miss) {
    if (miss) ++m_MissClickCount;
}
void CHOInventory::ShowPendingTapIndicator(bool) {}
void CHOInventory::Punish() {}
void CHOInventory::EndPunishment() {
    m_MissClickCount = 0;
    m_MissClickWindow = 0.0f;
    m_PunishmentTimeLeft = 0.0f;
}
bool CHOInventory::IsPunished() const { return m_MissClickCount >= m_ClicksToPunish || m_PunishmentTimeLeft > 0.0f; }
void CHOInventory::OnDifficultySettingsUpdate() {}
void CHOInventory::EnterLocation() { CLogicObject::EnterLocation(); }
void CHOInventory::LeaveLocation() { CLogicObject::LeaveLocation(); }

}  // namespace zk
