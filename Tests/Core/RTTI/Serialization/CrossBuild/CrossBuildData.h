#pragma once
// What the two cross-build programs agree on: the values of object number i,
// the file layout around the objects; each starts the shared engine root.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace crossbuild {

constexpr uint32_t kObjectCount = 10000;

// Even objects are items, odd ones boxes.
inline bool IsItem(uint32_t i) { return i % 2 == 0; }
inline int32_t ItemCount(uint32_t i) { return static_cast<int32_t>(i) * 3 - 7; }
inline float ItemWeight(uint32_t i) { return static_cast<float>(i) * 0.5f; }
inline std::string ItemLabel(uint32_t i) {
    return "item " + std::to_string(i) + (i % 100 == 0 ? std::string(200, 'L') : std::string());
}
inline zk::vec2 ItemPosition(uint32_t i) { return {static_cast<float>(i), -static_cast<float>(i)}; }
inline std::vector<int32_t> ItemHistory(uint32_t i) {
    if (i % 3) return {};
    const int32_t v = static_cast<int32_t>(i);
    return {v, v + 1, v + 2};
}
inline uint32_t ItemBools(uint32_t i) { return i % 4 == 0 ? 0x1u : 0u; }
inline int32_t BoxCapacity(uint32_t i) { return static_cast<int32_t>(i); }
inline std::string BoxBlob(uint32_t i) { return "box " + std::to_string(i); }
inline zk::MORL_GUID ObjectId(uint32_t i) {
    zk::MORL_GUID id;
    id.data1 = i + 1;
    id.data2 = 0xC0DE;
    return id;
}

// The messages of the error and warning lines of a capture.
inline std::vector<std::string> Complaints(const zk::TestSupport::LogCapture& log) {
    std::vector<std::string> lines;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' || entry.kind == 'w') lines.push_back(entry.message);
    return lines;
}

inline size_t CountOf(const std::vector<std::string>& lines, const std::string& message) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), message));
}

using ZarnelTest::ReadFileByteVector;
using ZarnelTest::WriteFileBytes;

}  // namespace crossbuild
