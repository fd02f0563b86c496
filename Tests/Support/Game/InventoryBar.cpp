#include "Tests/Support/Game/InventoryBar.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {

std::shared_ptr<zk::CInventory> AddInventoryBar(FileBuilder& map, const std::string& name,
                                                const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<zk::CInventory> bar = map.Add<zk::CInventory>(name, parent);
    if (!bar) return nullptr;
    bar->SetWidth(800.0f);
    bar->SetHeight(100.0f);
    bar->SetPosition(zk::vec2{112.0f, 668.0f});
    std::shared_ptr<zk::CPanel> slots = map.Add<zk::CPanel>(name + "Slots", bar);
    if (slots) {
        slots->SetWidth(640.0f);
        slots->SetHeight(80.0f);
        slots->SetPosition(zk::vec2{80.0f, 10.0f});
        bar->m_SlotsPanel = slots;
        if (std::shared_ptr<zk::CInventorySlot> slot = map.Add<zk::CInventorySlot>(name + "Slot", slots)) {
            slot->SetWidth(64.0f);
            slot->SetHeight(64.0f);
            // Pivot in the centre: the slot lies wholly inside the 80-high
            // window, so the bar counts it as in view and does not slide
            // the row on a collect.
            slot->SetPivot(zk::vec2{32.0f, 32.0f});
            slot->SetPosition(zk::vec2{40.0f, 40.0f});
        }
    }
    return bar;
}

}  // namespace projecttest
