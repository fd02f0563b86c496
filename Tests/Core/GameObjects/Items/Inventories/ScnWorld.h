#pragma once
// The played game of the IHOS scene tests: real map files through the real
// project, drawn by the null renderer over the game's pictures, heard over
// the dummy audio driver, with the pointer and keys going through the input
// queue.
//
// The content has two locations and a HUD:
// - "Hall" (hall.morlmap, where the game starts): the location switcher
//   "ToStudy" into the study.
// - "Study" (study.morlmap): the back switcher "Back"; the widget "Shelf"
//   with the pickups "Pickup1" to "Pickup5" in a row, each making one item
//   of the IHOS definitions "Cup", "Key", "Coin", "Feather" and "Crown"
//   (every one listed, each with a help picture of its own); the active
//   element "Furnace", whose item use destroys the item dropped on it; the
//   IHOS instance "Hunt" (its "Final Item" the crown, the shelf its
//   additional items root, its start condition that the shelf is active).
// - the HUD (hud.morlmap): the HUD "HUD" and in it the IHOS inventory
//   "List" along the bottom (400 x 100 at (312, 650)) with its slot
//   template "SlotFrame" (80 x 80).
// Journal actions write "Back.OnMove", "Hunt.OnStarted", "Hunt.OnFinishing",
// "Hunt.OnFinished", "List.OnInstanceStart", "List.OnInstanceLeave" and
// "List.OnInstanceFinish" with the game time. The reporter records the item
// and IHOS reports; the project's mechanics sounds are the item sounds and
// "IHOS_Finishing".

#include "Tests/Core/GameObjects/Items/Inventories/ScnJournalAction.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ItemEventRecorder.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CHierarchyObject2D;
class CIHOSInstance;
class CIHOSInventory;
class CIHOSItemDef;
class CIHOSItemSlot;
class CItemInvSlotsLayout;
class CItemV2Pickup;
}  // namespace zk

namespace scenetest {

using ScnLines = std::vector<std::string>;

// The definitions of the five pickups, in pickup order; the last one ends
// the scene.
inline const ScnLines kScnItems = {"Cup", "Key", "Coin", "Feather", "Crown"};

struct SScnOptions {
    // Off: the HUD holds no IHOS inventory.
    bool inventory = true;
    int itemsCount = 4;
    bool autoStart = true;
    bool autoLeave = true;
    // On: the project's cheat profile is the player's, so cheat mode is on.
    bool cheatProfile = false;
};

class ScnGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit ScnGame(SScnOptions options = {});
    ~ScnGame();

    // The game stands in the hall, the HUD loaded.
    bool Ready() const { return m_Ready; }

    // The study's map: the current one while the player is there, else the
    // content's loaded copy.
    std::shared_ptr<zk::CHierarchy> StudyMap() const;
    std::shared_ptr<zk::CIHOSInstance> Hunt() const;
    // The IHOS inventory of the HUD (in the current map).
    std::shared_ptr<zk::CIHOSInventory> List() const;
    std::shared_ptr<zk::CHUD> Hud() const;
    std::shared_ptr<zk::CItemV2Pickup> Pickup(int number) const;
    std::shared_ptr<zk::CIHOSItemDef> Definition(const std::string& name) const;
    // The slots of the layout, in slot order, as IHOS item slots.
    static std::vector<std::shared_ptr<zk::CIHOSItemSlot>> SlotsOf(
        const std::shared_ptr<zk::CItemInvSlotsLayout>& layout);
    // The list's slots while it runs.
    std::vector<std::shared_ptr<zk::CIHOSItemSlot>> ListSlots() const;
    // One of them (0 based); empty past the end.
    std::shared_ptr<zk::CIHOSItemSlot> ListSlot(int index) const;
    // Per slot: the object name of the definition it waits for or holds,
    // "-" for none, then "+" when it holds an item.
    static ScnLines SlotStates(const std::vector<std::shared_ptr<zk::CIHOSItemSlot>>& slots);

    // Where the object's centre is on the screen.
    static zk::vec2 CentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object);
    // A click at the point through the input queue.
    void ClickAt(const zk::vec2& at);
    // Clicks the switcher and lets the frames pass until the player stands
    // in the node; a failure when that does not happen.
    ::testing::AssertionResult UseSwitcher(const std::string& switcher, const std::string& node);
    // Clicks the pickup (1 to 5) and lets the item fly.
    void Collect(int number);
    // Frames of 0.1 s until no item widget of the current map flies (at
    // most the count); false when one still does.
    bool SettleFlights(int maxFrames = 300);
    // Drags the item of the list's slot (0 based) onto the furnace with the
    // mouse.
    void DragSlotToFurnace(int slot);
    // A key down for a frame, then up, through the input queue.
    void TypeKey(int key);

    // The journal's entries since the last call, emptied; the game times
    // of the same lines in times.
    ScnLines TakeJournal(std::vector<int>* times = nullptr);
    // The recorded reports since the last call, emptied.
    ScnLines TakeReports();
    // The file of the content's saved game.
    std::string SaveFile() const;
    // The project closed and a new one read from the same files, in the
    // main menu with the same player.
    bool Reopen();

    bool audio = false;
    projecttest::ItemEventScope reporter;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    ZarnelTest::PlayedSounds played;

private:
    bool m_Ready = false;
};

// Whether the lines hold the entry.
bool ScnHeard(const ScnLines& lines, const std::string& entry);

}  // namespace scenetest
