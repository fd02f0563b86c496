#include "Core/Source/RTTI/Serialization/GameLoader.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {
const char* const kGameLoaderSource = "Core/Source/RTTI/Serialization/GameLoader";
// The smallest table entry: a one-byte serial and an empty name.
constexpr uint32_t kMinEntryBytes = 2;

}  // namespace

CGameLoader::CGameLoader() = default;
CGameLoader::~CGameLoader() = default;

void CGameLoader::Unbind() {
    m_Reader.reset();
    m_Stream.reset();
    m_Stack.clear();
    m_Classes = {};
    m_TriggerDefs = {};
    m_Fields = {};
    m_FunctionDefs = {};
}

void CGameLoader::Damaged(const char* function, const char* what) {
    LogError(kGameLoaderSource, __LINE__, function, 0, "Damaged chunk stream %s: %s",
             m_Stream ? m_Stream->GetName() : "", what);
    m_Damaged = true;
}

uint32_t CGameLoader::GetPosition() const { return m_Stream ? m_Stream->Tell() : 0; }

uint32_t CGameLoader::BytesLeftInStream() const {
    if (!m_Stream) return 0;
    const uint32_t size = m_Stream->GetSize();
    const uint32_t position = m_Stream->Tell();
    return size > position ? size - position : 0;
}

bool CGameLoader::ReadTableHead(const char* table, STableHead& head) {
    if (m_Reader->Read(head.count) != 4 || m_Reader->Read(head.capacity) != 4) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0, "The %s table is cut short", table);
        return false;
    }
    // The capacity is the saving program's serial counter; the count is
    // bounded by the bytes that can still hold entries.
    if (head.capacity > kMaxTableCapacity || head.count > head.capacity ||
        head.count > BytesLeftInStream() / kMinEntryBytes) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0,
                 "The %s table announces %u entries of capacity %u - refused", table, head.count, head.capacity);
        return false;
    }
    return true;
}

bool CGameLoader::ReadSerial(const char* table, uint32_t capacity, uint32_t& serial, bool& usable) {
    if (zk::ReadVarUInt(serial, *m_Reader) == 0) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0, "The %s table is cut short", table);
        return false;
    }
    usable = serial < capacity;
    if (!usable)
        LogWarning(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0,
                   "Entry %u of the %s table lies outside its capacity %u - ignored", serial, table, capacity);
    return true;
}

bool CGameLoader::ReadClassTable() {
    STableHead head;
    if (!ReadTableHead("class", head)) return false;
    m_Classes.capacity = head.capacity;
    m_Classes.entries.reserve(head.count);
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        bool usable = false;
        std::string name;
        if (!ReadSerial("class", head.capacity, serial, usable)) return false;
        m_Reader->ReadCompactString(name);
        if (!usable) continue;
        // Exact names only: a renamed class maps to none.
        std::shared_ptr<CTypeInfo> type = CRTTISystem::GetType(name);
        std::shared_ptr<CClassTypeInfo> typeClass;
        if (type && type->IsClass()) typeClass = std::static_pointer_cast<CClassTypeInfo>(type);
        m_Classes.entries.emplace_back(serial, std::move(typeClass));
    }
    Internal::SortBySerial(m_Classes.entries);
    return true;
}

bool CGameLoader::ReadFieldTable() {
    STableHead head;
    if (!ReadTableHead("field", head)) return false;
    m_Fields.capacity = head.capacity;
    m_Fields.entries.reserve(head.count);
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        uint32_t ownerSerial = 0;
        uint32_t storedCode = 0;
        bool usable = false;
        std::string name;
        if (!ReadSerial("field", head.capacity, serial, usable)) return false;
        if (zk::ReadVarUInt(ownerSerial, *m_Reader) == 0) return false;
        m_Reader->ReadCompactString(name);
        if (zk::ReadVarUInt(storedCode, *m_Reader) == 0) return false;
        if (!usable) continue;
        std::shared_ptr<CClassField> field;
        if (std::shared_ptr<CClassTypeInfo> owner = m_Classes.Find(ownerSerial)) field = owner->FindField(name);
        if (field && field->HasFlags(kFieldNoBinary)) field.reset();
        if (field && static_cast<uint32_t>(field->GetTypeCode()) != storedCode) {
            LogWarning(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0,
                       "Field %s for class %s can't be loaded - incompatible types %d!=%d", field->GetName().c_str(),
                       field->GetOwnerRaw() ? field->GetOwnerRaw()->GetName().c_str() : "",
                       static_cast<int>(storedCode), field->GetTypeCode());
            field.reset();
        }
        m_Fields.entries.emplace_back(serial, std::move(field));
    }
    Internal::SortBySerial(m_Fields.entries);
    return true;
}

bool CGameLoader::InitLoader(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader || m_Reader) return false;
    m_Reader = reader;
    m_Stream = reader->GetStream();
    m_Stack.clear();
    m_Damaged = false;
    if (!m_Stream) {
        Unbind();
        return false;
    }
    uint32_t magic = 0;
    uint32_t tablePosition = 0;
    uint32_t total = 0;
    const uint32_t headerPosition = m_Stream->Tell();
    if (m_Reader->Read(magic) != 4 || m_Reader->Read(tablePosition) != 4 || m_Reader->Read(total) != 4 ||
        magic != kChunkStreamMagic) {
        Unbind();
        return false;
    }
    // The header records the stream's whole length: a stream that ends
    // sooner lost its last bytes, which may be the tail of the name tables
    // (their entries carry no lengths of their own to notice it by).
    if (uint64_t{headerPosition} + total > m_Stream->GetSize()) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0,
                 "Damaged chunk stream %s: %u of its %u bytes present", m_Stream->GetName(),
                 m_Stream->GetSize() - headerPosition, total);
        Unbind();
        return false;
    }
    const uint32_t bodyPosition = m_Stream->Tell();
    bool ok = tablePosition >= bodyPosition && tablePosition <= m_Stream->GetSize() &&
              m_Stream->Seek(static_cast<int32_t>(tablePosition), SeekBegin);
    ok = ok && ReadClassTable() && ReadTriggerDefTable() && ReadFieldTable() && ReadFunctionDefTable();
    if (!ok) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::InitLoader", 0, "Can't read the name tables of %s",
                 m_Stream->GetName());
        Unbind();
        return false;
    }
    m_Stream->Seek(static_cast<int32_t>(bodyPosition), SeekBegin);
    m_Stack.clear();
    return true;
}

