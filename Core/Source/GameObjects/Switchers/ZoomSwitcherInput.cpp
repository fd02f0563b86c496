// CZoomSwitcher's input: clicks and taps, the gamepad's zoom action, items
// used on it, and an item held over it (the dwell timer and the pressure of
// a hard press).

#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {

namespace {

constexpr int32_t kZoomSwitcherLeftClick = 0;
constexpr int32_t kZoomSwitcherTouchClick = 3;
constexpr float kZoomSwitcherDefaultDelay = 1.0f;

vec2 ZoomSwitcherDragPosition(const SDragGestureEventInfo* info) { return info ? info->Position : vec2{0.0f, 0.0f}; }

float ZoomSwitcherDragForce(const SDragGestureEventInfo* info) { return info ? info->Pressure : 0.0f; }

}  // namespace

// --- Clicks and the gamepad ---

void CZoomSwitcher::MouseClick(int32_t kind, const vec2& position) {
    // The base click's actions may destroy the switcher; it lives until the end.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    CGameObject::MouseClick(kind, position);
    if (kind != kZoomSwitcherLeftClick && kind != kZoomSwitcherTouchClick) return;
    if (CheckConditions() && IsActive()) SwitchToTarget();
}

void CZoomSwitcher::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    CGameObject::GetSupportedGamepadActions(actions);
    if (CheckConditions() && IsActive() && PassesOpenZoomRule()) actions.push_back(kGamepadZoom);
}

bool CZoomSwitcher::OnGamepadAction(int32_t action) {
    if (action != kGamepadZoom || !CheckConditions() || !IsActive() || !PassesOpenZoomRule()) return false;
    SwitchToTarget();
    return true;
}

// --- Items used on it ---

bool CZoomSwitcher::OpenWithItem(bool itemGiven) {
    if (!itemGiven || !AcceptsItems() || !CheckConditions() || !IsActive() || !PassesOpenZoomRule()) return false;
    SwitchToTarget();
    return true;
}

void CZoomSwitcher::UseOnObject(const std::shared_ptr<CWidget>& item) { OpenWithItem(item != nullptr); }

bool CZoomSwitcher::UseItem(const std::shared_ptr<CWidget>& item) { return OpenWithItem(item != nullptr); }

// --- An item dragged over it ---

float CZoomSwitcher::GetItemDragOpenDelay() {
    std::shared_ptr<IInventoryItemUse> inventory = FindInventory();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!inventory || !project) return kZoomSwitcherDefaultDelay;
    // The hint system (a feature above the floor) tells whether the item in
    // hand has a use inside the target zoom; without one nothing answers.
    const std::shared_ptr<CItem> item = inventory->GetItemInHand();
    const std::shared_ptr<CZoomContent> content = m_Target.lock();
    bool useful = false;
    const bool answered = CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.FindItemUseHint(*project, item, content, useful); });
    if (!answered) return kZoomSwitcherDefaultDelay;
    if (!item || useful) return inventory->GetItemDragTimeOverZS();
    return inventory->GetBadItemDragTimeOverZS();
}

void CZoomSwitcher::StartItemDragTimer() {
    SetTimer(kItemDragTimer, "DraggedOverEvent", GetItemDragOpenDelay(), true, false, false);
}

void CZoomSwitcher::OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    if (!item || !CZoomItemDrag::IsItemClass(*item)) return;
    const vec2 position = ZoomSwitcherDragPosition(info);
    m_Drag.Begin(position);
    StartItemDragTimer();
    m_Drag.PrepareFeedback(*this, position);
}

void CZoomSwitcher::OnItemDragOver(const std::shared_ptr<CWidget>&, SDragGestureEventInfo* info) {
    const vec2 position = ZoomSwitcherDragPosition(info);
    const float force = ZoomSwitcherDragForce(info);
    // Without an accepted item over it, or for small moves at the same
    // force, the running wait is left alone.
    if (!m_Drag.PassesFilter(position, force)) return;
    m_Drag.Store(position, force);
    StartItemDragTimer();
    if (!m_Drag.ApplyPressure(*this)) return;
    m_Drag.DestroyFeedback();
    KillTimer(kItemDragTimer);
    SwitchToTarget();
}

void CZoomSwitcher::OnItemDragLeave(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) {
    if (!m_Drag.IsItemOver()) return;
    KillTimer(kItemDragTimer);
    m_Drag.End();
}

void CZoomSwitcher::OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    OnItemDragLeave(item, info);
}

void CZoomSwitcher::DraggedOverEvent() {
    if (m_Drag.IsItemOver() && IsActive()) SwitchToTarget();
}

}  // namespace zk
