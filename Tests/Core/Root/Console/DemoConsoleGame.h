#pragma once
// The demo game of GameApp/Demo started as the host starts it, in a copy of
// its folder, with the device back end drawing into a hidden OpenGL window:
// the console's commands run against its project.

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CConfig;
class CFileSystem;
class CNewInput;
class CProject;
class IHost;
}  // namespace zk

namespace consoletest {

class DemoConsoleGame {
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    DemoConsoleGame();
    ~DemoConsoleGame();

    // Services, renderer and the project with its start-up map (false with
    // the reason in the test's failure list).
    bool Start();
    // The option file and the file system over the game folder only.
    bool StartFiles();
    void Stop();
    // Runs the frames the host runs: update and render.
    void RunFrames(int count, double step = 1.0 / 60.0);

    std::string Root() const { return m_Folder.Root(); }
    std::string GameFolder() const { return m_Folder.Root() + "/Game"; }

    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CFileSystem> fileSystem;

private:
    ZarnelTest::TempFolder m_Folder;
    std::shared_ptr<zk::CConfig> m_Config;
    std::shared_ptr<zk::CNewInput> m_Input;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<zk::IHost> m_Host;
    bool m_Started = false;
    bool m_FilesStarted = false;
    bool m_VideoStarted = false;
};

// Console lines run for the project, each with the log lines of the kind it
// wrote ('*': of every kind).
std::vector<std::string> RunLine(const std::string& line, const std::shared_ptr<zk::CProject>& project,
                                 char kind = 'm');

}  // namespace consoletest
