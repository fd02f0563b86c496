#include "Tests/Core/Root/Console/DemoConsoleGame.h"

#include "Core/Source/CmdExec.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Game/DeviceProfile.h"
#include "Tests/Support/Game/GameServices.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace consoletest {
namespace {

namespace fs = std::filesystem;

class CDemoHost : public zk::IHost {
public:
    explicit CDemoHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return DemoConsoleGame::kScreenWidth; }
    int GetClientHeight() override { return DemoConsoleGame::kScreenHeight; }

private:
    SDL_Window* m_Window;
};

}  // namespace

DemoConsoleGame::DemoConsoleGame() : m_Folder("zarnel-console-demo") {
    fs::copy(ZARNEL_DEMO_DATA, m_Folder.Root(), fs::copy_options::recursive);
    static ZarnelTest::TempFolder dataHome("zarnel-console-data");
    setenv("XDG_DATA_HOME", dataHome.Root().c_str(), 1);
}

DemoConsoleGame::~DemoConsoleGame() { Stop(); }

bool DemoConsoleGame::Start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return false;
    }
    m_VideoStarted = true;
    m_Window = SDL_CreateWindow("Demo", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_Window) {
        ADD_FAILURE() << SDL_GetError();
        return false;
    }
    m_Host = std::make_unique<CDemoHost>(m_Window);
    if (!StartFiles()) return false;

    m_Started = true;
    const projecttest::GameServicesSetup setup{m_Folder / "game.json", m_Host.get(), zk::CMorl::Morl(),
                                               m_Folder.Root()};
    if (!projecttest::StartGameServices(setup, m_Input)) return false;

    std::string startup;
    m_Config->GetString("STARTUP_PROJECT", startup);
    project = zk::LoadProjectFile(startup, false, false);
    if (!project) {
        ADD_FAILURE() << "project " << startup;
        return false;
    }
    project->LoadProject();
    if (!project->LoadStartUpHierarchy()) {
        ADD_FAILURE() << "start-up map";
        return false;
    }
    // The contents' background loading ends here, so its log lines do not
    // land among a command's lines.
    project->FinishContentLoading(true);
    return true;
}

bool DemoConsoleGame::StartFiles() {
    m_Config = std::make_shared<zk::CConfig>((m_Folder / "Demo").c_str());
    m_Config->SetString("FileSystem.RootPaths", m_Folder / "Game");
    if (!projecttest::UseDeviceProfile("windows")) {
        ADD_FAILURE() << "no device profile";
        return false;
    }
    fileSystem = std::make_shared<zk::CFileSystem>(m_Config);
    zk::SetDataServices(m_Config, fileSystem);
    m_FilesStarted = true;
    if (!fileSystem->Initialize(true, false)) {
        ADD_FAILURE() << "file system";
        return false;
    }
    return true;
}

void DemoConsoleGame::RunFrames(int count, double step) {
    for (int frame = 0; frame < count; ++frame) {
        project->UpdateProject(step);
        project->RenderProject();
    }
}

void DemoConsoleGame::Stop() {
    if (project) {
        project->Close(true);
        project.reset();
    }
    zk::SetConsoleProject(nullptr);
    if (m_Started) {
        projecttest::StopGameServices(m_Input);
        m_Started = false;
    }
    if (m_FilesStarted) {
        zk::SetDataServices(nullptr, nullptr);
        projecttest::ClearDeviceProfile();
        fileSystem.reset();
        m_Config.reset();
        m_FilesStarted = false;
    }
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_VideoStarted = false;
}

std::vector<std::string> RunLine(const std::string& line, const std::shared_ptr<zk::CProject>& project, char kind) {
    zk::TestSupport::LogCapture log;
    zk::ExecuteConsoleLine(line, project);
    if (kind != '*') return log.Messages(kind);
    std::vector<std::string> all;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries()) all.push_back(entry.message);
    return all;
}

}  // namespace consoletest
