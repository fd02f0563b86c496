#pragma once
// An inventory bar as a map file holds one: the bar with its "Slots panel"
// and one designer slot, from which the bar builds its row of slots on the
// first entry. Tests that collect items into the bar build it with this.

#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>

namespace zk {
class CInventory;
}

namespace projecttest {

// The bar under the parent (the map's root when empty): 800 × 100 at the
// bottom of a 1024 × 768 screen, its slots panel "<name>Slots" 640 × 80 and
// the designer slot "<name>Slot" 64 × 64 at (40, 40) in it, its pivot in
// its centre (so the slot lies wholly in the window).
std::shared_ptr<zk::CInventory> AddInventoryBar(FileBuilder& map, const std::string& name,
                                                const zk::HierarchyObjectPtr& parent = nullptr);

}  // namespace projecttest
