#pragma once
// The played map the HO game item tests stand on, written by the engine's
// hierarchy writer and entered through the real project:
//   room.morlmap: RoomScene (1024 x 768) with the mechanics Mechanics (and
//   its punish settings Punish), the lists List (with the entry Entry),
//   InnerList and DoneList, and three games:
//     Game  (instance Stage, background Backdrop, list List): its items
//           Teapot (100, 100), the inactive Cup (300, 100), Zoomed inside
//           the zoom Closeup, and the nested items Box (100, 300; it plays
//           Inner), Loose (300, 300; no nested game) and Spent (500, 300;
//           it plays Done); all assigned to Stage in the file. Stray
//           (700, 100) and Lonely (in the zoom Aside) are under Backdrop
//           but assigned to nothing.
//     Inner (instance InnerStage, background InnerBackdrop with Pebble,
//           list InnerList): a nested game with an instance to play.
//     Done  (instance DoneStage, already started and completed): a nested
//           game with nothing left to play.
//   The actions WakeCup (activate, target Cup) and SleepTeapot (deactivate,
//   target Teapot). Each item of Game notes "<name> found" in the log from
//   its "OnFound" actions and Teapot notes "Teapot listed" from
//   "OnAddedToList".

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zk {
class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOListItem;
class CHONestedGameItem;
class CZoomContent;
}  // namespace zk

namespace projecttest {

inline constexpr const char kHoItemWorldMap[] = "room.morlmap";

void LayOutHoItemWorld(MapGameLayout& layout);

class HoItemWorld : public MapGame {
public:
    // layout: LayOutHoItemWorld, or one that adds to it.
    explicit HoItemWorld(const MapGame::Layout& layout = LayOutHoItemWorld);
    ~HoItemWorld();

    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const;
    std::shared_ptr<zk::CHONestedGameItem> Nested(const std::string& name) const;
    std::shared_ptr<zk::CHOGame> Game(const std::string& name = "Game") const;
    std::shared_ptr<zk::CHOGameInstance> Instance(const std::string& name) const;
    std::shared_ptr<zk::CZoomContent> Zoom(const std::string& name = "Closeup") const;
    std::shared_ptr<zk::CHOListItem> Entry() const;
    // What the list does when the item joins its entry: the entry is stored
    // and the item hears it.
    void PutOnList(const std::shared_ptr<zk::CHOGameItem>& item) const;
    // Game plays Stage on List: the state its start leaves behind, so that it
    // takes the reports of its items.
    void PlayStage() const;
    // Fires the named action of the map.
    void FireAction(const std::string& name) const;
    // The map file the world was written to.
    std::string MapPath() const;

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    ::testing::AssertionResult entered = ::testing::AssertionFailure();
};

// A point well inside the item on the screen (the scene shows 1024 x 768 at
// 1:1; every item is at least 40 wide).
zk::vec2 HoItemWorldPointIn(zk::CHOGameItem& item);

}  // namespace projecttest
