// The compact key stores: building from key objects, the chunk's writer and
// its reader, which never reads past the chunk nor sizes anything by a count
// the chunk cannot hold, and evaluation through the shared blend rules.

#include "Core/Source/Objects/TrackData.h"

#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/KeyInterpolation.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace zk {

namespace {

std::string FormatKeyDataError(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatKeyDataError(const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Per value type: how a key gives it, how a property takes it, and its
// smallest stored size (strings: the length word alone).
template <class T>
struct STrackStoreValue;
template <>
struct STrackStoreValue<float> {
    static bool FromKey(const CKey& key, float& out) { return key.TryGetFloat(out); }
    static bool Write(IProperty& p, float v) { return p.SetFloat(v); }
    static constexpr uint32_t kMinSize = 4;
};
template <>
struct STrackStoreValue<bool> {
    static bool FromKey(const CKey& key, bool& out) { return key.TryGetBool(out); }
    static bool Write(IProperty& p, bool v) { return p.SetBool(v); }
    static constexpr uint32_t kMinSize = 1;
};
template <>
struct STrackStoreValue<std::string> {
    static bool FromKey(const CKey& key, std::string& out) { return key.TryGetString(out); }
    static bool Write(IProperty& p, const std::string& v) { return p.SetString(v); }
    static constexpr uint32_t kMinSize = 4;
};
template <>
struct STrackStoreValue<vec2> {
    static bool FromKey(const CKey& key, vec2& out) { return key.TryGetVec2(out); }
    static bool Write(IProperty& p, const vec2& v) { return p.SetVec2(v); }
    static constexpr uint32_t kMinSize = 8;
};
template <>
struct STrackStoreValue<vec3> {
    static bool FromKey(const CKey& key, vec3& out) { return key.TryGetVec3(out); }
    static bool Write(IProperty& p, const vec3& v) { return p.SetVec3(v); }
    static constexpr uint32_t kMinSize = 12;
};
template <>
struct STrackStoreValue<color> {
    static bool FromKey(const CKey& key, color& out) { return key.TryGetColor(out); }
    static bool Write(IProperty& p, const color& v) { return p.SetColor(v); }
    static constexpr uint32_t kMinSize = 16;
};

template <class T>
constexpr bool kTrackHeldType = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

// Reads exactly count bytes of what is left; false when they are not there.
bool ReadKeyDataExactly(IStreamReader& reader, void* buffer, uint32_t count, uint32_t& left) {
    if (count > left) return false;
    left -= count;
    return count == 0 || reader.Read(buffer, count) == count;
}

}  // namespace

bool CTrackData::GetString(int32_t, std::string&) const { return false; }
bool CTrackData::GetVec3(int32_t, vec3&) const { return false; }
bool CTrackData::GetVec2(int32_t, vec2&) const { return false; }
bool CTrackData::GetColor(int32_t, color&) const { return false; }
bool CTrackData::GetBool(int32_t, bool&) const { return false; }
bool CTrackData::GetFloat(int32_t, float&) const { return false; }
bool CTrackData::SetString(int32_t, const std::string&) { return false; }
bool CTrackData::SetVec3(int32_t, const vec3&) { return false; }
bool CTrackData::SetVec2(int32_t, const vec2&) { return false; }
bool CTrackData::SetColor(int32_t, const color&) { return false; }
bool CTrackData::SetBool(int32_t, bool) { return false; }
bool CTrackData::SetFloat(int32_t, float) { return false; }

bool CTrackData::GetBlendMode(int32_t index, int32_t& out) const {
    if (!InRange(index)) return false;
    out = m_Entries[static_cast<size_t>(index)].blendMode;
    return true;
}

bool CTrackData::SetBlendMode(int32_t index, int32_t mode) {
    if (!InRange(index)) return false;
    m_Entries[static_cast<size_t>(index)].blendMode = mode;
    return true;
}

bool CTrackData::GetTime(int32_t index, float& out) const {
    if (!InRange(index)) return false;
    out = m_Entries[static_cast<size_t>(index)].time;
    return true;
}

bool CTrackData::SetTime(int32_t index, float time) {
    if (!InRange(index)) return false;
    m_Entries[static_cast<size_t>(index)].time = time;
    return true;
}

template <class T, int32_t Id>
track_data<T, Id>::track_data(const std::vector<CKey*>& keys) {
    if constexpr (!std::is_same_v<T, bool>) m_Values.reserve(keys.size());
    m_Entries.reserve(keys.size());
    for (const CKey* key : keys) {
        T value{};
        if (!key || !STrackStoreValue<T>::FromKey(*key, value)) continue;
        m_Values.push_back(value);
        m_Entries.push_back(STrackKeyEntry{key->GetTimeOffset(), key->GetBlendMode()});
    }
}

template <>
track_data<bool, 5>::track_data(const std::vector<CKey*>& keys) {
    m_Entries.reserve(keys.size());
    for (const CKey* key : keys) {
        bool value = false;
        if (!key || !STrackStoreValue<bool>::FromKey(*key, value)) continue;
        m_Values.PushBack(value);
        m_Entries.push_back(STrackKeyEntry{key->GetTimeOffset(), key->GetBlendMode()});
    }
}

template <class T, int32_t Id>
bool track_data<T, Id>::Get(int32_t index, T& out) const {
    if (!InRange(index)) return false;
    if constexpr (std::is_same_v<T, bool>)
        out = m_Values.Get(static_cast<size_t>(index));
    else
        out = m_Values[static_cast<size_t>(index)];
    return true;
}

template <class T, int32_t Id>
bool track_data<T, Id>::Set(int32_t index, const T& value) {
    if (!InRange(index)) return false;
    if constexpr (std::is_same_v<T, bool>)
        m_Values.Set(static_cast<size_t>(index), value);
    else
        m_Values[static_cast<size_t>(index)] = value;
    return true;
}

#define ZK_TRACK_DATA_ACCESSORS(Name, Type)                               \
    template <class T, int32_t Id>                                        \
    bool track_data<T, Id>::Get##Name(int32_t index, Type& out) const {   \
        if constexpr (std::is_same_v<T, Type>) return Get(index, out);    \
        return false;                                                     \
    }                                                                     \
    template <class T, int32_t Id>                                        \
    bool track_data<T, Id>::Set##Name(int32_t index, const Type& value) { \
        if constexpr (std::is_same_v<T, Type>) return Set(index, value);  \
        return false;                                                     \
    }
