#pragma once
// The test map generator's game: real map files played through the real
// project. The content holds the locations the test lists, in chapters (or
// groups within them, or directly), each on its own map with a scene and a
// location switcher "Onward" to the location it names; and "Tools"
// (no cheat name), whose scene "ToolsScene" shows 1024 x 768 whole and
// holds the generator "Generator" at (0, 0), 600 x 400, activated by the
// logic object "Starter" each time Tools is entered (its "OnEnter" lists an
// activate action), with its own "Onward". With a HUD the content has the
// HUD node, so that the game can fast-forward.

#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CBaseLabel;
class CLocationsTestMapGenerator;
class CWidget;
}  // namespace zk

namespace macttest {

struct MActPlace {
    std::string chapter;  // a chapter of the content; empty: directly in the content
    std::string group;    // a group within the chapter; empty: none
    std::string name;
    std::string cheat;
    std::string onward;  // the location its "Onward" leads to; empty: Tools
};

struct MActGeneratorOptions {
    MActGeneratorOptions(std::vector<MActPlace> placed, int columnsCount = 4)
        : places(std::move(placed)), columns(columnsCount) {}
    std::vector<MActPlace> places;
    int columns = 4;          // "Columns count" as written
    std::string toolsOnward;  // where Tools' "Onward" leads; empty: the first place
    bool hud = false;
};

class MActGeneratorGame : public projecttest::MapGame {
public:
    explicit MActGeneratorGame(const MActGeneratorOptions& options);

    std::shared_ptr<zk::CLocationsTestMapGenerator> Generator() const;
    // The generator's grid: the anchor, an entry by its location's name and
    // the entry's label.
    std::shared_ptr<zk::CWidget> Anchor() const;
    std::shared_ptr<zk::CWidget> Entry(const std::string& location) const;
    std::shared_ptr<zk::CBaseLabel> Title(const std::string& location) const;
    // The screen point at the middle of the location's label.
    zk::vec2 TitleMiddle(const std::string& location) const;
};

}  // namespace macttest
