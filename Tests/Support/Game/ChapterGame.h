#pragma once
// A game of chapters on real map files, each map left through its location
// switchers: menu -> Level1 (chapter 1) -> Level2 (chapter 1) -> Level3
// (chapter 2) -> menu; Level1 opens the extras (enterable from the game),
// whose "Back" returns to it; Level2 holds the dialog "Dialog". The
// achievements node's map holds a container of the class the test names.

#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {

class ChapterGame {
public:
    // container: the class of the achievements' container (by default the
    // plain one); notificationPosition: when set, the achievements list a
    // pair for the service "store" at this position and one for a service
    // no pack has.
    explicit ChapterGame(const zk::ClassTypeInfoPtr& container = nullptr, int notificationPosition = -1);
    ~ChapterGame();
    ChapterGame(const ChapterGame&) = delete;
    ChapterGame& operator=(const ChapterGame&) = delete;

    // Clicks the switcher, lets the frame switch, and one more frame deliver.
    void Take(const std::string& name);
    std::string NodeName() const;
    std::shared_ptr<zk::CHierarchy> Current() const;

    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

private:
    using Switchers = std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Hierarchy>>>;
    void Map(const std::string& fileName, const Switchers& switchers, const std::string& dialog = "");
};

}  // namespace projecttest
