// The engine's start-up on a game folder (null renderer, dummy audio, the
// project and its twin, font scripts, a dictionary) up to the root's
// "created" line, against a bare process start plus the file system's own
// initialisation; and font scripts read per second against parsing the same
// XML alone.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

// A folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) m_Root = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ignored);
    }
    const std::string& Root() const { return m_Root; }
    std::string Path(const std::string& relative) const { return m_Root + "/" + relative; }
    void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(Path(relative)); }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Path(relative), std::ios::binary) << text;
    }

private:
    std::string m_Root;
};

class WindowHost : public zk::BaseHost<> {
public:
    WindowHost() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            m_Window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    }
    void* GetWindowHandle() override { return m_Window; }

private:
    SDL_Window* m_Window = nullptr;
};

constexpr int kFontCount = 64;

std::string FontScript() {
    std::string text = "<fontscript>\n";
    for (int i = 0; i < kFontCount; ++i)
        text += "  <font name=\"Font" + std::to_string(i) + "\" source=\"face" + std::to_string(i % 4) +
                ".ttf\" size=\"" + std::to_string(10 + i % 20) +
                "\" shadowoffset=\"1:1\" shadowcolor=\"0:0:0:0.5\"/>\n";
    return text + "</fontscript>\n";
}

// One game folder for the whole run, its project written by a first start.
struct Game {
    Game() : folder("zarnel-startup-bench") {
        folder.MakeFolder("Game");
        folder.Write("game.morl",
                     "<CONFIG><OPTION NAME=\"FileSystem\"><OPTION NAME=\"NoPacks\">1</OPTION></OPTION></CONFIG>\n");
        folder.Write("Game/text.xml",
                     "<?xml version=\"1.0\"?><Workbook><Worksheet><Table><Row><Cell><Data>GREETING</Data></Cell>"
                     "<Cell><Data>Hello</Data></Cell></Row></Table></Worksheet></Workbook>\n");
        folder.Write("Game/morl.morlfont",
                     "<fontscript><font name=\"Console\" source=\"c.ttf\" size=\"10\"/></fontscript>");
        folder.Write("Game/fonts.morlfont", FontScript());
        optionBase = folder.Path("game");
        rootPaths = folder.Path("Game");
        description.host = &host;
        description.optionFileName = optionBase.c_str();
        description.deviceProfile = "windows";
        description.rendererType = "Null";
        description.fileSystemRootPaths = rootPaths.c_str();
        description.language = "en";
        // The project and its twin, written by the engine itself.
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &description);
        if (root) {
            std::shared_ptr<zk::CHierarchy> hierarchy = root->CreateHierarchy(false, false);
            zk::HierarchyObjectPtr made =
                hierarchy->CreateObject(zk::CProject::GetStaticTypeInfo(), "Project", nullptr);
            if (zk::CHierarchyObject* object = zk::CHierarchyObject::From(made))
                object->GetPropertyByName("Game name")->SetString("BenchGame");
            hierarchy->Save("project.morlproject", rootPaths);
            hierarchy->SaveToStream(rootPaths + "/project.morlbinproj");
            hierarchy->Finalize();
        }
        zk::DestroyMorl();
        description.root = nullptr;
    }

    TempFolder folder;
    WindowHost host;
    zk::HostDescription description;
    std::string optionBase;
    std::string rootPaths;
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_StartUpToCreated(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &game.description);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (!root) state.SkipWithError("start-up failed");
        zk::DestroyMorl();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToCreated)->Unit(benchmark::kMillisecond);

// A process started and waited for, then the option store and the file
// system over the same folder: what any start-up pays before the engine's
// own work.
void BM_BaselineProcessStartAndFileSystem(benchmark::State& state) {
    Game& game = TheGame();
    char truePath[] = "/bin/true";
    char* arguments[] = {truePath, nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, truePath, nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("spawn failed");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        auto config = std::make_shared<zk::CConfig>(game.optionBase.c_str());
        config->SetString("FileSystem.RootPaths", game.rootPaths);
        auto fileSystem = std::make_shared<zk::CFileSystem>(config);
        benchmark::DoNotOptimize(fileSystem->Initialize(true, false));
    }
}
BENCHMARK(BM_BaselineProcessStartAndFileSystem)->Unit(benchmark::kMillisecond);

void BM_FontScriptLoad(benchmark::State& state) {
    Game& game = TheGame();
    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    auto* root = static_cast<zk::CMorl*>(started);
    if (!root) {
        state.SkipWithError("start-up failed");
        return;
    }
    // The registry is emptied and both scripts (the engine's one font and the
    // game's) read again, as at start-up.
    for (auto _ : state) root->InitializeFonts("fonts.morlfont", "en", 1.0f);
    if (root->GetFontNames().size() != kFontCount + 1) state.SkipWithError("fonts missing");
    state.SetItemsProcessed(state.iterations());
    state.counters["fonts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (kFontCount + 1), benchmark::Counter::kIsRate);
    zk::DestroyMorl();
}
BENCHMARK(BM_FontScriptLoad);

// The same file read and parsed into an XML document, nothing more.
void BM_BaselineFontScriptXmlOnly(benchmark::State& state) {
    Game& game = TheGame();
    const std::string path = game.rootPaths + "/fonts.morlfont";
    for (auto _ : state) {
        std::shared_ptr<zk::IStreamReader> reader =
            zk::StreamReader::CreateForFile(path, zk::FileModeRead, zk::FileLocationExecutable, zk::FileBufferingAuto);
        benchmark::DoNotOptimize(zk::LoadXMLNode(reader, 0));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fonts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFontCount, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BaselineFontScriptXmlOnly);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZARNEL_HEADLESS", "1", 0);
    static TempFolder data("zarnel-startup-bench-data");
    setenv("XDG_DATA_HOME", data.Root().c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
