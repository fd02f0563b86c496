#pragma once
// Whole-file reads and writes for setting up and checking test files, past
// the engine's own file code.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZarnelTest {

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
std::vector<uint8_t> ReadFileByteVector(const std::string& path);

// Replaces the file with the bytes, making its folders first. False when the
// file could not be written whole.
bool WriteFileBytes(const std::string& path, std::string_view bytes);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFileBytes(const std::string& path, const uint8_t* data, size_t size);

}  // namespace ZarnelTest
