#include "GameApp/Source/DataFailure.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace GameApp {

const char* const kDataCorruptedText = "Data corrupted. Please reinstall the application.";

namespace {

// Enough for the cause and what led to it; a long run keeps only the last.
constexpr size_t kKeptLines = 12;

}  // namespace

class ErrorTrail::Listener : public zk::ILogListener {
public:
    void OnLogEntry(char kindLetter, const char* /*file*/, int /*line*/, const char* /*function*/, int /*level*/,
                    const char* message) override {
        if (kindLetter != 'e' || !message) return;
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The box's headless fallback logs the box itself: the report
        // writes that line on its own.
        if (std::string(message).find(kDataCorruptedText) != std::string::npos) return;
        if (m_Lines.size() == kKeptLines) m_Lines.pop_front();
        m_Lines.emplace_back(message);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return {m_Lines.begin(), m_Lines.end()};
    }

private:
    mutable std::mutex m_Mutex;
    std::deque<std::string> m_Lines;
};

ErrorTrail::ErrorTrail() : m_Listener(std::make_shared<Listener>()) { zk::Internal::AddLogListener(m_Listener); }

ErrorTrail::~ErrorTrail() { zk::Internal::RemoveLogListener(m_Listener); }

std::vector<std::string> ErrorTrail::Lines() const { return m_Listener->Lines(); }

std::string DiagnoseRootFailure(const std::string& optionFile, const std::string& gameFolder) {
    if (!zk::IsFile(optionFile)) return "Option file \"" + optionFile + "\" is missing.";
    // The root read the file before it failed; a file it could not read
    // (damaged, cut short) left options out.
    std::shared_ptr<zk::IConfig> config = zk::GetConfig();
    if (!config) return {};
    std::string project;
    if (!config->GetString("STARTUP_PROJECT", project))
        return "Option file \"" + optionFile + "\" is damaged: it names no start-up project.";
    // Without the option for loose data a game folder beside the game is
    // not used: a packed game then misses its package, a loose one its option.
    bool loose = false;
    if (zk::IsDirectory(gameFolder) && (!config->GetBool("FileSystem.NoPacks", loose) || !loose))
        return "Option file \"" + optionFile + "\" lacks the option FileSystem.NoPacks for the loose game folder \"" +
               gameFolder + "\": it is damaged, or the game's packages are missing.";
    return {};
}

std::string DiagnoseProjectFailure(const std::string& gameFolder, const std::string& projectFile) {
    if (!zk::IsDirectory(gameFolder)) return "Game folder \"" + gameFolder + "\" is missing.";
    const std::string path = gameFolder + "/" + projectFile;
    // A packed game keeps its project inside a package: only a loose game
    // folder tells a missing file apart from a damaged one here.
    if (!zk::IsFile(path)) return "Project file \"" + path + "\" is missing.";
    return {};
}

std::string FindUnloadedMap(zk::CProject& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project.GetCurrentNode();
    if (!node || node->GetFileName().empty()) return {};
    std::shared_ptr<zk::CHierarchy> map = std::dynamic_pointer_cast<zk::CHierarchy>(project.GetCurrentHierarchy());
    // A file that could not be read or parsed leaves the map without
    // objects; a map that loaded has at least its scene under the root.
    zk::CHierarchyObject* root = map && map->HasRoot() ? zk::CHierarchyObject::From(map->GetRoot()) : nullptr;
    if (root && !root->GetChildren().empty()) return {};
    return node->GetFileName();
}

void ReportDataFailure(const ErrorTrail& trail, const std::string& cause, bool showBox) {
    if (!cause.empty()) zk::LogError(__FILE__, __LINE__, "GameApp::ReportDataFailure", 0, "%s", cause.c_str());
    const std::string program = zk::GetExecutableName(true);
    for (const std::string& line : trail.Lines()) std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
    if (showBox) std::fprintf(stderr, "%s: %s\n", program.c_str(), kDataCorruptedText);
    std::fflush(stderr);
    if (showBox) zk::ShowMessage(kDataCorruptedText, "Error", zk::MessageIcon::Error);
}

}  // namespace GameApp
