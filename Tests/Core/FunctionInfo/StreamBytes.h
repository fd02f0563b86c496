#pragma once
// Typed stream records as bytes: writing into a memory stream and reading
// back from a copy of given bytes.

#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace reftest {

using Bytes = std::vector<uint8_t>;

struct ByteWriter {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create();
    std::shared_ptr<zk::IStreamWriter> writer = zk::StreamWriter::Create(stream, false);
    Bytes Data() const { return Bytes(stream->GetData(), stream->GetData() + stream->GetSize()); }
};

inline std::shared_ptr<zk::IStreamReader> ReaderOver(const Bytes& bytes) {
    return zk::StreamReader::Create(
        zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true), false);
}

// Appenders for handcrafted records.
inline void PutU32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline void PutText(Bytes& out, const std::string& text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}
inline void PutGuid(Bytes& out, const zk::MORL_GUID& guid) {
    uint8_t raw[sizeof(zk::MORL_GUID)];
    std::memcpy(raw, &guid, sizeof(raw));
    out.insert(out.end(), raw, raw + sizeof(raw));
}
// A record: type, version, the size field patched to the whole length.
inline Bytes Record(uint8_t type, uint8_t version, const Bytes& body) {
    Bytes out = {type, version};
    PutU32(out, static_cast<uint32_t>(body.size() + 6));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace reftest
