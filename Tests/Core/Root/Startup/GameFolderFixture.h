#pragma once
// A real game folder in a temporary folder, as a player's installation has
// it: the option file, the loose "Game" folder with its dictionary, font
// scripts and project (XML and binary twin), and a host description for the
// windowless host with the null renderer. Each test makes its own folder and
// starts and stops the engine itself.

#include "Core/Source/Morl.h"
#include "Core/Source/Services/HostDescription.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace startuptest {

// The process's log file ("out/log_*.txt" under the working folder the
// program switched to), whole.
std::string ReadLogFile();
// The log written after a mark taken with ReadLogFile().size().
std::string LogSince(size_t mark);
// Whether the lines appear in this order in the text (other lines between
// them allowed).
bool InOrder(const std::string& text, const std::vector<std::string>& lines, std::string* missing = nullptr);

// The project files every game folder copies: the XML project names its game
// "XmlGame", its binary twin "TwinGame"; "twoprojects" holds a second project
// under the first. Made once per process by a start-up of its own.
struct ProjectTemplates {
    std::string xml;
    std::string twin;
    std::string twoProjects;
    std::string twoProjectsTwin;
};
const ProjectTemplates& Templates();

// The windowless host base with a real (hidden, offscreen) SDL window, which
// the audio device plays through.
class WindowHost : public zk::BaseHost<> {
public:
    WindowHost();
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    void* GetWindowHandle() override { return m_Window; }

private:
    void* m_Window = nullptr;
    bool m_Video = false;
};

struct GameFolder {
    // options: extra option-file entries; noPacks: the loose folder counts as
    // the game's data (the developer's set-up).
    explicit GameFolder(const std::map<std::string, std::string>& options = {}, bool noPacks = true,
                        bool withProject = true);

    std::string Game() const { return folder.Path("Game"); }
    void WriteGameFile(const std::string& name, const std::string& text) const { folder.Write("Game/" + name, text); }

    ZarnelTest::TempFolder folder;
    WindowHost host;
    zk::HostDescription description;
    std::string optionBase;
    std::string rootPaths;
};

// An engine started on a game folder for the length of a test.
class StartedEngine : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GameFolder game;
    zk::CMorl* root = nullptr;
};

}  // namespace startuptest
