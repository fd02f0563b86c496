// The track key-store reader on any bytes: it reads a store or refuses the
// chunk with a reason, never reads past the chunk or the bytes given, never
// holds more keys than the bytes could carry, and a store it read saves and
// reads back to the same bytes.

#include "Core/Source/Objects/TrackData.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SKeyStoreRead {
    std::shared_ptr<zk::CTrackData> store;
    std::string error;
    uint32_t position = 0;
};

SKeyStoreRead ReadKeyStore(const uint8_t* data, size_t size) {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create(data, uint32_t(size), false, true);
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(stream, false);
    SKeyStoreRead read;
    read.store = zk::LoadTrackData(*reader, read.error);
    read.position = stream->Tell();
    return read;
}

std::vector<uint8_t> SaveKeyStore(const zk::CTrackData& store) {
    std::shared_ptr<zk::IStream> out = zk::MemoryStream::Create("saved");
    const uint32_t written = store.Save(*zk::StreamWriter::Create(out, false));
    if (written != out->GetSize()) __builtin_trap();
    return std::vector<uint8_t>(out->GetData(), out->GetData() + out->GetSize());
}

// Every accessor of every type at the indices around the count.
void TouchAccessors(zk::CTrackData& store) {
    const int32_t count = store.GetCount();
    for (int32_t i = -1; i <= count && i < 4096; ++i) {
        std::string s;
        zk::vec2 v2;
        zk::vec3 v3;
        zk::color c;
        bool b = false;
        float f = 0;
        int32_t mode = 0;
        const bool inside = i >= 0 && i < count;
        int answered = store.GetString(i, s) + store.GetVec3(i, v3) + store.GetVec2(i, v2) + store.GetColor(i, c) +
                       store.GetBool(i, b) + store.GetFloat(i, f);
        if (answered != (inside ? 1 : 0)) __builtin_trap();
        if (store.GetBlendMode(i, mode) != inside || store.GetTime(i, f) != inside) __builtin_trap();
        if (inside) store.ValuesEqual(i, count - 1 - i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    const SKeyStoreRead read = ReadKeyStore(data, size);
    if (read.position > size) __builtin_trap();
    if (!read.store) {
        // No key chunk here: left unread. A broken one: a reason.
        if (read.error.empty() && read.position != 0) __builtin_trap();
        return 0;
    }
    if (!read.error.empty()) __builtin_trap();
    // The smallest key takes a byte of value and 8 bytes of entry.
    if (uint64_t(read.store->GetCount()) * 9 > size) __builtin_trap();
    TouchAccessors(*read.store);
    const std::vector<uint8_t> saved = SaveKeyStore(*read.store);
    const SKeyStoreRead again = ReadKeyStore(saved.data(), saved.size());
    if (!again.store || again.position != saved.size()) __builtin_trap();
    if (again.store->GetTypeId() != read.store->GetTypeId() || again.store->GetCount() != read.store->GetCount())
        __builtin_trap();
    if (SaveKeyStore(*again.store) != saved) __builtin_trap();
    return 0;
}
