// CItemBox: the player's input on a box: hover, click, the drag and grab
// gestures handed to the inventory, the gamepad's actions, using the box
// itself and using the item in hand on it (an insertion or a swap between
// two boxes).
#include "Core/Source/GameObjects/Inventory/ItemBox.h"

#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Widgets/Panel.h"

#include <cstdint>

namespace zk {

namespace {

// Click kinds that use the box: the left button and a touch.
constexpr int32_t kItemBoxLeftClick = 0;
constexpr int32_t kItemBoxTouchClick = 3;
// The gamepad's grab and put-back, which the shared action list lacks.
constexpr int32_t kItemBoxPadGrab = 15;
constexpr int32_t kItemBoxPadPutBack = 16;
// The gesture kinds a box expects.
constexpr int kItemBoxTapGesture = 0;
constexpr int kItemBoxDragGesture = 1;
constexpr int kItemBoxGrabGesture = 2;

// The item a gesture takes out of the box: none while it is still flying.
std::shared_ptr<CItem> ItemForGesture(const CItemBox& box) {
    std::shared_ptr<CItem> item = box.GetInsertedItem();
    return item && !item->IsFlying() ? item : nullptr;
}

}  // namespace

// --- Pointer ---

void CItemBox::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    m_Hovered = true;
    UpdateCursor();
}

void CItemBox::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    m_Hovered = false;
    UpdateCursor();
}

void CItemBox::MouseClick(int32_t kind, const vec2& position) {
    CGameObject::MouseClick(kind, position);
    if (kind == kItemBoxLeftClick || kind == kItemBoxTouchClick) UseObject(false);
}

void CItemBox::GetExpectedGestures(std::set<int>& kinds) {
    const bool holds = GetInsertedItem() != nullptr;
    std::shared_ptr<IInput> input = GetInput();
    if (holds && input && input->IsMouseAvailable()) kinds.insert(kItemBoxDragGesture);
    kinds.insert(holds ? kItemBoxGrabGesture : kItemBoxTapGesture);
}

// --- Gestures: the inventory's drag and grab handling, as the slots hand
// theirs on ---

void CItemBox::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemDragStart(info, rtti_pointer_cast<CWidget>(GetSelf()), ItemForGesture(*this));
}
void CItemBox::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragUpdate(info);
}
void CItemBox::DragEnd(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragEnd(info);
}
void CItemBox::DragCancel(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragCancel(info);
}
void CItemBox::GrabStart(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabStart(info, rtti_pointer_cast<CWidget>(GetSelf()), ItemForGesture(*this));
}
bool CItemBox::GrabsOnPress() { return ItemForGesture(*this) != nullptr; }
void CItemBox::GrabUpdate(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabUpdate(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CItemBox::GrabEnd(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabEnd(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CItemBox::GrabCancel(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemGrabCancel(info);
}

// --- Gamepad ---

void CItemBox::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CItem> held = inventory ? inventory->GetItemInHand() : nullptr;
    const bool holds = GetInsertedItem() != nullptr;
    if (inventory) {
        const bool restricted = inventory->IsHidden() || inventory->IsFrozen() || !HasCandidateInInventory();
        if (!restricted || held) {
            std::vector<std::shared_ptr<CItem>> items;
            inventory->CollectItems(items);
            actions.push_back(items.empty() ? EGamepadInputAction::UseItemEmptyInv : EGamepadInputAction::UseItem);
        }
    }
    std::vector<std::shared_ptr<CActionLogic>> closeUp;
    if (GetActionsForEvent("OnCloseUp", closeUp) && !closeUp.empty() && !holds && !held)
        actions.push_back(EGamepadInputAction::Examine);
    if (holds && !held) actions.push_back(kItemBoxPadGrab);
}

bool CItemBox::OnGamepadAction(int32_t action) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CItem> held = inventory ? inventory->GetItemInHand() : nullptr;
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    switch (action) {
        case EGamepadInputAction::Examine:
            UseObject(false);
            return true;
        case EGamepadInputAction::UseItem:
            if (!held) return false;
            UseOnObject(held);
            return !inventory->GetItemInHand();
        case kItemBoxPadGrab: {
            std::shared_ptr<CItem> inserted = GetInsertedItem();
            if (!inserted || !inventory || inserted->IsCollectable()) return false;
            std::shared_ptr<CPanel> panel = inventory->GetDragItemPanel();
            if (panel) panel->SetPositionAbsolute(GetPositionAbsolute());
            inventory->SetItemCursorState(CInventory::kCursorAnchored);
            inventory->SetSilentPick(false);
            UseObject(false);
            if (gamepad) gamepad->SetActiveElement(panel);
            return false;
        }
        case kItemBoxPadPutBack:
            if (held && !held->IsCollectable() && held->GetObjectState() == EItemObjectState::TakenOut) {
                inventory->DropItemInHand(true, false);
                if (gamepad) gamepad->SetActiveElement(nullptr);
            }
            return true;
        default:
            return false;
    }
}

// --- Use ---

void CItemBox::UseObject(bool) {
    if (GetInsertedItem())
        TakeOutItem();
    else
        FireActions("OnCloseUp");
    UpdateCursor();
}

bool CItemBox::IsItemBoxReady() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory || HasGoodItem()) return false;
    return IsGoodItem(inventory->GetItemInHand());
}

void CItemBox::OnItemHighlighted(std::vector<std::shared_ptr<CItem>>& items) {
    if (std::shared_ptr<CItem> item = GetInsertedItem()) items.push_back(item);
}

void CItemBox::UseOnObject(const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CItem> used = rtti_pointer_cast<CItem>(widget);
    std::shared_ptr<CItem> inserted = GetInsertedItem();
    if (!used || (inserted && inserted->IsFlying())) return;
    if (!CanInsertItem(used)) {
        FireActions("Unfit Item Clicked");
        return;
    }
    bool done = false;
    if (used->IsCollectable())
        // An item from the bar goes only into an empty box.
        done = !inserted && TryInsertItem(used);
    else if (!inserted || inserted == used) {
        TryInsertItem(used);
        done = true;
    } else {
        done = SwapWithItemInHand(used, inserted);
    }
    if (!done) return;
    if (m_ForceItemDrop)
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->DropItemInHand(true, false);
    UpdateCursor();
}

bool CItemBox::SwapWithItemInHand(const std::shared_ptr<CItem>& used, const std::shared_ptr<CItem>& inserted) {
    // The displaced item goes back where the used one came from, unless that
    // box does not take it: then to the box it belongs in.
    std::shared_ptr<CHierarchyObject2D> destination = used->GetOwnerSlotObject();
    std::shared_ptr<CItemBox> source = rtti_pointer_cast<CItemBox>(destination);
    if (source && !source->AcceptsItem(inserted)) {
        destination = FindDefaultBoxOf(inserted);
        if (!destination) return false;
    }
    s_SwapInProgress = true;
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory && inventory->ReleaseItem(used)) {
        if (TakeOutItem()) {
            std::shared_ptr<CItemBox> home = rtti_pointer_cast<CItemBox>(destination);
            inserted->SetOwnerSlot(!home || home->CanInsertItem(inserted) ? destination : nullptr);
            inventory->GrabItemToHand(inserted);
            TryInsertItem(used);
            if (!m_SwapSound.empty()) PlayBoxSound(m_SwapSound);
        } else {
            TryInsertItem(inserted);
        }
    }
    s_SwapInProgress = false;
    return true;
}

}  // namespace zk
