#pragma once
// CGameLoader reads a chunk stream written by CGameSaver. It reads the name
// tables first and maps each stored serial to the definition of that name in
// the running program (or none), then walks the chunks.
//
// Streams come from files and may be damaged: table sizes are checked
// against the bytes that remain, chunks that claim less than their own
// header or more than their parent or the stream are refused (the loader
// then refuses every further chunk), and chunks nest at most 100 deep.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Serialization/ChunkTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

namespace Internal {
// Savers write ascending serials; a damaged table is put in order so that
// look-ups by serial stay correct.
template <class Entries>
void SortBySerial(Entries& entries) {
    auto bySerial = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(entries.begin(), entries.end(), bySerial)) std::sort(entries.begin(), entries.end(), bySerial);
}
}  // namespace Internal

class CClassField;
class CClassTypeInfo;
class CFunctionDef;
class CTriggerDef;
class IStream;
class IStreamReader;

class CGameLoader {
public:
    // Capacities above this are not a stream this engine wrote.
    static constexpr uint32_t kMaxTableCapacity = 1u << 24;

    CGameLoader();
    ~CGameLoader();
    CGameLoader(const CGameLoader&) = delete;
    CGameLoader& operator=(const CGameLoader&) = delete;

    // Binds the reader, checks the header, reads the name tables and returns
    // to the first body byte. false: null reader, bound loader, wrong magic
    // or damaged tables (the loader stays unbound).
    bool InitLoader(const std::shared_ptr<IStreamReader>& reader);
    bool IsBound() const { return m_Reader != nullptr; }

    // Opens the next chunk when it has the expected type; another type is
    // skipped whole. false also for a damaged chunk.
    bool BeginChunk(uint8_t expectedType, uint8_t& version);
    // Skips the rest of the innermost chunk and closes it.
    bool EndChunk();

    bool ReadByte(uint8_t& value);
    bool ReadDword(uint32_t& value);
    bool ReadString(std::string& value);
    bool ReadVarUInt(uint32_t& value);
    // Exactly count raw bytes; false when fewer remain.
    bool ReadBytes(void* data, uint32_t count);
    // The 16 identifier bytes; the tag word becomes 0.
    bool ReadGuid(MORL_GUID& guid);

    std::shared_ptr<CClassTypeInfo> ReadClassRef();
    std::shared_ptr<CClassField> ReadFieldRef();
    std::shared_ptr<CTriggerDef> ReadTriggerDefRef();
    std::shared_ptr<CFunctionDef> ReadFunctionDefRef();

    // Bytes left in the innermost chunk (the whole stream with none open); 0
    // once the reader has gone past the chunk's end.
    uint32_t GetBytesLeftInChunk() const;
    // Moves the reader within the innermost chunk; false when the target
    // lies outside it.
    bool Seek(int32_t offset);
    const std::shared_ptr<IStreamReader>& GetReader() const { return m_Reader; }
    uint32_t GetPosition() const;
    bool IsDamaged() const { return m_Damaged; }

private:
    template <class T>
    struct STable {
        std::vector<std::pair<uint32_t, std::shared_ptr<T>>> entries;  // ascending serials
        uint32_t capacity = 0;
        std::shared_ptr<T> Find(uint32_t serial) const {
            if (serial >= capacity) return std::shared_ptr<T>();
            auto it = std::lower_bound(entries.begin(), entries.end(), serial,
                                       [](const auto& entry, uint32_t key) { return entry.first < key; });
            return it != entries.end() && it->first == serial ? it->second : std::shared_ptr<T>();
        }
    };
    struct STableHead {
        uint32_t count = 0;
        uint32_t capacity = 0;
    };

    bool ReadTableHead(const char* table, STableHead& head);
    bool ReadClassTable();
    bool ReadTriggerDefTable();
    bool ReadFieldTable();
    bool ReadFunctionDefTable();
    bool ReadSerial(const char* table, uint32_t capacity, uint32_t& serial, bool& usable);
    void Unbind();
    void Damaged(const char* function, const char* what);
    uint32_t BytesLeftInStream() const;

    std::shared_ptr<IStreamReader> m_Reader;
    std::shared_ptr<IStream> m_Stream;
    std::vector<SChunkEntry> m_Stack;
    bool m_Damaged = false;
    STable<CClassTypeInfo> m_Classes;
    STable<CTriggerDef> m_TriggerDefs;
    STable<CClassField> m_Fields;
    STable<CFunctionDef> m_FunctionDefs;
};

}  // namespace zk
