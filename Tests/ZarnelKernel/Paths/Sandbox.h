#pragma once
// Test helpers: a temporary home with its own XDG folders, and a capture of
// the kernel's log entries. Written against ZK_NS, so both kernel copies'
// tests use them.

#include "ZarnelKernel/Source/Utilities/Logger.h"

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
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name)) m_previous = previous;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_previous)
            setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

// A fresh temporary folder used as HOME, with XDG_DATA_HOME at
// <root>/xdg-data/ and XDG_CONFIG_HOME at <root>/config/. Removed at the end.
class HomeSandbox {
public:
    HomeSandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-paths-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root + "/config");
        m_home.emplace("HOME", m_root.c_str());
        m_data.emplace("XDG_DATA_HOME", (m_root + "/xdg-data").c_str());
        m_config.emplace("XDG_CONFIG_HOME", (m_root + "/config").c_str());
    }
    ~HomeSandbox() {
        m_config.reset();
        m_data.reset();
        m_home.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // The root without a trailing "/".
    const std::string& Root() const { return m_root; }
    std::string DataHome() const { return m_root + "/xdg-data/"; }

private:
    std::string m_root;
    std::optional<ScopedEnvironment> m_home;
    std::optional<ScopedEnvironment> m_data;
    std::optional<ScopedEnvironment> m_config;
};

struct LoggedEntry {
    char kind;
    std::string function;
    std::string message;
};

class LogCapture : public ::ZK_NS::ILogListener {
public:
    void OnLogEntry(char kindLetter, const char*, int, const char* function, int,
                    const char* message) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({kindLetter, function, message});
    }
    std::vector<LoggedEntry> Entries() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

private:
    std::mutex m_mutex;
    std::vector<LoggedEntry> m_entries;
};

// Observes the log for one scope.
class ScopedLogCapture {
public:
    ScopedLogCapture() : m_capture(std::make_shared<LogCapture>()) {
        ::ZK_NS::Internal::AddLogListener(m_capture);
    }
    ~ScopedLogCapture() { ::ZK_NS::Internal::RemoveLogListener(m_capture); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    std::vector<LoggedEntry> Entries() { return m_capture->Entries(); }

private:
    std::shared_ptr<LogCapture> m_capture;
};

// The folder of the test executable, with a trailing "/".
inline std::string TestExecutableFolder(const std::string& executable) {
    return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace ZarnelTest
