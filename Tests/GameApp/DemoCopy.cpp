#include "Tests/GameApp/DemoCopy.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace HostTest {

namespace fs = std::filesystem;

DemoCopy::DemoCopy(const std::string& executable, const std::string& parent) : m_Temp("demo-copy", parent) {
    const fs::path built(executable);
    const fs::path folder = built.parent_path();
    const std::string name = built.filename().string();
    if (!fs::exists(executable + ".morl") || !fs::is_directory(folder / "Game")) return;
    for (const char* made : {"game", "elsewhere", "run", "data"}) m_Temp.MakeFolder(made);
    ::chmod(m_Temp.Path("run").c_str(), 0700);
    m_Program = GamePath(name);
    std::error_code error;
    // A hard link keeps the executable's own folder the copy's.
    fs::create_hard_link(executable, m_Program, error);
    if (error) fs::copy_file(executable, m_Program, error);
    fs::copy_file(executable + ".morl", m_Program + ".morl", error);
    fs::copy_file(folder / "game.json", GamePath("game.json"), error);
    fs::copy(folder / "Game", GamePath("Game"), fs::copy_options::recursive, error);
    m_Made = !error;
}

GameRun DemoCopy::Run(std::vector<std::pair<std::string, std::string>> set) const {
    set.emplace_back("XDG_RUNTIME_DIR", m_Temp.Path("run"));
    set.emplace_back("XDG_DATA_HOME", m_Temp.Path("data"));
    set.emplace_back("HOME", m_Temp.Path("data"));
    return RunGame(m_Program, m_Temp.Path("elsewhere"), m_Temp.Path("log.txt"), set, 120000, m_Temp.Path("errors.txt"));
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) {
            contents[it->path().string() + "/"];
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        contents[it->path().string()] = bytes.str();
    }
    return contents;
}

}  // namespace HostTest
