#pragma once
// A sound file held in memory, for decoder tests and fuzz targets that feed
// the decoders bytes without touching the disk.

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace audiotest {

class MemoryAudioFile : public zk::IAudioFile {
public:
    MemoryAudioFile(const uint8_t* data, size_t size, std::string name = "memory")
        : m_Bytes(data, data + size), m_Name(std::move(name)) {}
    explicit MemoryAudioFile(std::vector<uint8_t> bytes, std::string name = "memory")
        : m_Bytes(std::move(bytes)), m_Name(std::move(name)) {}

    bool IsOpen() override { return true; }
    int32_t GetSize() override { return static_cast<int32_t>(m_Bytes.size()); }
    int32_t Tell() override { return m_Position; }
    std::string GetName() override { return m_Name; }
    uint32_t Read(void* destination, uint32_t count) override {
        const uint32_t left = static_cast<uint32_t>(m_Bytes.size()) - static_cast<uint32_t>(m_Position);
        const uint32_t n = std::min(count, left);
        if (n) std::memcpy(destination, m_Bytes.data() + m_Position, n);
        m_Position += static_cast<int32_t>(n);
        return n;
    }
    bool Skip(uint32_t count) override {
        if (int64_t(m_Position) + count > GetSize()) return false;
        m_Position += static_cast<int32_t>(count);
        return true;
    }
    int32_t Seek(int32_t offset, int32_t origin) override {
        int64_t target;
        switch (origin) {
            case 0:
                target = offset;
                break;
            case 1:
                target = int64_t(m_Position) + offset;
                break;
            case 2:
                target = int64_t(GetSize()) + offset;
                break;
            default:
                return -1;
        }
        return SeekTo(target < 0 || target > GetSize() ? -1 : static_cast<int32_t>(target));
    }
    int32_t SeekTo(int32_t position) override {
        if (position < 0 || position > GetSize()) return -1;
        m_Position = position;
        return 0;
    }

private:
    std::vector<uint8_t> m_Bytes;
    std::string m_Name;
    int32_t m_Position = 0;
};

}  // namespace audiotest
