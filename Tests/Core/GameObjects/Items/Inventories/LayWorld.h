#pragma once
// The played game of the slot layout tests: real map files through the real
// project. The location "Room" (room.morlmap) holds the scene "Scene" with
// - the definition "Gem" ("No Insert Animation", so items land at once);
// - the inventory "Row", 400 x 100 with its pivot at (200, 50), the pivot
//   standing at (512, 650): an IHOS inventory whose item count the test sets
//   (CLayCountedIHOSInventory), or the real IHOS inventory, whose count is
//   its running scene's; its "Slot Template" is "Cell" unless the world
//   leaves it unset;
// - the slot template "Cell", an 80 x 60 panel out of sight at
//   (-1000, -1000) carrying the panel "Frame";
// - the plain item inventory "Bag" (0, 0) 300 x 80;
// - the layout "Strip" (100, 100) 500 x 80 with its inventory slots
//   "Spot0" to "Spot3" (64 x 64, 100 apart) listed in its "Slots", and
//   "Row" as its "Inventory";
// - the listed layout "Listed" (100, 300) whose slot list is "Listed
//   Slots", its slots "Mark0" to "Mark3", while its own "Slots" names
//   "Spot0" only;
// - the plain owner "Stand" (800, 300) 64 x 64;
// - the slot clearer "Clearer";
// - with the real IHOS inventory, the IHOS instance "Hunt" ("Auto Start"
//   off) with the world's "Items Count".

#include "Tests/Core/GameObjects/Items/Inventories/LayTestClasses.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CIHOSInstance;
class CIHOSSlotsLayout;
class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Inventory;
class CItemV2Owner;
class CItemV2Slot;
class CWidget;
}  // namespace zk

namespace laytest {

enum class ELayRowKind { kCounted, kRealIHOS };

struct SLayWorldOptions {
    ELayRowKind row = ELayRowKind::kCounted;
    bool slotTemplate = true;
    int huntItemsCount = 4;
};

class LayGame : public projecttest::MapGame {
public:
    explicit LayGame(SLayWorldOptions options = {});

    std::shared_ptr<zk::CIHOSInventory> Row() const;
    std::shared_ptr<CLayCountedIHOSInventory> Counted() const;
    std::shared_ptr<zk::CItemV2Inventory> Bag() const;
    std::shared_ptr<zk::CWidget> Cell() const;
    std::shared_ptr<zk::CItemInvSlotsLayout> Strip() const;
    std::shared_ptr<CLayListedLayout> Listed() const;
    std::shared_ptr<zk::CItemV2InvSlot> Spot(int index) const;
    std::shared_ptr<zk::CItemV2InvSlot> Mark(int index) const;
    std::shared_ptr<zk::CItemV2Slot> Stand() const;
    std::shared_ptr<CLaySlotClearer> Clearer() const;
    std::shared_ptr<zk::CIHOSInstance> Hunt() const;
    // A new gem, ownerless, with its widget.
    std::shared_ptr<zk::CItemV2Instance> NewGem() const;
    // A new layout of the class under the parent, as the IHOS inventory
    // makes its "__Layout".
    template <class T>
    std::shared_ptr<T> NewLayout(const zk::HierarchyObjectPtr& parent, const std::string& name = "__Layout") const {
        return zk::rtti_pointer_cast<T>(NewLayoutOf(T::GetStaticTypeInfo(), parent, name));
    }
    // A new IHOS layout under "Row" that serves it, at (0, 0).
    std::shared_ptr<zk::CIHOSSlotsLayout> NewRowLayout() const;
    // A new gem in every slot whose flag is set; false when one refused.
    bool FillSlots(const std::vector<std::shared_ptr<zk::CItemV2InvSlot>>& slots, const std::vector<bool>& held);

    bool entered = false;

private:
    std::shared_ptr<zk::CRttiClass> NewLayoutOf(const zk::ClassTypeInfoPtr& type, const zk::HierarchyObjectPtr& parent,
                                                const std::string& name) const;
};

// The children of the object, by name, in order.
std::vector<std::string> LayChildNames(const std::shared_ptr<zk::CHierarchyObject>& object);
// Where the point of the object's own frame (from its top-left corner) lies
// in the frame of another object (from that one's top-left corner).
zk::vec2 LayPointIn(const std::shared_ptr<zk::CHierarchyObject2D>& frame,
                    const std::shared_ptr<zk::CHierarchyObject2D>& object, const zk::vec2& local);

}  // namespace laytest
