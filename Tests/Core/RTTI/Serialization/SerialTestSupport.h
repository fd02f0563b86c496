#pragma once
// Helpers of the persistence tests: byte buffers through memory streams.

#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sertest {

using Bytes = std::vector<uint8_t>;

// A growable stream with a writer over it.
struct SBuffer {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create("test");
    std::shared_ptr<zk::IStreamWriter> writer = zk::StreamWriter::Create(stream, false);

    Bytes Contents() const {
        const uint8_t* data = stream->GetData();
        return data ? Bytes(data, data + stream->GetSize()) : Bytes();
    }
};

inline std::shared_ptr<zk::IStreamReader> ReaderOver(const Bytes& bytes) {
    return zk::StreamReader::Create(
        zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "test"), true);
}

inline void Append(Bytes& bytes, std::initializer_list<uint8_t> more) { bytes.insert(bytes.end(), more); }
inline void AppendDword(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace sertest
