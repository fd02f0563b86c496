#pragma once
// Game folders, option stores and packages made on disk for the file system
// tests. Packages come from the engine's own package writer; the few layouts
// it never writes (entry tables, damaged files) are assembled byte by byte.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/FileSystem/PackageFormat.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fstest {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Game folders are temporary folders; files are read past the file system.
using GameFolder = ZarnelTest::TempFolder;
using ZarnelTest::ReadFileBytes;

// Writes packagePath + ".mor" with the engine's writer; the sources are
// memory streams named after the files.
inline bool WritePackage(const std::string& packagePath, const Files& files, bool encrypt, bool hash) {
    zk::CPackageCreator creator(packagePath, "", encrypt, hash);
    bool ok = creator.HasPackage();
    for (const auto& [name, bytes] : files)
        ok = creator.AddFile(zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true,
                                                      name.c_str())) &&
             ok;
    return creator.SavePackage() && ok;
}

inline void PutU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A package in the table layout: header with entry count, the entries, the
// data in the given order, then a trailer without digest. Entries may
// override offset and size to describe damaged tables.
struct TableEntry {
    std::string name;
    std::string data;
    int64_t offset = -1;  // -1: where the data really lie
    int64_t size = -1;
};
inline std::string BuildTablePackage(const std::vector<TableEntry>& entries, int64_t announcedCount = -1) {
    std::string bytes(zk::kPackageHeaderSize, '\0');
    std::memcpy(bytes.data(), zk::kPackageMagic, 4);
    std::memcpy(bytes.data() + 4, zk::kPackageVersion, 4);
    PutU32(bytes, 8, static_cast<uint32_t>(announcedCount >= 0 ? announcedCount : entries.size()));
    std::strcpy(bytes.data() + 12, zk::kPackageDescription);
    uint32_t dataAt = zk::kPackageHeaderSize + static_cast<uint32_t>(entries.size()) * zk::kPackageEntrySize;
    std::string data;
    for (const TableEntry& entry : entries) {
        std::string record(zk::kPackageEntrySize, '\0');
        std::memcpy(record.data(), entry.name.data(), std::min<size_t>(entry.name.size(), zk::kPackageNameSize));
        PutU32(record, 256, entry.offset >= 0 ? static_cast<uint32_t>(entry.offset) : dataAt);
        PutU32(record, 260,
               entry.size >= 0 ? static_cast<uint32_t>(entry.size) : static_cast<uint32_t>(entry.data.size()));
        bytes += record;
        dataAt += static_cast<uint32_t>(entry.data.size());
        data += entry.data;
    }
    bytes += data;
    std::string trailer(8, '\0');
    PutU32(trailer, 0, zk::kPackageNoDigestMarker);
    PutU32(trailer, 4, zk::kPackageNoStartMarker);
    return bytes + trailer;
}

// An option store without file, filled with the given options.
inline std::shared_ptr<zk::CConfig> MakeConfig(const std::map<std::string, std::string>& options) {
    auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
    for (const auto& [name, value] : options) config->SetString(name, value);
    return config;
}

// Bytes that differ per file and per position, so a misplaced read shows.
inline std::string PatternBytes(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    uint32_t state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

inline std::string ReadAll(const std::shared_ptr<zk::IStreamReader>& reader) {
    return reader ? reader->ReadAll() : std::string("<no reader>");
}

}  // namespace fstest
