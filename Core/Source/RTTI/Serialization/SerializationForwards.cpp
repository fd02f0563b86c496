#include "Core/Source/RTTI/Serialization/SerializationForwards.h"
#include "Core/Source/RTTI/ColorChannelByte.h"

#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Include/Reference/ReferencePtr.h"

#include <algorithm>

namespace zk {

namespace {

// Bytes the loader or saver moved during the call.
template <class Stream, class Step>
uint32_t Moved(Stream& stream, Step step) {
    const uint32_t before = stream.GetPosition();
    if (!step()) return 0;
    const uint32_t after = stream.GetPosition();
    return after >= before ? after - before : 0;
}

}  // namespace

uint32_t SerializeBytes(CGameLoader& stream, void* data, uint32_t size) {
    return Moved(stream, [&] { return stream.ReadBytes(data, size); });
}

uint32_t SerializeBytes(CGameSaver& stream, const void* data, uint32_t size) {
    return Moved(stream, [&] { return stream.WriteBytes(data, size); });
}

uint32_t SerializeString(CGameLoader& stream, void* data, uint32_t) {
    if (!data) return 0;
    return Moved(stream, [&] { return stream.ReadString(*static_cast<std::string*>(data)); });
}

uint32_t SerializeString(CGameSaver& stream, const void* data, uint32_t) {
    if (!data) return 0;
    return Moved(stream, [&] { return stream.WriteString(*static_cast<const std::string*>(data)); });
}

uint32_t SerializeGuidBytes(CGameLoader& stream, void* data, uint32_t) {
    if (!data) return 0;
    return Moved(stream, [&] { return stream.ReadGuid(*static_cast<MORL_GUID*>(data)); });
}

uint32_t SerializeGuidBytes(CGameSaver& stream, const void* data, uint32_t) {
    if (!data) return 0;
    return Moved(stream, [&] { return stream.WriteGuid(*static_cast<const MORL_GUID*>(data)); });
}

uint32_t LoadReferenceGuid(CGameLoader& stream, base_reference_ptr& reference) {
    reference.DropCache();
    MORL_GUID guid;
    const uint32_t moved = Moved(stream, [&] { return stream.ReadGuid(guid); });
    if (moved != 0) reference.SetGuid(guid);
    return moved;
}

uint32_t LoadColor(CGameLoader& stream, color& out) {
    uint32_t word = 0;
    const uint32_t moved = Moved(stream, [&] { return stream.ReadDword(word); });
    if (moved == 0) return 0;
    out.a = static_cast<float>((word >> 24) & 0xFF) / 255.0f;
    out.r = static_cast<float>((word >> 16) & 0xFF) / 255.0f;
    out.g = static_cast<float>((word >> 8) & 0xFF) / 255.0f;
    out.b = static_cast<float>(word & 0xFF) / 255.0f;
    return moved;
}

uint32_t SaveColor(CGameSaver& stream, const color& value) {
    const uint32_t word = static_cast<uint32_t>(ColorChannelByte(value.a)) << 24 |
                          static_cast<uint32_t>(ColorChannelByte(value.r)) << 16 |
                          static_cast<uint32_t>(ColorChannelByte(value.g)) << 8 | ColorChannelByte(value.b);
    return Moved(stream, [&] { return stream.WriteDword(word); });
}

}  // namespace zk
