#pragma once
// The played game of the inventory's flow tests: real map files through the
// real project. The location "Level1" (level1.morlmap) holds the scene
// "Level1Scene" with the bar "Inventory" as a map file holds one (its slots
// panel and designer slot, from which it builds its row on entry), the
// bar's flight root "FlightRoot", its pause point "PausePoint" at (400, 300),
// its trail "Trail" and dock effect "DockFx" (the bar slides its row by 64,
// the distance between its slots), its item panel "ItemPanel"
// (not set on the bar: a test that wants the panel's route sets it), the
// items Item0 .. Item<n-1> (icon "Item<k>_icon.png") with a log note under
// their flight and pick events, and the scene object "Item0Object" (at
// (300, 200), turned by 0.5) that offers Item0. The real logger's lines are
// captured from the start of the game on.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInventory;
class CInventorySlot;
class CItem;
class CItemFlight;
class CItemObject;
}  // namespace zk

namespace flowtest65 {

struct SFlowOptions {
    bool bar = true;
    int items = 3;
};

class FlowGame {
public:
    explicit FlowGame(SFlowOptions options = {});

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    std::shared_ptr<zk::CItem> Item(int index) const;
    std::shared_ptr<zk::CInventory> Bar() const;
    // The slot at the index of the bar's row (sorted as the bar sorts it).
    std::shared_ptr<zk::CInventorySlot> Slot(int index) const;
    // The flight of that name under the flight root, or empty.
    std::shared_ptr<zk::CItemFlight> Flight(const std::string& name) const;
    // How many flights the flight root holds.
    int FlightCount() const;
    // Frames of 0.05 s until no flight is left under the root (at most the
    // count); false when one is still under way.
    bool FinishFlights(int maxFrames = 400);
    // The lines of the log notes since the last call.
    std::vector<std::string> TakeNotes();

    // Made before the game, so loading's lines are caught as well.
    zk::TestSupport::LogCapture log;

private:
    projecttest::MapGame m_Game;
    bool m_Entered = false;
};

// The names of the dock particles under the slot.
std::vector<std::string> DockParticlesOf(const std::shared_ptr<zk::CInventorySlot>& slot);

}  // namespace flowtest65
