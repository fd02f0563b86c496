#include "Tests/Support/TempFolder.h"

#include "Tests/Support/FileContents.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ZarnelTest {

TempFolder::TempFolder(const std::string& prefix, const std::string& parent) {
    std::error_code error;
    std::filesystem::path base = parent;
    if (base.empty()) base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (char* made = mkdtemp(pattern.data())) {
        m_Root = made;
        return;
    }
    fprintf(stderr, "TempFolder: mkdtemp(%s) failed: %s\n", pattern.c_str(), strerror(errno));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ignored);
}

std::string TempFolder::Write(const std::string& relative, std::string_view bytes) const {
    const std::string path = Path(relative);
    WriteFileBytes(path, bytes);
    return path;
}

std::string TempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const std::string path = Path(relative);
    WriteFileBytes(path, bytes);
    return path;
}

std::string TempFolder::Read(const std::string& relative) const { return ReadFileBytes(Path(relative)); }

void TempFolder::MakeFolder(const std::string& relative) const {
    std::error_code ignored;
    std::filesystem::create_directories(Path(relative), ignored);
}

}  // namespace ZarnelTest
