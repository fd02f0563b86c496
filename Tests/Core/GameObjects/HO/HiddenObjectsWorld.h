#pragma once
// The hidden-object game the wing's tests play, on real map files through
// the real project:
//   level1: Level1Scene with the inventories HOInventory (full screen),
//           MiniInventory and FrogInventory, the scene HOScene with its HO
//           minigame Mahjong, and PlainScene, a scene without one
//   level2: Level2Scene with FarScene, a scene with the minigame FarGame
// The minigames are hidden until shown, as a level designer places them.

#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>

namespace zk {
class CHOInventory;
class CHoMinigameBase;
class CProject_CustomMap;
}  // namespace zk

namespace projecttest {

void LayOutHiddenObjects(MapGameLayout& layout);

// The content's HUD node "HUD" on hud.morlmap, and in the builder of that
// map the scene "HUDScene" with the HUD "Hud" and the full-screen inventory
// "Inventory", which shows no visuals on a find. The caller adds the rest
// of the HUD and saves the map.
struct SHudInventory {
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CHOInventory> inventory;
};
SHudInventory AddHudInventory(MapGameLayout& layout, FileBuilder& hud);

// The room (room.morlmap) whose scene "Hunt" over the panel "Shelf" and its
// items ShelfItemName(0) .. ShelfItemName(itemCount - 1), all required,
// loads the map of the node `minigameFile` into the widget "Slot" on its
// first start; and the hall (hall.morlmap), a bare scene to leave to. The
// caller adds the locations of both maps.
void WriteHuntRoomAndHall(MapGameLayout& layout, int itemCount,
                          const std::shared_ptr<zk::CProject_CustomMap>& minigameFile);
std::string ShelfItemName(int index);

// The minigame as the player left it after starting it: "Minigame Active"
// set, as a saved game keeps it. The base class has no game of its own to
// start, and only a started game can be paused.
void MarkMinigameStarted(zk::CHoMinigameBase& minigame);

}  // namespace projecttest
