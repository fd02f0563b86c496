#pragma once
// The map of an inventory in a played game, for the tests of the inventory
// and of what takes the back key around it. The content starts at Level1
// (level1.morlmap):
//   Level1Scene with Inventory (its item panel ItemPanel, whose item slot is
//               ItemSlot), the items Key and Found (for the panel), the
//               test's own object, the dialog Note and the hidden zoom
//               content Closeup
//   HUDScene    with the zoom scene Zooms (a current layout)

#include "Tests/Support/Game/MapGame.h"

#include <string>

namespace projecttest {

// own: the class and the name of the test's own object in Level1Scene.
void LayOutInventoryLevel(MapGameLayout& layout, const zk::ClassTypeInfoPtr& own, const std::string& ownName);

}  // namespace projecttest
