#pragma once
// CGameSaver writes a chunk stream: a 12-byte header, nested chunks written
// by its users, then four name tables. Classes, fields, trigger definitions
// and function definitions are written as their process-wide serials; the
// tables map every serial used to its name, so a stream stays readable after
// classes change.
//
// Use: Initialize(writer), BeginChunk/.../EndChunk for each chunk, Finalize.
// A saver writes one stream. Limits it cannot represent (more than 100 open
// chunks, chunk sizes past their form) fail the saver: Finalize then
// answers false, so a damaged stream is never reported as written.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Serialization/ChunkTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CClassField;
class CClassTypeInfo;
class CFunctionDef;
class CTriggerDef;
class IStreamWriter;

class CGameSaver {
public:
    CGameSaver();
    ~CGameSaver();
    CGameSaver(const CGameSaver&) = delete;
    CGameSaver& operator=(const CGameSaver&) = delete;

    // Binds the writer and writes the header; false for a null writer or a
    // bound saver.
    bool Initialize(const std::shared_ptr<IStreamWriter>& writer);
    // Writes the name tables, completes the header and unbinds; false when
    // unbound, with a chunk open, or after a limit failed the saver.
    bool Finalize();
    bool IsReady() const;

    // false (and the saver failed) past 100 open chunks.
    bool BeginChunk(uint8_t type, uint8_t version, bool shortForm);
    // The short size form when the finished chunk fits it, the long form
    // otherwise: the chunk's bytes move one place on when it closes. Needs a
    // stream that can be read back.
    bool BeginFittedChunk(uint8_t type, uint8_t version);
    void EndChunk();

    bool WriteByte(uint8_t value);
    bool WriteDword(uint32_t value);
    bool WriteString(const std::string& value);
    bool WriteGuid(const MORL_GUID& guid);
    uint32_t WriteVarUInt(uint32_t value);
    // Raw bytes already in the stream's own encoding.
    bool WriteBytes(const void* data, uint32_t count);

    // Record the definition under its serial and write the serial. A
    // definition the tables cannot hold (null, or registered after the saver
    // was bound) is refused: the serial 0, which names nothing, is written and
    // an error logged.
    bool WriteClassRef(const CClassTypeInfo* type);
    bool WriteFieldRef(const CClassField* field);
    bool WriteTriggerDefRef(const CTriggerDef* definition);
    bool WriteFunctionDefRef(const CFunctionDef* definition);
    // Whether WriteFunctionDefRef would accept the definition: a static
    // function has no scope class to name it by.
    bool CanRecordFunctionDef(const CFunctionDef* definition) const;

    // Overwrite bytes already written in the current chunk (not its header).
    bool PatchDword(uint32_t value, uint32_t position);
    uint32_t PatchVarUInt(uint32_t value, uint32_t position, uint32_t minimumLength);

    uint32_t GetPosition() const;
    const std::shared_ptr<IStreamWriter>& GetWriter() const { return m_Writer; }
    uint32_t GetOpenChunkCount() const { return static_cast<uint32_t>(m_Stack.size()); }
    void SetContext(const std::shared_ptr<void>& context) { m_Context = context; }

private:
    template <class T>
    struct SRefTable {
        std::vector<const T*> entries;  // indexed by serial
        uint32_t capacity = 0;
    };

    // Table sizes of the definition kinds declared with methods and triggers.
    static uint32_t TriggerDefCapacity();
    static uint32_t FunctionDefCapacity();
    void Count(uint32_t bytes);
    bool RecordClass(const CClassTypeInfo* type);
    void RefuseReference(const char* function, const char* kind, uint32_t serial);
    void WriteClassTable();
    void WriteFieldTable();
    void WriteTriggerDefTable();
    void WriteFunctionDefTable();
    void ClearTables();
    uint32_t BeginTable(uint32_t capacity);
    void EndTable(uint32_t countPosition, uint32_t count);
    void Fail(const char* function, const char* what);
    // Moves a closing short-form chunk's body one byte on to make room for
    // the long size; false (the saver failed) when the stream can't do it.
    bool Widen(SChunkEntry& entry);

    std::shared_ptr<IStreamWriter> m_Writer;
    std::shared_ptr<void> m_Context;
    std::vector<SChunkEntry> m_Stack;
    uint32_t m_HeaderPosition = 0;
    uint32_t m_Total = 0;
    bool m_Failed = false;
    SRefTable<CClassTypeInfo> m_Classes;
    SRefTable<CTriggerDef> m_TriggerDefs;
    SRefTable<CClassField> m_Fields;
    SRefTable<CFunctionDef> m_FunctionDefs;
};

}  // namespace zk
