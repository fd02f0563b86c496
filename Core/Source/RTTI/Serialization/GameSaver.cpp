#include "Core/Source/RTTI/Serialization/GameSaver.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {
const char* const kGameSaverSource = "Core/Source/RTTI/Serialization/GameSaver";
}  // namespace

CGameSaver::CGameSaver() = default;
CGameSaver::~CGameSaver() = default;

bool CGameSaver::IsReady() const {
    return m_Writer && m_Classes.capacity && m_TriggerDefs.capacity && m_Fields.capacity && m_FunctionDefs.capacity;
}

void CGameSaver::ClearTables() {
    m_Classes = {};
    m_TriggerDefs = {};
    m_Fields = {};
    m_FunctionDefs = {};
}

bool CGameSaver::Initialize(const std::shared_ptr<IStreamWriter>& writer) {
    if (!writer || m_Writer) return false;
    std::shared_ptr<IStream> stream = writer->GetStream();
    if (!stream) return false;
    m_Writer = writer;
    m_Stack.clear();
    m_Total = 0;
    m_Failed = false;
    ClearTables();
    m_HeaderPosition = stream->GetSize();
    // Tables are indexed by serial, so they cover every definition that
    // existed when the saver was bound.
    m_Classes.capacity = CTypeInfo::GetSerialCounter() + 1;
    m_Classes.entries.assign(m_Classes.capacity, nullptr);
    m_TriggerDefs.capacity = TriggerDefCapacity();
    m_TriggerDefs.entries.assign(m_TriggerDefs.capacity, nullptr);
    m_Fields.capacity = CClassField::GetSerialCounter() + 1;
    m_Fields.entries.assign(m_Fields.capacity, nullptr);
    m_FunctionDefs.capacity = FunctionDefCapacity();
    m_FunctionDefs.entries.assign(m_FunctionDefs.capacity, nullptr);
    const uint32_t header[3] = {kChunkStreamMagic, 0, 0};
    for (uint32_t word : header) m_Writer->Write(word);
    m_Total += kChunkStreamHeaderSize;
    return true;
}

void CGameSaver::Count(uint32_t bytes) {
    m_Total += bytes;
    if (!m_Stack.empty()) m_Stack.back().size += bytes;
}

void CGameSaver::Fail(const char* function, const char* what) {
    LogError(kGameSaverSource, __LINE__, function, 0, "%s", what);
    m_Failed = true;
}

bool CGameSaver::BeginChunk(uint8_t type, uint8_t version, bool shortForm) {
    if (!m_Writer) return false;
    if (m_Stack.size() >= kMaxOpenChunks) {
        // Writing on would attribute the chunk's bytes to its parent and
        // misplace every later chunk, so the stream is given up.
        Fail("zk::CGameSaver::BeginChunk", "Chunk nesting deeper than 100 - the stream can't be saved");
        return false;
    }
    SChunkEntry entry;
    entry.type = type;
    entry.version = version;
    entry.shortForm = shortForm;
    entry.headerPosition = GetPosition();
    m_Stack.push_back(entry);
    const uint8_t header[4] = {ChunkHeaderByte(type, version, shortForm), 0, 0, 0};
    const uint32_t length = shortForm ? 3 : 4;
    const uint32_t written = m_Writer->Write(header, length);
    Count(written);
    return true;
}

bool CGameSaver::BeginFittedChunk(uint8_t type, uint8_t version) {
    if (!BeginChunk(type, version, true)) return false;
    m_Stack.back().widenable = true;
    return true;
}

