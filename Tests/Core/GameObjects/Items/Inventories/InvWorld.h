#pragma once
// The played game of the item inventory tests: real map files through the
// real project. The location "Room" (room.morlmap) holds the scene "Scene"
// with
// - the definitions "Lamp" ("Item Name" "Oil lamp") and "Key" ("Brass
//   key"), both with "No Insert Animation", so items land at once;
// - the plain item inventory "Bag" (or a probe inventory) along the bottom,
//   "Initialized" as the options say, whose "Slot Layout" is its child
//   "Layout", a plain slot layout whose "Slots" lists its children "Slot0",
//   "Slot1", ... (64 x 64, 100 apart), each naming the bag as its
//   "Inventory";
// - the recording handlers "HandlerA" (tag "A") and "HandlerB" (tag "B"):
//   the bag's "Event Handlers List" names A, a handler deleted before the
//   map was saved, then B;
// - the plain owner "Stand" (64 x 64 around (732, 332)) and the pickup
//   "Pickup" (80 x 80 around (440, 340)) making lamps;
// - further inventories the options name, after the bag;
// - with the snap set-up: the bag lies in the panel "Tray" at (40, 500),
//   its "Snap To Object Left" and "Right" the panels "LeftMark" and
//   "RightMark" of the scene.
// The game installs an item event recorder as the engine's reporter and
// puts the previous one back when it goes.

#include "Tests/Core/GameObjects/Items/Inventories/InvTestClasses.h"
#include "Tests/Support/Game/ItemEventRecorder.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchyObject2D;
class CItemInvSlotsLayout;
class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Inventory;
class CItemV2Owner;
class CItemV2Pickup;
class CItemV2Slot;
}  // namespace zk

namespace invtest {

struct SInvSnap {
    // Absolute x of the two marks (their y is 560); the bag's width before
    // the load; whether the right mark is named at all.
    float leftX = 140.0f;
    float rightX = 440.7f;
    float startWidth = 1024.0f;
    bool bothMarks = true;
};

struct SInvWorldOptions {
    bool initialized = true;
    int slots = 4;
    // The bag as a probe inventory, and whether its data says its first load
    // already happened.
    bool probeBag = false;
    bool firstLoadDone = false;
    bool firstEnterDone = false;
    // Class and name of each further inventory, placed under the scene.
    std::vector<std::pair<std::string, std::string>> extraInventories;
    bool snap = false;
    SInvSnap snapSetUp;
    // Set: the game waits in the main menu; the test enters the room.
    bool deferEntry = false;
};

class InvGame : public projecttest::MapGame {
public:
    explicit InvGame(SInvWorldOptions options = {});

    std::shared_ptr<zk::CItemV2Def> Def(const std::string& name) const;
    std::shared_ptr<zk::CItemV2Inventory> Bag() const;
    std::shared_ptr<zk::CItemInvSlotsLayout> Layout() const;
    std::shared_ptr<zk::CItemV2InvSlot> Slot(int index) const;
    std::shared_ptr<zk::CItemV2Slot> Stand() const;
    std::shared_ptr<zk::CItemV2Pickup> Pickup() const;
    // A new item of the definition, ownerless, with its widget.
    std::shared_ptr<zk::CItemV2Instance> NewItem(const std::string& definition) const;
    // A new item of the definition put into the owner without a flight.
    std::shared_ptr<zk::CItemV2Instance> Put(const std::string& definition,
                                             const std::shared_ptr<zk::CItemV2Owner>& owner) const;
    // The name of the room's hierarchy, as the reports carry it.
    std::string RoomName() const;
    // The journal since the last call, emptied.
    InvLines TakeJournal();

    bool entered = false;
    projecttest::ItemEventScope reports;
};

// Where the object's centre is on the screen.
zk::vec2 InvCentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object);

}  // namespace invtest
