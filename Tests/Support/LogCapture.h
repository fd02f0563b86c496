#pragma once
// Collects the entries of one kernel copy's logger while it exists. It lives in
// the copy's namespace, so a test program that uses both copies (each from its
// own units) gets two distinct classes.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZK_NS::TestSupport {

struct CapturedLogEntry {
    char kind;  // 'e' error, 'w' warning, 'm' message, 't' trace, 'a' assertion
    std::string file;
    int line;
    std::string function;
    int level;
    std::string message;
};

class LogCapture {
public:
    LogCapture() : m_listener(std::make_shared<Listener>()) { ::ZK_NS::Internal::AddLogListener(m_listener); }
    ~LogCapture() { ::ZK_NS::Internal::RemoveLogListener(m_listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLogEntry> Entries() const {
        std::lock_guard<std::mutex> lock(m_listener->mutex);
        return m_listener->entries;
    }
    // The messages of one kind, in logging order.
    std::vector<std::string> Messages(char kind) const {
        std::vector<std::string> messages;
        for (const CapturedLogEntry& entry : Entries())
            if (entry.kind == kind) messages.push_back(entry.message);
        return messages;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_listener->mutex);
        m_listener->entries.clear();
    }

private:
    struct Listener : ::ZK_NS::ILogListener {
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
