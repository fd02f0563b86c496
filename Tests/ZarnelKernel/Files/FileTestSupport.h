#pragma once
// Helpers for tests of the file layer and streams: a host whose data and
// cache folders lie inside a temporary folder, and a check for a file that
// bypasses the code under test. Written against ZK_NS so it serves either
// kernel copy.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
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

using ZarnelTest::TempFolder;

inline bool ExistsRaw(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Data and cache folders inside a temporary folder, registered for the
// lifetime of the object.
class FolderHost : public ::ZK_NS::IHost {
public:
    explicit FolderHost(const TempFolder& root) : m_Data(root / "data/"), m_Cache(root / "cache/") {
        fs::create_directories(m_Data);
        fs::create_directories(m_Cache);
        ::ZK_NS::SetHost(this);
    }
    ~FolderHost() override { ::ZK_NS::SetHost(nullptr); }

    std::string GetDataPath() override { return m_Data; }
    std::string GetCachePath() override { return m_Cache; }
    std::string GetCompanyName() override { return "Company"; }
    std::string GetProductName() override { return "Game"; }

    const std::string& Data() const { return m_Data; }
    const std::string& Cache() const { return m_Cache; }

private:
    std::string m_Data;
    std::string m_Cache;
};

}  // namespace FileTest