ZK_TRACK_DATA_ACCESSORS(String, std::string)
ZK_TRACK_DATA_ACCESSORS(Vec3, vec3)
ZK_TRACK_DATA_ACCESSORS(Vec2, vec2)
ZK_TRACK_DATA_ACCESSORS(Color, color)
#undef ZK_TRACK_DATA_ACCESSORS

template <class T, int32_t Id>
bool track_data<T, Id>::GetBool(int32_t index, bool& out) const {
    if constexpr (std::is_same_v<T, bool>) return Get(index, out);
    return false;
}
template <class T, int32_t Id>
bool track_data<T, Id>::SetBool(int32_t index, bool value) {
    if constexpr (std::is_same_v<T, bool>) return Set(index, value);
    return false;
}
template <class T, int32_t Id>
bool track_data<T, Id>::GetFloat(int32_t index, float& out) const {
    if constexpr (std::is_same_v<T, float>) return Get(index, out);
    return false;
}
template <class T, int32_t Id>
bool track_data<T, Id>::SetFloat(int32_t index, float value) {
    if constexpr (std::is_same_v<T, float>) return Set(index, value);
    return false;
}

template <class T, int32_t Id>
bool track_data<T, Id>::ValuesEqual(int32_t first, int32_t second) const {
    T a{};
    T b{};
    if (!Get(first, a) || !Get(second, b)) return false;
    return a == b;
}

template <class T, int32_t Id>
bool track_data<T, Id>::Apply(IProperty& property, int32_t index, float progress) const {
    int32_t mode = 0;
    if (!GetBlendMode(index, mode)) return false;
    const size_t count = m_Entries.size();
    T value{};
    if (progress == 0.0f) {
        Get(index, value);
    } else if constexpr (kTrackHeldType<T>) {
        size_t chosen = 0;
        if (!SelectHeldKeyValue(count, index, mode, progress, chosen)) return false;
        Get(static_cast<int32_t>(chosen), value);
    } else {
        if (!InterpolateKeyValues(m_Values.data(), count, index, mode, progress, value)) return false;
    }
    return STrackStoreValue<T>::Write(property, value);
}

template <class T, int32_t Id>
uint32_t track_data<T, Id>::Save(IStreamWriter& writer) const {
    const uint32_t start = BeginCustomDataChunk(kTrackDataChunkTag, writer);
    const uint32_t count = static_cast<uint32_t>(m_Entries.size());
    uint32_t payload = writer.Write(Id);
    payload += writer.Write(count);
    if (count > 0) {
        if constexpr (std::is_same_v<T, bool>) {
            for (uint32_t i = 0; i < count; ++i) payload += writer.Write(static_cast<uint8_t>(m_Values.Get(i) ? 1 : 0));
        } else if constexpr (std::is_same_v<T, std::string>) {
            for (const std::string& text : m_Values) payload += writer.Write(text);
        } else {
            payload += writer.Write(m_Values.data(), count * static_cast<uint32_t>(sizeof(T)));
        }
        payload += writer.Write(m_Entries.data(), count * static_cast<uint32_t>(sizeof(STrackKeyEntry)));
    }
    EndCustomDataChunk(start, payload, writer);
    return 8 + payload;
}

