#pragma once
// The scene of the hand's cross-feature tests: a location map written by the
// engine's writer into a temporary game folder and played through the real
// project, its real input queue, cursor service and sound manager (over the
// dummy audio driver). Level1 holds the open bar "Inventory" with its flight
// roots (FlightRoot for bar items, StaticRoot for static ones) and its
// new-object panel, the HUD (its bad-use action logs "bad"), the item logic
// settings "ItemLogic" with the worlds Day and Night, the item objects
// KeyObject (the collectable Key) and StatueObject (the static Statue, whose
// target is the door), the active element "Door" (its item use logs
// "opened" while Key_Gold is held and "placed" while the Statue is), the
// boxes "KeyBox" (pattern "Key", gem_red insertable, "Fix Double Insert"
// set) and "GemBox" (pattern "gem", Key_Gold insertable, its "Default Item"
// the static gem_blue), and the bar items Key_Gold, gem_red and Ring,
// stocked into the row after entry. Log actions under the events write
// "<owner> <event>"; the tap indicator's "OnPlay" writes "tap played".

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CActiveElement;
class CInventory;
class CInventorySlot;
class CItem;
class CItemBox;
class CItemFlight;
class CItemObject;
class CLowLevelInput;
}  // namespace zk

namespace handscene66 {

using SceneLines = std::vector<std::string>;

// A point of the screen over no object.
inline const zk::vec2 kSceneEmpty{900.0f, 560.0f};
inline constexpr double kSceneFrame = 0.05;

class SceneGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    SceneGame();
    ~SceneGame();

    bool Ready() const { return m_Ready; }
    // The centre of the named widget on the screen.
    zk::vec2 At(const std::string& name) const;
    zk::CLowLevelInput& Low();

    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at);
    void MouseUp(const zk::vec2& at);
    void Click(const zk::vec2& at);
    // Press, move in steps past the drag threshold, release unless asked not to.
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);

    // The flights under the flight root.
    std::vector<std::shared_ptr<zk::CItemFlight>> Flights() const;
    // Frames until no flight is left (false when one still flies).
    bool FinishFlights(int maxFrames = 400);
    // The log actions' lines since the last call.
    SceneLines Notes();
    // The items of the first slots of the row ("-" for an empty slot).
    SceneLines Row(int count = 4) const;
    std::shared_ptr<zk::CInventorySlot> SlotOf(const std::shared_ptr<zk::CItem>& item) const;

    zk::TestSupport::LogCapture log;
    ZarnelTest::PlayedSounds played;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CItem> key, statue, gold, gemRed, ring, blue;
    std::shared_ptr<zk::CItemObject> keyObject, statueObject;
    std::shared_ptr<zk::CItemBox> keyBox, gemBox;
    std::shared_ptr<zk::CActiveElement> door;

private:
    bool m_Ready = false;
};

}  // namespace handscene66
