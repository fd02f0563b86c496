#pragma once
// The hidden-object game the wing's tests play, on real map files through
// the real project:
//   level1: Level1Scene with the inventories HOInventory (full screen),
//           MiniInventory and FrogInventory, the scene HOScene with its HO
//           minigame Mahjong, and PlainScene, a scene without one
//   level2: Level2Scene with FarScene, a scene with the minigame FarGame

#include "Tests/Support/Game/MapGame.h"

namespace projecttest {

void LayOutHiddenObjects(MapGameLayout& layout);

}  // namespace projecttest
