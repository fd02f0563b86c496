#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"
#include "Core/Source/GameObjects/Inventory/SlotBase.h"
#include "Core/Source/Objects/Scenario.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryBase, CLogicObject, 0)

CFieldRef CInventoryBase::s_SnapLeftField;
CFieldRef CInventoryBase::s_SnapRightField;

CInventoryBase::CInventoryBase() noexcept = default;

bool CInventoryBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInventoryBase;
    FieldTable<C> fields(type);
    fields.Field("Auto hide delay", &C::m_AutoHideDelay);
    fields.Field("Can Be Closed", &C::m_CanBeClosed);
    fields.Field("Counter", &C::m_Counter, kFieldFlag1);
    fields.Field("Time to hide", &C::m_TimeToHide, kFieldFlag1);
    DeclareFunction(type, "Open", &C::Open);
    DeclareFunction(type, "Close", &C::Close);
    DeclareTrigger<void (*)()>(type, "OnInventoryClose");
    return true;
}

void CInventoryBase::OnLoad() {
    CLogicObject::OnLoad();
    m_OpenSpeed = 1.0f;
    m_Animating = false;
    m_OpenProgress = m_CanBeClosed ? 0.0f : 1.0f;
    m_Speed = -m_OpenSpeed;
}

void CInventoryBase::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    if (m_Counter && !m_Animating && CanAutoHide()) {
        m_TimeToHide -= timeStep;
        if (m_TimeToHide <= 0.0f) {
            Close();
            m_Counter = false;
        }
    }
    if (m_Animating) StepMotion(timeStep);
}

void CInventoryBase::StepMotion(float timeStep) {
    m_OpenProgress += m_Speed * timeStep;
    if (m_Speed > 0.0f && m_OpenProgress >= 1.0f) {
        m_OpenProgress = 1.0f;
        m_Animating = false;
    } else if (m_Speed < 0.0f && m_OpenProgress <= 0.0f) {
        m_OpenProgress = 0.0f;
        m_Animating = false;
    }
}

void CInventoryBase::Open() {
    if (IsLocked() || m_Frozen || !m_CanBeClosed) return;
    m_Counter = false;
    m_TimeToHide = 0.0f;
    if (m_OpenProgress >= 1.0f) {
        m_Animating = false;
        return;
    }
    m_OpenProgress = std::max(m_OpenProgress, 0.0f);
    m_Speed = m_OpenSpeed;
    m_Animating = true;
}

void CInventoryBase::Close() {
    FireTrigger("OnInventoryClose");
    if (!m_CanBeClosed) return;
    if (m_Animating && m_Speed < 0.0f) return;
    if (!IsLocked() && !CanAutoHide()) {
        m_ClosePending = true;
        m_Counter = true;
        m_TimeToHide = m_AutoHideDelay;
        return;
    }
    m_Counter = false;
    m_TimeToHide = 0.0f;
    m_Animating = false;
    m_ClosePending = false;
    if (m_OpenProgress > 0.0f) {
        m_Speed = -m_OpenSpeed;
        m_Animating = true;
    }
}

bool CInventoryBase::CanAutoHide() { return !m_MouseOver && !m_Frozen && m_CanBeClosed; }

void CInventoryBase::LockInventory(const std::shared_ptr<CRttiClass>& locker) {
    DropExpiredLockers();
    for (const auto& listed : m_Lockers)
        if (listed.lock() == locker) return;
    m_Lockers.push_back(locker);
    ++m_HideCounter;
    ZK_LOG_MESSAGE(0, "hide counter set to %d", m_HideCounter);
}

void CInventoryBase::UnlockInventory(const std::shared_ptr<CRttiClass>& locker) {
    auto listed = std::find_if(m_Lockers.begin(), m_Lockers.end(),
                               [&](const std::weak_ptr<CRttiClass>& entry) { return entry.lock() == locker; });
    if (listed == m_Lockers.end()) return;
    m_Lockers.erase(listed);
    --m_HideCounter;
    ZK_LOG_MESSAGE(0, "hide counter set to %d", m_HideCounter);
}

// A locker that went away without unlocking would keep the bar shut for
// good; it is dropped with a line.
void CInventoryBase::DropExpiredLockers() {
    for (auto entry = m_Lockers.begin(); entry != m_Lockers.end();) {
        if (!entry->expired()) {
            ++entry;
            continue;
        }
        entry = m_Lockers.erase(entry);
        --m_HideCounter;
        ZK_LOG_WARNING(0, "Inventory locker gone without unlocking; hide counter set to %d", m_HideCounter);
    }
}

bool CInventoryBase::IsLocked() {
    DropExpiredLockers();
    return m_HideCounter > 0;
}

void CInventoryBase::Freeze(bool freeze, bool asSlidIn) {
    if (freeze == m_Frozen) return;
    if (m_OpenProgress > 0.0f && !IsLocked()) {
        if (freeze && asSlidIn) {
            m_OpenProgress = 1.0f;
            m_Animating = false;
        } else {
            m_Frozen = false;
            Close();
        }
    }
    m_Frozen = freeze;
}

void CInventoryBase::TimedOpen() { Open(); }
float CInventoryBase::SetOpenProgress(float) { return m_OpenProgress; }
void CInventoryBase::ResumeOpenMotion() { m_Animating = true; }
void CInventoryBase::ForceOpen() { Open(); }
void CInventoryBase::ForceClose() { Close(); }
void CInventoryBase::RemoteDragStart(SDragGestureEventInfo*, const std::shared_ptr<CWidget>&) {}
void CInventoryBase::RemoteDragUpdate(SDragGestureEventInfo*, const std::shared_ptr<CWidget>&) {}
void CInventoryBase::RemoteDragEnd(SDragGestureEventInfo*, const std::shared_ptr<CWidget>&) {}
void CInventoryBase::FinishEffectScenario() {}
void CInventoryBase::HideInventory() {}
void CInventoryBase::RevealInventory() {}
void CInventoryBase::NotifyOnMouseEnter() { m_MouseOver = true; }
void CInventoryBase::NotifyOnMouseLeave() { m_MouseOver = false; }
void CInventoryBase::PlayEffectScenario(const std::shared_ptr<CScenario>&) {}
std::shared_ptr<CClassField> CInventoryBase::FindLegacyField(const std::string& name, const std::string& group,
                                                             bool& wholeValue) {
    return CLogicObject::FindLegacyField(name, group, wholeValue);
}
void CInventoryBase::Uninitialize() {
    m_Slots.clear();
    m_OpenBehaviors.clear();
    m_MoveBehavior.reset();
    CLogicObject::Uninitialize();
}
void CInventoryBase::OnCreate(bool loading) { CLogicObject::OnCreate(loading); }
void CInventoryBase::DeclareTriggers() { CLogicObject::DeclareTriggers(); }
void CInventoryBase::ApplyOpenProgress(float progress) { m_IsOpen = progress > 0.01f; }
bool CInventoryBase::IsOpenRefused() { return IsLocked() || m_Frozen || !m_CanBeClosed; }
bool CInventoryBase::IsFastForwarding() { return false; }
bool CInventoryBase::IsInGameMenuActive() { return false; }
float CInventoryBase::ProgressAtPointer(SDragGestureEventInfo*) { return m_OpenProgress; }
std::shared_ptr<CSlotBase> CInventoryBase::GetRefSlot() const { return m_RefSlot.lock(); }
std::shared_ptr<CPanel> CInventoryBase::GetSlotsPanel() const { return m_SlotsPanel.lock(); }

}  // namespace zk
