#pragma once
// Helpers for tests of the file layer and streams: a temporary folder that is
// removed afterwards, a host whose data and cache folders lie inside it, raw
// file access that bypasses the code under test, and a log capture.
// Written against ZK_NS so it serves either kernel copy.

#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace FileTest {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zk-files-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            m_path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with "/".
    std::string Path() const { return m_path + "/"; }
    std::string operator/(const std::string& relative) const { return Path() + relative; }

private:
    std::string m_path;
};

inline void WriteRaw(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool ExistsRaw(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Data and cache folders inside a temporary folder, registered for the
// lifetime of the object.
class FolderHost : public ::ZK_NS::IHost {
public:
    explicit FolderHost(const TempFolder& root) : m_data(root / "data/"), m_cache(root / "cache/") {
        fs::create_directories(m_data);
        fs::create_directories(m_cache);
        ::ZK_NS::SetHost(this);
    }
    ~FolderHost() override { ::ZK_NS::SetHost(nullptr); }

    std::string GetDataPath() override { return m_data; }
    std::string GetCachePath() override { return m_cache; }
    std::string GetCompanyName() override { return "Company"; }
    std::string GetProductName() override { return "Game"; }

    const std::string& Data() const { return m_data; }
    const std::string& Cache() const { return m_cache; }

private:
    std::string m_data;
    std::string m_cache;
};

// Collects error lines while it lives.
class LogCapture {
public:
    LogCapture() : m_listener(std::make_shared<Listener>()) { ::ZK_NS::Internal::AddLogListener(m_listener); }
    ~LogCapture() { ::ZK_NS::Internal::RemoveLogListener(m_listener); }

    std::vector<std::string> Errors() const {
        std::lock_guard<std::mutex> lock(m_listener->mutex);
        return m_listener->errors;
    }
    bool HasError(const std::string& message) const {
        for (const std::string& line : Errors())
            if (line == message)
                return true;
        return false;
    }

private:
    struct Listener : ::ZK_NS::ILogListener {
        void OnLogEntry(char kind, const char*, int, const char*, int, const char* message) override {
            std::lock_guard<std::mutex> lock(mutex);
            if (kind == 'e')
                errors.emplace_back(message);
        }
        mutable std::mutex mutex;
        std::vector<std::string> errors;
    };
    std::shared_ptr<Listener> m_listener;
};

}  // namespace FileTest