bool CGameSaver::Widen(SChunkEntry& entry) {
    const char* function = "zk::CGameSaver::EndChunk";
    std::shared_ptr<IStream> stream = m_Writer->GetStream();
    if (!stream || !stream->IsSeekable()) {
        Fail(function, "Chunk larger than 65535 bytes on a stream that can't seek - can't widen it");
        return false;
    }
    // The chunk was the last thing written: its body runs to the end.
    const uint32_t bodyStart = entry.headerPosition + 3;
    const uint32_t end = GetPosition();
    std::vector<uint8_t> body(end - bodyStart);
    const uint32_t length = static_cast<uint32_t>(body.size());
    const uint32_t previous = stream->Tell();
    const bool read =
        stream->Seek(static_cast<int32_t>(bodyStart), SeekBegin) && stream->Read(body.data(), length) == length;
    const bool moved = read && m_Writer->WriteAtPos(body.data(), length, bodyStart + 1) == length;
    if (!moved || !stream->Seek(static_cast<int32_t>(previous + 1), SeekBegin)) {
        stream->Seek(static_cast<int32_t>(previous), SeekBegin);
        Fail(function, "Chunk larger than 65535 bytes could not be moved to the long size form");
        return false;
    }
    entry.shortForm = false;
    entry.size += 1;
    m_Total += 1;
    return true;
}

void CGameSaver::EndChunk() {
    if (m_Stack.empty() || !m_Writer) return;
    SChunkEntry entry = m_Stack.back();
    m_Stack.pop_back();
    if (entry.shortForm && entry.widenable && entry.size > kShortChunkLimit) Widen(entry);
    const uint32_t limit = entry.shortForm ? kShortChunkLimit : kLongChunkLimit;
    if (entry.size > limit)
        Fail("zk::CGameSaver::EndChunk", entry.shortForm ? "Chunk larger than 65535 bytes in the short size form"
                                                         : "Chunk larger than 16777215 bytes");
    const uint8_t header[4] = {ChunkHeaderByte(entry.type, entry.version, entry.shortForm),
                               static_cast<uint8_t>(entry.size), static_cast<uint8_t>(entry.size >> 8),
                               static_cast<uint8_t>(entry.size >> 16)};
    m_Writer->WriteAtPos(header, entry.shortForm ? 3 : 4, entry.headerPosition);
    if (!m_Stack.empty()) m_Stack.back().size += entry.size;
}

bool CGameSaver::WriteByte(uint8_t value) {
    if (!m_Writer) return false;
    Count(m_Writer->Write(value));
    return true;
}

bool CGameSaver::WriteDword(uint32_t value) {
    if (!m_Writer) return false;
    Count(m_Writer->Write(value));
    return true;
}

bool CGameSaver::WriteString(const std::string& value) {
    if (!m_Writer) return false;
    Count(m_Writer->WriteCompactString(value));
    return true;
}

bool CGameSaver::WriteGuid(const MORL_GUID& guid) {
    if (!m_Writer) return false;
    // The 16 identifier bytes; the tag word belongs to the loaded copy.
    Count(m_Writer->Write(&guid, 16));
    return true;
}

bool CGameSaver::WriteBytes(const void* data, uint32_t count) {
    if (!m_Writer) return false;
    Count(m_Writer->Write(data, count));
    return true;
}

uint32_t CGameSaver::WriteVarUInt(uint32_t value) {
    if (!m_Writer) return 0;
    const uint32_t written = zk::WriteVarUInt(value, *m_Writer, 0);
    Count(written);
    return written;
}

void CGameSaver::RefuseReference(const char* function, const char* kind, uint32_t serial) {
    LogError(kGameSaverSource, __LINE__, function, 0, "Can't record %s %u in the stream's name tables", kind, serial);
    WriteVarUInt(0);
}

bool CGameSaver::RecordClass(const CClassTypeInfo* type) {
    if (!type || type->GetSerial() >= m_Classes.capacity) return false;
    m_Classes.entries[type->GetSerial()] = type;
    return true;
}

bool CGameSaver::WriteClassRef(const CClassTypeInfo* type) {
    if (!m_Writer) return false;
    if (!RecordClass(type)) {
        RefuseReference("zk::CGameSaver::WriteClassRef", "class", type ? type->GetSerial() : 0);
        return false;
    }
    WriteVarUInt(type->GetSerial());
    return true;
}

