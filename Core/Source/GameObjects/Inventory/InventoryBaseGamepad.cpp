// CInventoryBase: the gamepad's walk through the slot row. A selection index
// points at a slot; Select opens the bar and takes that slot's item, the
// slide actions step to the neighbouring slot that holds an item (scrolling
// the row when it lies outside the window), View opens the bar for a look
// and ViewEnd closes it again. The selected slot is the gamepad's active
// element, so its prompts follow the selection.
#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Inventory/SlotBase.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Widgets/Panel.h"

#include <algorithm>

namespace zk {

namespace {

constexpr float kScrollKeepOpenTime = 0.2f;
constexpr float kContextRefreshDelay = 0.4f;
constexpr color kSlotsDimmed{0.5f, 0.5f, 0.5f, 1.0f};
constexpr color kSlotsLit{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void CInventoryBase::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kPadSelect);
    actions.push_back(kPadDeselect);
    if (!IsHidden() && !IsFrozen()) {
        actions.push_back(kPadView);
        actions.push_back(kPadViewEnd);
    }
    if (!SlotHoldsItem(m_GamepadSelection)) {
        const int last = FindLastOccupiedSlot();
        if (last < 0) return;
        m_GamepadSelection = last;
    }
    actions.push_back(kPadPick);
    bool itemBefore = false;
    for (int i = m_GamepadSelection - 1; i >= 0 && !itemBefore; --i) itemBefore = SlotHoldsItem(i);
    bool itemAfter = false;
    for (int i = m_GamepadSelection + 1; i < static_cast<int>(m_Slots.size()) && !itemAfter; ++i)
        itemAfter = SlotHoldsItem(i);
    if (itemBefore || m_GamepadViewMode) actions.push_back(kPadSlideLeft);
    if (itemAfter || m_GamepadViewMode) actions.push_back(kPadSlideRight);
}

bool CInventoryBase::OnGamepadAction(int32_t action) {
    switch (action) {
        case kPadSelect:
            return HandlePadSelect();
        case kPadDeselect:
            return HandlePadDeselect();
        case kPadSlideLeft:
            return HandlePadSlide(-1);
        case kPadSlideRight:
            return HandlePadSlide(1);
        case kPadPick: {
            auto target = rtti_pointer_cast<CGameObject>(m_GamepadUseTarget.lock());
            return target ? target->OnGamepadAction(kPadUseItem) : false;
        }
        case kPadView:
            m_GamepadViewMode = true;
            ForceOpen();
            FixFocusedSlot();
            SetSlotsColor(kSlotsLit);
            FireTrigger("OnGamepadViewAction");
            return false;
        case kPadViewEnd:
            m_GamepadViewMode = false;
            Close();
            return HandlePadDeselect();
        default:
            return false;
    }
}

// A closed bar opens and its slots fade in over twice the longest open
// behaviour; an open one dims its slots while the item is in hand.
bool CInventoryBase::HandlePadSelect() {
    const bool wasClosed = m_OpenProgress <= 0.0f;
    ForceOpen();
    if (m_Slots.empty() || !GetSlotAt(m_GamepadSelection)) return true;
    FixFocusedSlot();
    std::shared_ptr<CSlotBase> slot = GetSlotAt(m_GamepadSelection);
    if (!slot) return true;
    if (wasClosed) {
        float longest = 0.0f;
        for (const std::shared_ptr<CInvOpenBehavior>& behaviour : m_OpenBehaviors)
            longest = std::max(longest, behaviour->GetDuration());
        UpdateGamepadContextWidget();
        if (slot->HasItem() && !slot->IsItemTaken()) slot->Select();
        SetTimer(kSlotsFadeTimer, "SlotsDelayedFadeEffect", 2.0f * longest, false, true, false);
        return true;
    }
    if (slot->HasItem()) slot->Select();
    UpdateGamepadContextWidget();
    SetSlotsColor(kSlotsDimmed);
    return true;
}

bool CInventoryBase::HandlePadDeselect() {
    if (std::shared_ptr<CSlotBase> slot = GetSlotAt(m_GamepadSelection)) {
        slot->ResetSlotView();
        if (!m_ClosePending) SetSlotsColor(kSlotsLit);
    }
    return true;
}

// direction -1 walks left, +1 right. In view mode a selected item still in
// the bar keeps the selection where it is.
bool CInventoryBase::HandlePadSlide(int direction) {
    if (IsAnySlotMoving()) return false;
    std::shared_ptr<CSlotBase> selected = GetSlotAt(m_GamepadSelection);
    int target = m_GamepadSelection + direction;
    if (m_GamepadViewMode && selected && selected->HasItem() && !selected->IsItemTaken()) target = m_GamepadSelection;
    std::shared_ptr<CSlotBase> next = GetSlotAt(target);
    if (!selected || !next || !next->HasItem()) return true;
    if (!IsSlotVisible(next, true)) {
        ShowSlot(next, kScrollKeepOpenTime);
        KillTimer(kUpdateContextTimer);
        SetTimer(kUpdateContextTimer, "UpdateGamepadContextWidget", kContextRefreshDelay, false, false, false);
    }
    selected->ResetSlotView();
    next->Select();
    m_GamepadSelection = target;
    UpdateGamepadContextWidget();
    return true;
}

void CInventoryBase::UpdateGamepadContextWidget() {
    std::shared_ptr<CProject_GamepadInput> pad = CProject_GamepadInput::GetInstance();
    std::shared_ptr<CSlotBase> slot = GetSlotAt(m_GamepadSelection);
    if (!pad || !slot) return;
    pad->SetActiveElement(slot);
}

void CInventoryBase::SetGamepadUseTarget(const std::shared_ptr<CGameObject>& target) { m_GamepadUseTarget = target; }

int32_t CInventoryBase::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) {
    if (type == EGamepadInputType::InventoryView) {
        triggers.emplace_back(0, "OnGamepadViewAction");
        triggers.emplace_back(1, "OnInventoryClose");
    } else if (type == EGamepadInputType::InventoryUseItem) {
        triggers.emplace_back(0, "OnGamepadUseItemAction");
        triggers.emplace_back(1, "OnInventoryClose");
    }
    return type;
}

}  // namespace zk
