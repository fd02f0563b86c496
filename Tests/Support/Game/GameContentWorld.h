#pragma once
// A game with one content "Hidden Garden" of two locations and a HUD, all
// real map files, and a player profile made through the profile manager: the
// ground of the save, load and working-thread tests.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Profile/ProfileManager.h"

#include <memory>
#include <string>

namespace testing {
class AssertionResult;
}  // namespace testing

namespace projecttest {

class GameContentWorld {
public:
    // gameJson: "game.json"; probes: how many extra probes each map gets.
    explicit GameContentWorld(const std::string& gameJson = "{}", int probes = 0,
                              const std::map<std::string, std::string>& options = {});
    // The world another process of this test made (see ProjectWorld).
    GameContentWorld(const std::string& existingRoot, const std::string& existingDataHome);
    ~GameContentWorld();

    // Reads the project file and loads it; the content becomes current.
    void Open();
    // Closes the project (saving as closing does) and forgets it.
    void Close();
    // Opens the project and loads the saved game of the content.
    ::testing::AssertionResult OpenAndLoadGame();
    // Saves the current game through the project, checks that the save
    // package is there and closes the project.
    ::testing::AssertionResult SaveAndClose();
    // SaveAndClose, then OpenAndLoadGame: the saved game in a project opened
    // anew over the same files.
    ::testing::AssertionResult SaveAndReload();
    // The content's loaded hierarchy of the map file, or empty.
    std::shared_ptr<zk::CHierarchy> Map(const std::string& fileName) const;
    std::shared_ptr<CFrameProbe> Probe(const std::string& fileName, const std::string& name) const;
    std::string MainPackage() const { return world.ProfilesFolder() + "/" + saveName + ".mor"; }
    std::string BackupPackage() const { return world.ProfilesFolder() + "/" + saveName + "_bak.mor"; }

    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CProject_GameContent> content;
    std::shared_ptr<zk::IProfile> profile;
    std::string saveName = "Save_Hidden_Garden01";
};

}  // namespace projecttest
