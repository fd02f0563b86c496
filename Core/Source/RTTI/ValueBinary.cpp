#include "Core/Source/RTTI/ValueBinary.h"
#include "Core/Source/RTTI/ColorChannelByte.h"

#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>

namespace zk {
namespace {

// Raw little-endian bytes of a fixed-width value (the host is little-endian).
template <class T>
uint32_t SaveRaw(IStreamWriter& writer, const T& value) {
    return writer.Write(&value, static_cast<uint32_t>(sizeof(T)));
}

template <class T>
bool LoadRaw(IStreamReader& reader, T& value, uint32_t& bytes) {
    T read{};
    const uint32_t count = reader.Read(&read, static_cast<uint32_t>(sizeof(T)));
    bytes += count;
    if (count != sizeof(T)) return false;
    value = read;
    return true;
}

}  // namespace

uint32_t SaveBinaryValue(IStreamWriter& writer, bool value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, char value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, uint8_t value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, int16_t value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, uint16_t value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, int32_t value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, uint32_t value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, float value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, double value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, const std::string& value) { return writer.WriteCompactString(value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec2& value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec2i& value) { return SaveRaw(writer, value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec3& value) { return SaveRaw(writer, value); }

uint32_t SaveBinaryValue(IStreamWriter& writer, const color& value) {
    const uint32_t word = (uint32_t(ColorChannelByte(value.a)) << 24) | (uint32_t(ColorChannelByte(value.r)) << 16) |
                          (uint32_t(ColorChannelByte(value.g)) << 8) | ColorChannelByte(value.b);
    return writer.Write(word);
}

uint32_t SaveBinaryValue(IStreamWriter&, const quaternion&) { return 0; }
uint32_t SaveBinaryValue(IStreamWriter& writer, const MORL_GUID& value) { return writer.Write(&value); }
uint32_t SaveBinaryValue(IStreamWriter& writer, const base_reference_ptr& value) {
    return writer.Write(&value.GetGuid());
}

bool LoadBinaryValue(IStreamReader& reader, bool& value, uint32_t& bytes) {
    uint8_t byte = 0;
    if (!LoadRaw(reader, byte, bytes)) return false;
    value = byte != 0;
    return true;
}
bool LoadBinaryValue(IStreamReader& reader, char& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, uint8_t& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, int16_t& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, uint16_t& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, int32_t& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, uint32_t& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, float& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, double& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }

bool LoadBinaryValue(IStreamReader& reader, std::string& value, uint32_t& bytes) {
    // The characters are read in bounded chunks as they arrive, so a false
    // length cannot allocate more than the data that really follows.
    uint32_t length = 0;
    const uint32_t lengthBytes = ReadVarUInt(length, reader);
    bytes += lengthBytes;
    if (lengthBytes == 0) return false;
    std::string read;
    char chunk[1024];
    while (read.size() < length) {
        const uint32_t want = std::min<uint32_t>(sizeof(chunk), length - static_cast<uint32_t>(read.size()));
        const uint32_t got = reader.Read(chunk, want);
        bytes += got;
        read.append(chunk, got);
        if (got != want) return false;
    }
    value = std::move(read);
    return true;
}

bool LoadBinaryValue(IStreamReader& reader, vec2& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, vec2i& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }
bool LoadBinaryValue(IStreamReader& reader, vec3& value, uint32_t& bytes) { return LoadRaw(reader, value, bytes); }

bool LoadBinaryValue(IStreamReader& reader, color& value, uint32_t& bytes) {
    uint32_t word = 0;
    const uint32_t count = reader.Read(word);
    bytes += count;
    if (count != sizeof(word)) return false;
    constexpr float kScale = 1.0f / 255.0f;
    value.a = static_cast<float>((word >> 24) & 0xFF) * kScale;
    value.r = static_cast<float>((word >> 16) & 0xFF) * kScale;
    value.g = static_cast<float>((word >> 8) & 0xFF) * kScale;
    value.b = static_cast<float>(word & 0xFF) * kScale;
    return true;
}

// Quaternions are not stored: nothing is read and the member keeps its value.
bool LoadBinaryValue(IStreamReader&, quaternion&, uint32_t&) { return false; }

bool LoadBinaryValue(IStreamReader& reader, MORL_GUID& value, uint32_t& bytes) {
    MORL_GUID read;
    const uint32_t count = reader.Read(&read);
    bytes += count;
    if (count != sizeof(MORL_GUID)) return false;
    value = read;
    return true;
}

bool LoadBinaryValue(IStreamReader& reader, base_reference_ptr& value, uint32_t& bytes) {
    MORL_GUID guid;
    if (!LoadBinaryValue(reader, guid, bytes)) return false;
    value.SetGuid(guid);
    return true;
}

}  // namespace zk
