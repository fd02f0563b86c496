#pragma once
// Test helpers: a temporary home with its own XDG folders, and the shared
// capture of the kernel's log entries. Written against ZK_NS, so both kernel
// copies' tests use them.

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZarnelTest {

// Sets an environment variable for one scope (null value: unset) and
// restores the previous value afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_Name(name) {
        if (const char* previous = std::getenv(name)) m_Previous = previous;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_Previous)
            setenv(m_Name.c_str(), m_Previous->c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_Name;
    std::optional<std::string> m_Previous;
};

// A fresh temporary folder used as HOME, with XDG_DATA_HOME at
// <root>/xdg-data/ and XDG_CONFIG_HOME at <root>/config/. Removed at the end.
class HomeSandbox {
public:
    HomeSandbox() {
        std::filesystem::create_directories(m_Folder.Path("config"));
        m_Home.emplace("HOME", m_Folder.Root().c_str());
        m_Data.emplace("XDG_DATA_HOME", m_Folder.Path("xdg-data").c_str());
        m_Config.emplace("XDG_CONFIG_HOME", m_Folder.Path("config").c_str());
    }
    // The root without a trailing "/".
    const std::string& Root() const { return m_Folder.Root(); }
    std::string DataHome() const { return m_Folder.Path("xdg-data/"); }

private:
    // Declared first, so the variables are put back before it goes.
    TempFolder m_Folder{"zarnel-paths"};
    std::optional<ScopedEnvironment> m_Home;
    std::optional<ScopedEnvironment> m_Data;
    std::optional<ScopedEnvironment> m_Config;
};

using ::ZK_NS::TestSupport::CapturedLogEntry;
using ::ZK_NS::TestSupport::LogCapture;

// The folder of the test executable, with a trailing "/".
inline std::string TestExecutableFolder(const std::string& executable) {
    return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace ZarnelTest
