// CInventory: how the item in hand is shown: the input narrowed to the
// classes that can take an item, the drag item panel, the picture by
// item-cursor state and where it stands.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/Widgets/Panel.h"

namespace zk {

const std::vector<std::string>& CInventory::ItemInputClasses() {
    static const std::vector<std::string> kClasses = {
        "CWidget",   "CItem",           "CActiveElement",  "CInventorySlot",          "CInventory", "CPassiveElement",
        "CItemBox",  "CMinigameObject", "CZoomSwitcher",   "CFullscreenZoomSwitcher", "CHighLight", "CHighLightEx",
        "CEvidence", "CZoomContent",    "CZoomBackground", "CZoomCloseButton"};
    return kClasses;
}

void CInventory::SetItemInputFilter() {}
void CInventory::ClearItemInputFilter() {}
void CInventory::EnsureDragItemPanel() {}
void CInventory::ShowItemInHand() {}
void CInventory::SetDraggedItemVisible(bool) {}
vec2 CInventory::ItemCursorPosition() { return vec2{0.0f, 0.0f}; }
vec2 CInventory::GetPausePosition() { return vec2{512.0f, 384.0f}; }
vec2 CInventory::GetPanelStartPosition() { return vec2{512.0f, 384.0f}; }
void CInventory::KeepDraggedItemOnScreen() {}

}  // namespace zk
