#pragma once
// Collects the entries of one kernel copy's logger while it exists. It lives in
// the copy's namespace, so a test program that uses both copies (each from its
// own units) gets two distinct classes.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>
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
    LogCapture() : m_Listener(std::make_shared<Listener>()) { ::ZK_NS::Internal::AddLogListener(m_Listener); }
    ~LogCapture() { Stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLogEntry> Entries() const {
        std::lock_guard<std::mutex> lock(m_Listener->mutex);
        return m_Listener->entries;
    }
    size_t Size() const {
        std::lock_guard<std::mutex> lock(m_Listener->mutex);
        return m_Listener->entries.size();
    }
    bool Empty() const { return Size() == 0; }
    // Room for this many entries, so that the capture's own growth does not
    // show in allocation counts.
    void Reserve(size_t count) {
        std::lock_guard<std::mutex> lock(m_Listener->mutex);
        m_Listener->entries.reserve(count);
    }
    // The messages of one kind, in logging order.
    std::vector<std::string> Messages(char kind) const {
        std::vector<std::string> messages;
        for (const CapturedLogEntry& entry : Entries())
            if (entry.kind == kind) messages.push_back(entry.message);
        return messages;
    }
    // Whether an entry of the kind has exactly this message.
    bool Has(char kind, const std::string& message) const {
        for (const CapturedLogEntry& entry : Entries())
            if (entry.kind == kind && entry.message == message) return true;
        return false;
    }
    // Whether any entry's message holds the text.
    bool Contains(const std::string& text) const {
        for (const CapturedLogEntry& entry : Entries())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
    // How many entries have exactly this message.
    size_t Count(const std::string& message) const {
        size_t count = 0;
        for (const CapturedLogEntry& entry : Entries()) count += entry.message == message;
        return count;
    }
    // Stops collecting; the entries so far stay.
    void Stop() {
        if (m_Listening) ::ZK_NS::Internal::RemoveLogListener(m_Listener);
        m_Listening = false;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_Listener->mutex);
        m_Listener->entries.clear();
    }

private:
    struct Listener : ::ZK_NS::ILogListener {
        std::mutex mutex;
        std::vector<CapturedLogEntry> entries;
        void OnLogEntry(char kind, const char* file, int line, const char* function, int level,
                        const char* message) override {
            std::lock_guard<std::mutex> lock(mutex);
            entries.push_back({kind, file ? file : "", line, function ? function : "", level, message ? message : ""});
        }
    };
    std::shared_ptr<Listener> m_Listener;
    bool m_Listening = true;
};

}  // namespace ZK_NS::TestSupport