template <class T, int32_t Id>
std::shared_ptr<track_data<T, Id>> track_data<T, Id>::Read(IStreamReader& reader, uint32_t bytes, std::string& error) {
    uint32_t count = 0;
    if (!ReadKeyDataExactly(reader, &count, 4, bytes)) {
        error = FormatKeyDataError("Key data of %u bytes holds no key count", bytes);
        return nullptr;
    }
    constexpr uint32_t kSmallestKey = STrackStoreValue<T>::kMinSize + static_cast<uint32_t>(sizeof(STrackKeyEntry));
    if (count > bytes / kSmallestKey) {
        error = FormatKeyDataError("Key count %u exceeds the %u bytes of key data", count, bytes);
        return nullptr;
    }
    auto store = std::make_shared<track_data>();
    if (count == 0) return store;
    if constexpr (std::is_same_v<T, bool>) {
        store->m_Values.Resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t byte = 0;
            if (!ReadKeyDataExactly(reader, &byte, 1, bytes)) {
                error = FormatKeyDataError("Truncated key values (%u keys)", count);
                return nullptr;
            }
            store->m_Values.Set(i, byte != 0);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        store->m_Values.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t length = 0;
            std::string& text = store->m_Values[i];
            const bool lengthRead = ReadKeyDataExactly(reader, &length, 4, bytes) && length <= bytes;
            if (lengthRead) text.resize(length);
            if (!lengthRead || !ReadKeyDataExactly(reader, text.data(), length, bytes)) {
                error = FormatKeyDataError("Truncated string in key %u of %u", i, count);
                return nullptr;
            }
        }
    } else {
        store->m_Values.resize(count);
        if (!ReadKeyDataExactly(reader, store->m_Values.data(), count * static_cast<uint32_t>(sizeof(T)), bytes)) {
            error = FormatKeyDataError("Truncated key values (%u keys)", count);
            return nullptr;
        }
    }
    store->m_Entries.resize(count);
    if (!ReadKeyDataExactly(reader, store->m_Entries.data(), count * static_cast<uint32_t>(sizeof(STrackKeyEntry)),
                            bytes)) {
        error = FormatKeyDataError("Truncated key times and blend modes (%u keys)", count);
        return nullptr;
    }
    return store;
}

template class track_data<float, 3>;
template class track_data<bool, 5>;
template class track_data<std::string, 6>;
template class track_data<vec2, 8>;
template class track_data<vec3, 9>;
template class track_data<color, 11>;

std::shared_ptr<CTrackData> CreateTrackData(int32_t typeId, const std::vector<CKey*>& keys) {
    switch (typeId) {
        case 3:
            return std::make_shared<track_data<float, 3>>(keys);
        case 5:
            return std::make_shared<track_data<bool, 5>>(keys);
        case 6:
            return std::make_shared<track_data<std::string, 6>>(keys);
        case 8:
            return std::make_shared<track_data<vec2, 8>>(keys);
        case 9:
            return std::make_shared<track_data<vec3, 9>>(keys);
        case 11:
            return std::make_shared<track_data<color, 11>>(keys);
        default:
            return std::shared_ptr<CTrackData>();
    }
}

std::shared_ptr<CTrackData> CreateTrackData(int32_t typeId, const std::vector<std::shared_ptr<CKey>>& keys) {
    std::vector<CKey*> raw;
    raw.reserve(keys.size());
    for (const std::shared_ptr<CKey>& key : keys) raw.push_back(key.get());
    return CreateTrackData(typeId, raw);
}

namespace {

std::shared_ptr<CTrackData> ReadTrackStore(int32_t typeId, IStreamReader& reader, uint32_t bytes, std::string& error) {
    switch (typeId) {
        case 3:
            return track_data<float, 3>::Read(reader, bytes, error);
        case 5:
            return track_data<bool, 5>::Read(reader, bytes, error);
        case 6:
            return track_data<std::string, 6>::Read(reader, bytes, error);
        case 8:
            return track_data<vec2, 8>::Read(reader, bytes, error);
        case 9:
            return track_data<vec3, 9>::Read(reader, bytes, error);
        case 11:
            return track_data<color, 11>::Read(reader, bytes, error);
        default:
            error = FormatKeyDataError("Unknown key value type %d", typeId);
            return nullptr;
    }
}

}  // namespace

std::shared_ptr<CTrackData> LoadTrackData(IStreamReader& reader, std::string& error) {
    error.clear();
    std::shared_ptr<IStream> stream = reader.GetStream();
    if (!stream) return std::shared_ptr<CTrackData>();
    const uint32_t start = stream->Tell();
    const uint32_t payload = ReadCustomDataChunkHeader(kTrackDataChunkTag, reader);
    if (stream->Tell() == start) return std::shared_ptr<CTrackData>();  // no key chunk here
    // Never trust the size beyond the bytes the stream holds.
    const uint32_t size = stream->GetSize();
    const uint32_t present = size > start + 8 ? size - (start + 8) : 0;
    uint32_t bytes = std::min(payload, present);
    int32_t typeId = 0;
    std::shared_ptr<CTrackData> store;
    if (!ReadKeyDataExactly(reader, &typeId, 4, bytes))
        error = FormatKeyDataError("Key data of %u bytes holds no value type", payload);
    else
        store = ReadTrackStore(typeId, reader, bytes, error);
    if (!store && error.empty()) error = "Unreadable key data";
    // Past the chunk, whatever was read of it.
    const uint32_t end = start + 8 + std::min(payload, present);
    stream->Seek(static_cast<int32_t>(end), SeekBegin);
    return store;
}

}  // namespace zk
