#pragma once
// Helpers shared by the compression tests: fixture files, memory streams
// over byte vectors, and a log listener that collects error lines.

#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadFixture(const std::string& name) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An owned copy, positioned at 0.
inline std::shared_ptr<ZK_NS::IStream> StreamOf(const Bytes& bytes, const char* name = "fixture") {
    return ZK_NS::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, name);
}

// Everything from the stream's position to its end, read in pieces of size.
inline Bytes ReadAll(ZK_NS::IStream& stream, uint32_t piece = 65536) {
    Bytes out;
    Bytes buffer(piece);
    for (;;) {
        const uint32_t got = stream.Read(buffer.data(), piece);
        if (got == 0)
            break;
        out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    }
    return out;
}

inline Bytes Contents(ZK_NS::IStream& stream) {
    const uint8_t* data = stream.GetData();
    return data ? Bytes(data, data + stream.GetSize()) : Bytes();
}

// Collects the messages of error entries while it is registered.
class ErrorLog : public ZK_NS::ILogListener {
public:
    static std::shared_ptr<ErrorLog> Start() {
        auto log = std::make_shared<ErrorLog>();
        ZK_NS::Internal::AddLogListener(log);
        return log;
    }
    ~ErrorLog() override = default;
    void Stop(const std::shared_ptr<ErrorLog>& self) { ZK_NS::Internal::RemoveLogListener(self); }

    void OnLogEntry(char kind, const char*, int, const char* function, int, const char* message) override {
        ZK_NS::ScopedLock lock(m_mutex);
        if (kind == 'e')
            m_entries.push_back(std::string(function) + ": " + message);
    }
    std::vector<std::string> Entries() {
        ZK_NS::ScopedLock lock(m_mutex);
        return m_entries;
    }

private:
    ZK_NS::Mutex m_mutex;
    std::vector<std::string> m_entries;
};

// Registers an ErrorLog for the scope.
class ScopedErrorLog {
public:
    ScopedErrorLog() : m_log(ErrorLog::Start()) {}
    ~ScopedErrorLog() { m_log->Stop(m_log); }
    std::vector<std::string> Entries() { return m_log->Entries(); }

private:
    std::shared_ptr<ErrorLog> m_log;
};

}  // namespace testsupport
