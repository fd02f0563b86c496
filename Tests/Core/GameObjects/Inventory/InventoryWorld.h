#pragma once
// The inventory map the wing's tests play with (see InventoryLevel.h); its
// own object is a second item, Coin.

#include "Tests/Support/Game/InventoryLevel.h"

namespace projecttest {

void LayOutInventory(MapGameLayout& layout);

}  // namespace projecttest
