#pragma once
// A copy of the demo game as the build lays it out (the executable, its
// option file, "game.json" and "Game/"), in a temporary folder, with private
// runtime, data and home folders: a test may damage the copy and run it
// without touching the build's demo or the player's profile.

#include "Tests/GameApp/GameProcess.h"
#include "Tests/Support/TempFolder.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace HostTest {

class DemoCopy {
public:
    // Copies the demo beside the executable; Made() is false without one.
    DemoCopy(const std::string& executable, const std::string& parent);

    bool Made() const { return m_Made; }
    // The copy's game folder (the executable, option file and "Game/").
    std::string GamePath(const std::string& relative) const { return m_Temp.Path("game/" + relative); }
    // The private data folder (the profiles live under it).
    std::string DataFolder() const { return m_Temp.Path("data"); }
    std::string Path(const std::string& relative) const { return m_Temp.Path(relative); }

    // Runs the copy's executable from another working folder, standard
    // error kept apart from the log.
    GameRun Run(std::vector<std::pair<std::string, std::string>> set) const;

private:
    ZarnelTest::TempFolder m_Temp;
    std::string m_Program;
    bool m_Made = false;
};

// Every file under the folder with its bytes (empty when there is none).
std::map<std::string, std::string> FolderContents(const std::string& folder);

}  // namespace HostTest
