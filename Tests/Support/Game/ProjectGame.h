#pragma once
// A project played over the files of its world: the test's game lays out the
// files, then opens the project (services started, the project read and
// loaded with its content) and plays it; the project is closed when the game
// goes. A game that draws its own files swaps the world's renderer for the
// null one over them.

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
    // The project's hierarchy node of that name, or empty.
    std::shared_ptr<zk::CProject_Hierarchy> Node(const std::string& name) const;

private:
    // Declared before the world: it outlives the renderer the world releases.
    std::unique_ptr<zk::IHost> m_Window;

public:
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

protected:
    ProjectGame();
    // Starts the world over the files written so far and loads the project
    // with its content; false when there is no project to play.
    bool Open();
    // After the world's start: the renderer becomes the null one over the
    // engine's files (textures are decoded, the root's fonts drawn) for a
    // window of the size.
    bool UseFileRenderer(int width, int height);
    // Reads "project.morlproject" (as the tools read it with toolHierarchy),
    // loads it with its content and enters its start-up map; false when there
    // is no project.
    bool EnterStartUp(bool toolHierarchy = false);
    // Closes the project and lets it go: a game whose own parts the project
    // uses closes it in its destructor, before those parts go.
    void Close();
};

}  // namespace projecttest