uint32_t CGameLoader::GetBytesLeftInChunk() const {
    if (m_Stack.empty()) return BytesLeftInStream();
    const SChunkEntry& entry = m_Stack.back();
    const uint32_t end = entry.headerPosition + entry.size;
    const uint32_t position = GetPosition();
    return end > position ? end - position : 0;
}

bool CGameLoader::Seek(int32_t offset) {
    if (!m_Stream) return false;
    const int64_t target = static_cast<int64_t>(GetPosition()) + offset;
    int64_t start = 0;
    int64_t end = m_Stream->GetSize();
    if (!m_Stack.empty()) {
        start = m_Stack.back().headerPosition;
        end = start + m_Stack.back().size;
    }
    if (target < start || target > end) return false;
    return m_Stream->Seek(static_cast<int32_t>(target), SeekBegin);
}

bool CGameLoader::BeginChunk(uint8_t expectedType, uint8_t& version) {
    if (!m_Reader || m_Damaged) return false;
    const uint32_t headerPosition = GetPosition();
    uint8_t header = 0;
    uint8_t sizeBytes[3] = {};
    if (m_Reader->Read(header) != 1) return false;
    const bool shortForm = (header & 0x80) != 0;
    const uint32_t headerLength = shortForm ? 3 : 4;
    if (m_Reader->Read(sizeBytes, headerLength - 1) != headerLength - 1) {
        Damaged("zk::CGameLoader::BeginChunk", "chunk header cut short");
        return false;
    }
    const uint32_t size = sizeBytes[0] | (sizeBytes[1] << 8) | (shortForm ? 0u : uint32_t{sizeBytes[2]} << 16);
    const uint64_t end = uint64_t{headerPosition} + size;
    const uint64_t limit =
        m_Stack.empty() ? uint64_t{m_Stream->GetSize()} : uint64_t{m_Stack.back().headerPosition} + m_Stack.back().size;
    if (size < headerLength || end > limit) {
        // Skipping by such a size would go backwards or out of the parent:
        // nothing after this point can be trusted.
        Damaged("zk::CGameLoader::BeginChunk", "chunk size outside its header and parent");
        return false;
    }
    const uint8_t type = header & 0x0F;
    if (type != expectedType) {
        m_Stream->Seek(static_cast<int32_t>(end), SeekBegin);
        return false;
    }
    if (m_Stack.size() >= kMaxOpenChunks) {
        LogError(kGameLoaderSource, __LINE__, "zk::CGameLoader::BeginChunk", 0,
                 "Chunk nesting deeper than 100 - chunk skipped");
        m_Stream->Seek(static_cast<int32_t>(end), SeekBegin);
        return false;
    }
    SChunkEntry entry;
    entry.type = type;
    entry.version = (header >> 4) & 7;
    entry.shortForm = shortForm;
    entry.size = size;
    entry.headerPosition = headerPosition;
    m_Stack.push_back(entry);
    version = entry.version;
    return true;
}

bool CGameLoader::EndChunk() {
    if (m_Stack.empty()) return false;
    const SChunkEntry entry = m_Stack.back();
    m_Stack.pop_back();
    const uint32_t end = entry.headerPosition + entry.size;
    if (GetPosition() < end) m_Stream->Seek(static_cast<int32_t>(end), SeekBegin);
    return true;
}

bool CGameLoader::ReadByte(uint8_t& value) { return m_Reader && m_Reader->Read(value) == 1; }
bool CGameLoader::ReadDword(uint32_t& value) { return m_Reader && m_Reader->Read(value) == 4; }

bool CGameLoader::ReadString(std::string& value) {
    if (!m_Reader) return false;
    m_Reader->ReadCompactString(value);
    return true;
}

bool CGameLoader::ReadBytes(void* data, uint32_t count) {
    if (!m_Reader || (count != 0 && !data)) return false;
    return m_Reader->Read(data, count) == count;
}

bool CGameLoader::ReadVarUInt(uint32_t& value) {
    value = 0;
    return m_Reader && zk::ReadVarUInt(value, *m_Reader) != 0;
}

bool CGameLoader::ReadGuid(MORL_GUID& guid) {
    guid = MORL_GUID();
    return m_Reader && m_Reader->Read(&guid, 16) == 16;
}

std::shared_ptr<CClassTypeInfo> CGameLoader::ReadClassRef() {
    uint32_t serial = 0;
    return ReadVarUInt(serial) ? m_Classes.Find(serial) : std::shared_ptr<CClassTypeInfo>();
}

std::shared_ptr<CClassField> CGameLoader::ReadFieldRef() {
    uint32_t serial = 0;
    return ReadVarUInt(serial) ? m_Fields.Find(serial) : std::shared_ptr<CClassField>();
}

}  // namespace zk
