#pragma once
// What the player and the terminal are told when the game cannot start or
// cannot load the data it needs (its game folder, project, option file, the
// main menu or a location): the log names the file and the cause, the same
// lines go to standard error (the log itself is often off or in a file),
// and the player sees the box for damaged data.

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CProject;
}

namespace GameApp {

// The log's error lines of this run, the latest few, kept for the report.
class ErrorTrail {
public:
    ErrorTrail();
    ~ErrorTrail();
    ErrorTrail(const ErrorTrail&) = delete;
    ErrorTrail& operator=(const ErrorTrail&) = delete;

    std::vector<std::string> Lines() const;

private:
    class Listener;
    std::shared_ptr<Listener> m_Listener;
};

// The box's text for data that is missing or damaged.
extern const char* const kDataCorruptedText;

// Why the engine root could not start, as far as the host can tell from
// the option file beside the executable and the game folder; empty when
// the log already says.
std::string DiagnoseRootFailure(const std::string& optionFile, const std::string& gameFolder);
// Why the start-up project did not load: a missing game folder or project
// file; empty when the log already says (a damaged project).
std::string DiagnoseProjectFailure(const std::string& gameFolder, const std::string& projectFile);
// The file of the project's current map when that map did not load (its
// hierarchy is missing or empty); empty while the map is fine.
std::string FindUnloadedMap(zk::CProject& project);

// Logs the cause (when there is one), writes the run's error lines to
// standard error and, when asked, shows the player the box.
void ReportDataFailure(const ErrorTrail& trail, const std::string& cause, bool showBox);

}  // namespace GameApp
