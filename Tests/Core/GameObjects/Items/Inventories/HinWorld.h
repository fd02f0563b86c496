#pragma once
// The played game of the IHOS inventory tests: real map files through the
// real project. The location "Room" (room.morlmap) holds
// - the IHOS item definitions "Gem", "Ring", "Coin", "Pearl" (listed) and
//   "Key" (not listed), and the plain definition "Lamp", at the root;
// - the scene "Scene" with the IHOS inventory "List" (800 x 100 at
//   (112, 650)), the IHOS instance "Hunt" (its pickups as its children), the
//   group "Shelf" (more pickups, one of Hunt's "Additional Items Roots") and
//   the second instance "Other" (2 items; its roots are Hunt and Shelf);
// - the actions the tests fire: "FinishList" (finishes through the
//   inventory), "AddKey", "AddNothing", "UnlistRing", "ListKey",
//   "ChangeNothing".
// Every event list of the inventory and of the two instances holds a log note
// "<owner>.<event>" (read back with projecttest::LogNotes). The location
// "Hall" (hall.morlmap) is an empty scene to leave the room for;
// "side.morlmap" is a hierarchy of its own, without an IHOS inventory, with
// the definition "Shell" and the actions "SideListKey" (lists the room's
// "Key") and "SideUnlistShell".

#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchy;
class CIHOSInstance;
class CIHOSInventory;
class CIHOSItemDef;
class CIHOSItemSlot;
class CItemInvSlotsLayout;
class CItemV2Def;
class CItemV2Instance;
class CItemV2Pickup;
}  // namespace zk

namespace hintest {

// One pickup of the room: its name, the definition it makes, and whether it
// lies on the shelf instead of under "Hunt".
struct SHinPickup {
    std::string name;
    std::string definition;
    bool onShelf = false;
};

struct SHinWorldOptions {
    int itemsCount = 3;
    // In tree order: Hunt's own pickups first, then the shelf's.
    std::vector<SHinPickup> pickups = {{"PickGem", "Gem"},   {"PickLamp", "Lamp"},       {"PickKey", "Key"},
                                       {"PickRing", "Ring"}, {"PickCoin", "Coin", true}, {"PickPearl", "Pearl", true}};
    // Hunt's "Final Item" (a definition name), none when empty.
    std::string finalItem;
    bool autoStart = false;
};

class HinGame : public projecttest::MapGame {
public:
    explicit HinGame(SHinWorldOptions options = {});
    ~HinGame();

    std::shared_ptr<zk::CIHOSInventory> List() const;
    std::shared_ptr<zk::CIHOSInstance> Hunt() const;
    std::shared_ptr<zk::CIHOSInstance> Other() const;
    std::shared_ptr<zk::CIHOSItemDef> IhosDef(const std::string& name) const;
    std::shared_ptr<zk::CItemV2Def> Def(const std::string& name) const;
    std::shared_ptr<zk::CItemV2Pickup> Pickup(const std::string& name) const;
    // The item the pickup holds now.
    std::shared_ptr<zk::CItemV2Instance> ItemOf(const std::string& pickup) const;
    // Whether the pickup's item is an IHOS item with "Assigned To Slot".
    bool Assigned(const std::string& pickup) const;
    // The IHOS slots of the inventory's list, in slot order.
    std::vector<std::shared_ptr<zk::CIHOSItemSlot>> Slots() const;
    // The names of the slots' definitions, "-" for a free slot.
    std::vector<std::string> SlotDefinitions() const;
    // Fires the action of the room of that name; its answer.
    bool Fire(const std::string& action) const;
    // Loads "side.morlmap" as a hierarchy of its own (kept until the game
    // goes).
    std::shared_ptr<zk::CHierarchy> LoadSide();
    // Frames of 0.05 s until no item widget of the room flies; false when one
    // still does after the count.
    bool FinishFlights(int maxFrames = 400);

    bool entered = false;

private:
    std::shared_ptr<zk::CHierarchy> m_Side;
};

// The object's name, "-" for none.
std::string HinNameOf(const std::shared_ptr<zk::CHierarchyObject>& object);

}  // namespace hintest
