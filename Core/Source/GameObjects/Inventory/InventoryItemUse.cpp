// CInventory: using the item in hand on objects: the judgement of a good
// use and its report, a game object's own use of an item, the automatic
// use over the item's targets, the hint's pointing at an item and the
// bar's frame update (the cheat key, the anchor, the automatic-use clock).
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Item.h"

namespace zk {

void CInventory::Update(float timeStep) {
    CInventoryBase::Update(timeStep);
    m_CursorAnimationStarted = false;
}

bool CInventory::IsGoodItemUse(const std::shared_ptr<CGameObject>&, const std::shared_ptr<CItem>&) { return false; }

bool CInventory::UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) {
    if (!item || !target) return false;
    // Restored rather than cleared: a use may start another one.
    const bool wasInProgress = m_ItemUseInProgress;
    m_ItemUseInProgress = true;
    target->UseOnObject(item);
    m_ItemUseInProgress = wasInProgress;
    return true;
}

void CInventory::AutoUseItem() { m_HoverTime = 0.0f; }

void CInventory::ArmAutoUse() {}

void CInventory::DisarmAutoUse() {
    m_AutoUseArmed = false;
    m_AutoUseTargets.clear();
    m_OverTarget = false;
    m_HoverTime = 0.0f;
    m_HoverLimit = 0.0f;
    m_AutoUseTarget.reset();
}

void CInventory::SetHoverTarget(const std::shared_ptr<CHierarchyObject>&) {}

void CInventory::OnHint(const std::shared_ptr<CItem>& item) { ShowItemSlot(item); }

void CInventory::ShowItemSlot(const std::shared_ptr<CItem>&) {}

}  // namespace zk
