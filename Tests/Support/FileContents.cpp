#include "Tests/Support/FileContents.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ZarnelTest {

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> ReadFileByteVector(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool WriteFileBytes(const std::string& path, const uint8_t* data, size_t size) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(parent, ignored);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    return static_cast<bool>(out);
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    return WriteFileBytes(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

}  // namespace ZarnelTest
