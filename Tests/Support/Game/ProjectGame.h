#pragma once
// A project played over the files of its world: the test's game lays out the
// files, then opens the project (services started, the project read and
// loaded with its content) and plays it; the project is closed when the game
// goes.

#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>

namespace projecttest {

class ProjectGame {
public:
    ~ProjectGame();
    ProjectGame(const ProjectGame&) = delete;
    ProjectGame& operator=(const ProjectGame&) = delete;

    // The map the player is in.
    std::shared_ptr<zk::CHierarchy> Current() const;
    // The name of the node the player is in, or "(none)".
    std::string CurrentNodeName() const;

    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

protected:
    ProjectGame() = default;
    // Starts the world over the files written so far and loads the project
    // with its content; false when there is no project to play.
    bool Open();
};

}  // namespace projecttest
