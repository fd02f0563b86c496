#pragma once
// Shared by the reflection tests: the engine root of the test process (its
// start-up registers every queued class), the log lines of that start-up,
// and a listener that records log lines for the length of one test.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace reftest {

// Reflected classes the engine core registers by itself: the root class, the
// console's two command classes, the scene graph's six (object, root, binder,
// visible object, action, condition), the 2D object and 2D scene, the widget
// and dialog, the timer and modifier, the project with its landing page,
// hierarchy and game-content parts, the eighteen build-settings classes, the
// two game-progress actions, the ten the build step tests for (group,
// scenario and its extended form, key and float key, track, panel, platform
// filter, delay and group action) and the three item classes whose names and
// textures a hierarchy gathers. Tests that link the core alone count on it; a
// new core class changes it here.
inline constexpr int kCoreClassCount = 52;
// Basic (non-class) types the core registers.
inline constexpr int kCoreBasicTypeCount = 25;

struct LogLine {
    char kind;  // 'e' error, 'w' warning, 'm' message, 't' trace
    std::string function;
    std::string message;
};

class LogRecorder : public zk::ILogListener {
public:
    void OnLogEntry(char kindLetter, const char*, int, const char* function, int, const char* message) override {
        lines.push_back({kindLetter, function ? function : "", message ? message : ""});
    }
    bool Has(char kind, const std::string& message) const {
        for (const LogLine& line : lines)
            if (line.kind == kind && line.message == message) return true;
        return false;
    }
    std::vector<LogLine> lines;
};

// Attaches a recorder for the scope of a test.
class ScopedLogRecorder {
public:
    ScopedLogRecorder() : m_recorder(std::make_shared<LogRecorder>()) { zk::Internal::AddLogListener(m_recorder); }
    ~ScopedLogRecorder() { zk::Internal::RemoveLogListener(m_recorder); }
    LogRecorder& operator*() { return *m_recorder; }
    LogRecorder* operator->() { return m_recorder.get(); }

private:
    std::shared_ptr<LogRecorder> m_recorder;
};

// Log lines written while the root registered the classes at start-up.
const LogRecorder& StartupLog();
// What RegisterStaticTypes answered at start-up.
bool StartupResult();

}  // namespace reftest

#include <cstdlib>
#include <filesystem>

namespace reftest {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-core-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) m_path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace reftest
