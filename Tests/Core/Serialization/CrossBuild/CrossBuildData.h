#pragma once
// What the two cross-build programs agree on: the values of object number i,
// the file layout around the objects, and the start-up of a program that
// saves or loads reflected objects.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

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

// Counts log lines by message.
class LogCounter : public zk::ILogListener {
public:
    void OnLogEntry(char kind, const char*, int, const char*, int, const char* message) override {
        if (kind == 'e' || kind == 'w') lines.emplace_back(message ? message : "");
    }
    size_t Count(const std::string& message) const {
        size_t n = 0;
        for (const std::string& line : lines) n += line == message;
        return n;
    }
    std::vector<std::string> lines;
};

// The engine root registers every class, as at engine start-up.
class Program {
public:
    Program() : m_root(std::make_unique<zk::CMorl>()) { m_ready = zk::CRTTISystem::RegisterStaticTypes(); }
    bool Ready() const { return m_ready; }

private:
    std::unique_ptr<zk::CMorl> m_root;
    bool m_ready = false;
};

inline bool WriteFile(const std::string& path, const uint8_t* data, uint32_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    uint8_t piece[65536];
    size_t got = 0;
    while ((got = std::fread(piece, 1, sizeof(piece), file)) > 0) bytes.insert(bytes.end(), piece, piece + got);
    std::fclose(file);
    return bytes;
}

}  // namespace crossbuild
