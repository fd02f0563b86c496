#pragma once
// The played game of the slot and pickup tests: real map files through the
// real project, the sounds heard over the dummy driver. The location "Room"
// (room.morlmap) holds the scene "Scene" with
// - the definition "Lamp" (pick sound "lamp_pick.snd", insert sound
//   "lamp_insert.snd"; with flights off it has "No Insert Animation");
// - the inventory "Bag" (a recording inventory, or a plain one) along the
//   bottom with its slots "Slot0", "Slot1", ... (64 x 64, 100 apart),
//   each naming the bag as its "Inventory", and its slot layout
//   "SlotLayout" listing them in that order;
// - the pickup "Pickup" (80 x 80 around (440, 340), texture "pickup.png")
//   making lamps;
// - the plain owner "Stand" (64 x 64 around (732, 332)).
// The owners' events write "<owner>.<event>" into the journal, the bag its
// calls, and the pickup's trigger "OnCollect" comes in as
// "Pickup.OnCollect". The project's mechanics sounds are the four item
// sounds of the owners and slots.

#include "Tests/Core/GameObjects/Items/SlotTestClasses.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchyObject2D;
class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Pickup;
class CItemV2Slot;
class CItemV2Widget;
}  // namespace zk

namespace slottest {

struct SSlotWorldOptions {
    int pickupsCount = 1;
    bool autoFadeOut = true;
    bool showItem = false;
    // Off: the definition has "No Insert Animation", so items land at once.
    bool flights = true;
    int slots = 2;
    // Off: the bag is a plain item inventory.
    bool recordingBag = true;
};

class SlotGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit SlotGame(SSlotWorldOptions options = {});

    std::shared_ptr<zk::CItemV2Def> Lamp() const;
    std::shared_ptr<zk::CItemV2Inventory> Bag() const;
    std::shared_ptr<zk::CItemV2InvSlot> Slot(int index) const;
    std::shared_ptr<zk::CItemV2Pickup> Pickup() const;
    std::shared_ptr<zk::CItemV2Slot> Stand() const;
    // A new lamp, ownerless, with its widget.
    std::shared_ptr<zk::CItemV2Instance> NewLamp() const;
    // Where the object's centre is on the screen.
    static zk::vec2 CentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object);
    // Clicks the centre of the pickup through the input queue.
    void ClickPickup();
    // Frames of 0.25 s until no item widget of the room flies (at most
    // the count); false when one still does. Owners fly their items at 10
    // units a second: a flight across the room takes most of a minute.
    bool FinishFlights(int maxFrames = 400);
    // The journal since the last call, emptied.
    SlotLines TakeJournal();

    bool audio = false;
    bool entered = false;
    ZarnelTest::PlayedSounds played;
    projecttest::TriggerLog triggers{SlotJournal()};
};

}  // namespace slottest