bool CGameSaver::WriteFieldRef(const CClassField* field) {
    if (!m_Writer) return false;
    if (!field || field->GetSerial() >= m_Fields.capacity || !RecordClass(field->GetOwnerRaw())) {
        RefuseReference("zk::CGameSaver::WriteFieldRef", "field", field ? field->GetSerial() : 0);
        return false;
    }
    m_Fields.entries[field->GetSerial()] = field;
    WriteVarUInt(field->GetSerial());
    return true;
}

bool CGameSaver::PatchDword(uint32_t value, uint32_t position) {
    if (!m_Writer || m_Stack.empty()) return false;
    const SChunkEntry& entry = m_Stack.back();
    if (position < entry.headerPosition + (entry.shortForm ? 3u : 4u)) return false;
    return m_Writer->WriteAtPos(&value, 4, position) == 4;
}

uint32_t CGameSaver::PatchVarUInt(uint32_t value, uint32_t position, uint32_t minimumLength) {
    if (!m_Writer || m_Stack.empty()) return 0;
    const SChunkEntry& entry = m_Stack.back();
    if (position < entry.headerPosition + (entry.shortForm ? 3u : 4u)) return 0;
    uint8_t bytes[kMaxVarUIntLength];
    const uint32_t length = EncodeVarUInt(value, minimumLength, bytes);
    return m_Writer->WriteAtPos(bytes, length, position);
}

uint32_t CGameSaver::GetPosition() const {
    // The saver only appends, so the next byte goes right after everything
    // it wrote.
    return m_HeaderPosition + m_Total;
}

uint32_t CGameSaver::BeginTable(uint32_t capacity) {
    const uint32_t countPosition = GetPosition();
    m_Total += m_Writer->Write(uint32_t{0});
    m_Total += m_Writer->Write(capacity);
    return countPosition;
}

void CGameSaver::EndTable(uint32_t countPosition, uint32_t count) { m_Writer->WriteAtPos(&count, 4, countPosition); }

void CGameSaver::WriteClassTable() {
    const uint32_t countPosition = BeginTable(m_Classes.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_Classes.capacity; ++serial) {
        const CClassTypeInfo* type = m_Classes.entries[serial];
        if (!type) continue;
        m_Total += zk::WriteVarUInt(serial, *m_Writer, 0);
        m_Total += m_Writer->WriteCompactString(type->GetName());
        ++count;
    }
    EndTable(countPosition, count);
}

void CGameSaver::WriteFieldTable() {
    const uint32_t countPosition = BeginTable(m_Fields.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_Fields.capacity; ++serial) {
        const CClassField* field = m_Fields.entries[serial];
        if (!field) continue;
        const CClassTypeInfo* owner = field->GetOwnerRaw();
        m_Total += zk::WriteVarUInt(serial, *m_Writer, 0);
        m_Total += zk::WriteVarUInt(owner ? owner->GetSerial() : 0, *m_Writer, 0);
        m_Total += m_Writer->WriteCompactString(field->GetFullName());
        m_Total += zk::WriteVarUInt(static_cast<uint32_t>(field->GetTypeCode()), *m_Writer, 0);
        ++count;
    }
    EndTable(countPosition, count);
}

bool CGameSaver::Finalize() {
    if (!m_Writer || !m_Stack.empty()) return false;
    if (m_Failed) {
        LogError(kGameSaverSource, __LINE__, "zk::CGameSaver::Finalize", 0,
                 "The stream exceeded a chunk limit - not saved");
        m_Writer.reset();
        ClearTables();
        return false;
    }
    const uint32_t tablePosition = GetPosition();
    m_Writer->WriteAtPos(&tablePosition, 4, m_HeaderPosition + 4);
    WriteClassTable();
    WriteTriggerDefTable();
    WriteFieldTable();
    WriteFunctionDefTable();
    m_Writer->WriteAtPos(&m_Total, 4, m_HeaderPosition + 8);
    m_Writer.reset();
    ClearTables();
    return true;
}

}  // namespace zk
