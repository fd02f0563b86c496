#pragma once
// The inventory the wing's tests play with, on real map files through the
// real project:
//   level1: Level1Scene with Inventory (its item panel ItemPanel), the items
//           Key and Coin and the dialog Note; HUDScene with the zoom scene
//           Zooms and its zoom Closeup

#include "Tests/Support/Game/MapGame.h"

namespace projecttest {

void LayOutInventory(MapGameLayout& layout);

}  // namespace projecttest
