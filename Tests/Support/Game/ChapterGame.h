#pragma once
// A game of chapters on real map files, each map left through its location
// switchers: menu -> Level1 (chapter 1) -> Level2 (chapter 1) -> Level3
// (chapter 2) -> menu; Level1 opens the extras (enterable from the game),
// whose "Back" returns to it; Level2 holds the dialog "Dialog". The
// achievements node's map holds a container of the class the test names.

#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {

class ChapterGame : public ProjectGame {
public:
    // container: the class of the achievements' container (by default the
    // plain one); notificationPosition: when set, the achievements list a
    // pair for the stand-in pack's "store" service (ReportingPack) at this
    // position and one for a service id no pack has.
    explicit ChapterGame(const zk::ClassTypeInfoPtr& container = nullptr, int notificationPosition = -1);

    // Clicks the switcher, lets the frame switch, and one more frame deliver.
    void Take(const std::string& name);

private:
    using Switchers = std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Hierarchy>>>;
    void Map(const std::string& fileName, const Switchers& switchers, const std::string& dialog = "");
};

}  // namespace projecttest
