#pragma once
// Collects the entries of one kernel copy's logger while it exists. Lives in
// the copy's namespace: the tests use both copies, each from its own units.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZK_NS::TestSupport {

struct CapturedLogEntry {
    char kind;
    std::string file;
    int line;
    std::string function;
    int level;
    std::string message;
};

class LogCapture {
public:
    LogCapture() : m_listener(std::make_shared<Listener>()) { Internal::AddLogListener(m_listener); }
    ~LogCapture() { Internal::RemoveLogListener(m_listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLogEntry> Entries() const {
        std::lock_guard<std::mutex> lock(m_listener->mutex);
        return m_listener->entries;
    }

private:
    struct Listener : ILogListener {
        std::mutex mutex;
        std::vector<CapturedLogEntry> entries;
        void OnLogEntry(char kind, const char* file, int line, const char* function, int level,
                        const char* message) override {
            std::lock_guard<std::mutex> lock(mutex);
            entries.push_back({kind, file, line, function, level, message});
        }
    };
    std::shared_ptr<Listener> m_listener;
};

}  // namespace ZK_NS::TestSupport
