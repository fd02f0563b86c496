#pragma once
// Helpers shared by the compression tests: fixture files, memory streams
// over byte vectors, and the error lines of a log capture; the shared
// temporary folder.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;
using ZarnelTest::TempFolder;

inline Bytes ReadFixture(const std::string& name) {
    const std::string path = std::string(FIXTURE_DIR) + "/" + name;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "missing fixture " << name;
    return ZarnelTest::ReadFileByteVector(path);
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
        if (got == 0) break;
        out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    }
    return out;
}

inline Bytes Contents(ZK_NS::IStream& stream) {
    const uint8_t* data = stream.GetData();
    return data ? Bytes(data, data + stream.GetSize()) : Bytes();
}

// The error entries of a capture, as "function: message".
inline std::vector<std::string> ErrorLines(const ZK_NS::TestSupport::LogCapture& log) {
    std::vector<std::string> lines;
    for (const ZK_NS::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e') lines.push_back(entry.function + ": " + entry.message);
    return lines;
}

}  // namespace testsupport
