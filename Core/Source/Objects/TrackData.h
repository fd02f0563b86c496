#pragma once
// Compact key stores: a track's keys as one typed block, the values in one
// array and the (time, blend mode) entries in a parallel one, in key order.
// A track builds one from its key objects for a binary save and reads it
// back on load. The chunk it writes (little-endian, 32-bit words):
//
//   payload size (everything after these 8 bytes), tag 3,
//   type id (3 float, 5 bool, 6 string, 8 vec2, 9 vec3, 11 colour), count n,
//   n values (float 4 bytes, vec2 8, vec3 12, colour 16 as r g b a, bool one
//   byte 0 or 1, string a 4-byte length and its bytes),
//   n entries (float time, int32 blend mode).

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zk {

class CKey;
class IProperty;
class IStreamReader;
class IStreamWriter;

// The custom-data chunk tag of a track's key store.
inline constexpr uint32_t kTrackDataChunkTag = 3;

struct STrackKeyEntry {
    float time = 0.0f;      // seconds from the start of the scenario
    int32_t blendMode = 0;  // towards the next key
};
static_assert(sizeof(STrackKeyEntry) == 8);

class CTrackData {
public:
    virtual ~CTrackData() = default;

    // Writes the whole chunk; the bytes written (header included).
    virtual uint32_t Save(IStreamWriter& writer) const = 0;
    virtual int32_t GetCount() const { return static_cast<int32_t>(m_Entries.size()); }
    // Only the accessors of the store's own type work; every indexed
    // operation answers false, changing nothing, for an index outside.
    virtual bool GetString(int32_t index, std::string& out) const;
    virtual bool GetVec3(int32_t index, vec3& out) const;
    virtual bool GetVec2(int32_t index, vec2& out) const;
    virtual bool GetColor(int32_t index, color& out) const;
    virtual bool GetBool(int32_t index, bool& out) const;
    virtual bool GetFloat(int32_t index, float& out) const;
    virtual bool SetString(int32_t index, const std::string& value);
    virtual bool SetVec3(int32_t index, const vec3& value);
    virtual bool SetVec2(int32_t index, const vec2& value);
    virtual bool SetColor(int32_t index, const color& value);
    virtual bool SetBool(int32_t index, bool value);
    virtual bool SetFloat(int32_t index, float value);
    virtual bool GetBlendMode(int32_t index, int32_t& out) const;
    virtual bool SetBlendMode(int32_t index, int32_t mode);
    virtual bool GetTime(int32_t index, float& out) const;
    virtual bool SetTime(int32_t index, float time);
    // Exact equality (==, per component; strings by content).
    virtual bool ValuesEqual(int32_t first, int32_t second) const = 0;
    // Sets the property to the value at index and progress (0: the key's own
    // value); false, setting nothing, when the index is outside or the blend
    // mode is above 4.
    virtual bool Apply(IProperty& property, int32_t index, float progress) const = 0;
    // 3, 5, 6, 8, 9 or 11.
    virtual int32_t GetTypeId() const = 0;

    const std::vector<STrackKeyEntry>& GetEntries() const { return m_Entries; }

protected:
    bool InRange(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < m_Entries.size(); }

    std::vector<STrackKeyEntry> m_Entries;
};

// Bools one bit each, packed in 32-bit words.
struct SKeyBits {
    std::vector<uint32_t> words;
    uint32_t count = 0;

    bool Get(size_t i) const { return (words[i / 32] >> (i % 32) & 1u) != 0; }
    void Set(size_t i, bool on) {
        const uint32_t bit = 1u << (i % 32);
        words[i / 32] = on ? (words[i / 32] | bit) : (words[i / 32] & ~bit);
    }
    void Resize(uint32_t n) {
        words.assign((n + 31) / 32, 0u);
        count = n;
    }
    void PushBack(bool on) {
        if (count % 32 == 0) words.push_back(0u);
        Set(count++, on);
    }
};

template <class T, int32_t Id>
class track_data final : public CTrackData {
public:
    using ValueStorage = std::conditional_t<std::is_same_v<T, bool>, SKeyBits, std::vector<T>>;

    track_data() = default;
    // From key objects in time order; empty pointers and keys that cannot
    // give a T are left out.
    explicit track_data(const std::vector<CKey*>& keys);
    // The rest of a chunk after its type id: count, values and entries,
    // within the given number of bytes. Null, with the reason in error, when
    // the count does not fit in them or a value is cut off.
    static std::shared_ptr<track_data> Read(IStreamReader& reader, uint32_t bytes, std::string& error);

    uint32_t Save(IStreamWriter& writer) const override;
    bool Get(int32_t index, T& out) const;
    bool Set(int32_t index, const T& value);
    bool ValuesEqual(int32_t first, int32_t second) const override;
    bool Apply(IProperty& property, int32_t index, float progress) const override;
    int32_t GetTypeId() const override { return Id; }

    bool GetString(int32_t index, std::string& out) const override;
    bool GetVec3(int32_t index, vec3& out) const override;
    bool GetVec2(int32_t index, vec2& out) const override;
    bool GetColor(int32_t index, color& out) const override;
    bool GetBool(int32_t index, bool& out) const override;
    bool GetFloat(int32_t index, float& out) const override;
    bool SetString(int32_t index, const std::string& value) override;
    bool SetVec3(int32_t index, const vec3& value) override;
    bool SetVec2(int32_t index, const vec2& value) override;
    bool SetColor(int32_t index, const color& value) override;
    bool SetBool(int32_t index, bool value) override;
    bool SetFloat(int32_t index, float value) override;

    const ValueStorage& GetValues() const { return m_Values; }

private:
    ValueStorage m_Values;
};

// A store of that type id built from the keys (in time order); empty for
// ids without a store (0, 2, 10 and any other).
std::shared_ptr<CTrackData> CreateTrackData(int32_t typeId, const std::vector<std::shared_ptr<CKey>>& keys);
std::shared_ptr<CTrackData> CreateTrackData(int32_t typeId, const std::vector<CKey*>& keys);
// Reads a chunk written by Save, never past its payload. A chunk with
// another tag is put back and gives empty with an empty error; a broken
// chunk (unknown type id, a count beyond the payload, a cut-off value) gives
// empty with the reason, and the reader is then past the chunk.
std::shared_ptr<CTrackData> LoadTrackData(IStreamReader& reader, std::string& error);

}  // namespace zk
