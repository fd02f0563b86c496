// An object's record in the older self-describing stream form: fields and
// triggers by name, sizes patched in afterwards. The reader also takes the
// oldest record version and its field records.

#include "Core/Source/FunctionInfo/TriggerEntries.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Serialization/ObjectFields.h"
#include "Core/Source/RTTI/Serialization/ObjectTriggers.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {
const char* const kObjectStreamFormSource = "Core/Source/RTTI/RttiClass";
constexpr uint8_t kObjectRecord = 4;
constexpr uint8_t kFieldRecord = 1;
constexpr uint32_t kRecordHeaderSize = 6;
constexpr uint16_t kBoolWordBit = 0x8000;

// Editor kinds of the oldest field records, by their low four bits.
constexpr int32_t kLegacyEditorKinds[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 14, 15, 1};

uint32_t StreamPosition(IStreamReader& reader) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    return stream ? stream->Tell() : 0;
}

uint32_t StreamSize(IStreamWriter& writer) {
    std::shared_ptr<IStream> stream = writer.GetStream();
    return stream ? stream->GetSize() : 0;
}

// Moves the reader to a record's end. A reader that has gone past it (a
// value read longer than stored) is brought back when the stream allows.
bool MoveTo(IStreamReader& reader, uint32_t target) {
    const uint32_t position = StreamPosition(reader);
    if (position == target) return true;
    if (position < target) return reader.Skip(target - position) == target - position;
    std::shared_ptr<IStream> stream = reader.GetStream();
    return stream && stream->Seek(static_cast<int32_t>(target), SeekBegin);
}

struct SRecordHeader {
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    uint32_t start = 0;
};

// Reads type, version and size; false when cut short or when the size is
// smaller than the header itself (skipping by it would go backwards).
bool ReadRecordHeader(IStreamReader& reader, SRecordHeader& header, const char* function) {
    header.start = StreamPosition(reader);
    if (reader.Read(header.type) != 1 || reader.Read(header.version) != 1 || reader.Read(header.size) != 4)
        return false;
    if (header.size < kRecordHeaderSize) {
        LogError(kObjectStreamFormSource, __LINE__, function, 0, "Damaged record %d,%d of %u bytes", header.type,
                 header.version, header.size);
        return false;
    }
    return true;
}

// One field record; false only when the data cannot be followed any further.
bool LoadFieldRecord(CRttiClass& object, IStreamReader& reader, const SLoadContext& context, uint32_t& byteCount) {
    const char* function = "zk::CRttiClass::Load";
    SRecordHeader header;
    if (!ReadRecordHeader(reader, header, function)) return false;
    const uint32_t end = header.start + header.size;
    byteCount += header.size;
    const CClassTypeInfo* type = object.GetClassTypeInfoRaw();
    const char* className = object.GetClassName().c_str();
    if (header.type == kFieldRecord && header.version == 3) {
        uint32_t hash = 0;
        std::string fullName;
        uint8_t typeCode = 0;
        reader.Read(hash);
        reader.Read(fullName);
        reader.Read(typeCode);
        FieldPtr field = type ? type->FindField(fullName) : FieldPtr();
        if (field && !field->HasFlags(kFieldNoBinary)) {
            if (typeCode == field->GetTypeCode()) {
                const uint32_t position = StreamPosition(reader);
                field->LoadStored(&object, reader, end > position ? end - position : 0);
                AdoptLoadedReferences(object, *field, context);
            } else {
                LogError(kObjectStreamFormSource, __LINE__, function, 0,
                         "Incompatible type for %s::%s field - can't load", className, field->GetName().c_str());
            }
        }
    } else if (header.type == kFieldRecord && header.version == 1) {
        std::string name;
        std::string group;
        std::string ignored;
        uint8_t storedKind = 0;
        uint8_t attributes = 0;
        reader.Read(name);
        reader.Read(group);
        reader.Read(ignored);
        reader.Read(storedKind);
        reader.Read(attributes);
        // Attribute 0x04 marked values the old editor did not keep.
        if (!(attributes & 0x04)) {
            const int32_t kind = kLegacyEditorKinds[storedKind & 0x0F] | (storedKind & kEditorList);
            FieldPtr field = type ? type->FindField(group.empty() ? name : group + "." + name) : FieldPtr();
            if (field && !field->HasFlags(kFieldNoBinary)) {
                if (kind == field->GetEditorKind()) {
                    const uint32_t position = StreamPosition(reader);
                    field->LoadStored(&object, reader, end > position ? end - position : 0);
                } else if (field->IsVector() && kind == (field->GetEditorKind() & ~kEditorList)) {
                    // An old record of a list field holds one element.
                    field->LoadElement(&object, reader);
                } else {
                    LogError(kObjectStreamFormSource, __LINE__, function, 0,
                             "Incompatible type for %s::%s field - can't load", className, field->GetName().c_str());
                }
                AdoptLoadedReferences(object, *field, context);
            }
        }
    } else {
        LogError(kObjectStreamFormSource, __LINE__, function, 0, "Wrong file chunk %d,%d", header.type, header.version);
    }
    return MoveTo(reader, end);
}

bool LoadTriggerRecords(CRttiClass& object, IStreamReader& reader, uint32_t count, const SLoadContext& context,
                        uint32_t& byteCount) {
    for (uint32_t i = 0; i < count; ++i)
        if (!LoadTriggerEntry(object, reader, &context, byteCount)) return false;
    return true;
}

void WriteFieldRecord(const CRttiClass& object, const CClassField& field, IStreamWriter& writer, uint32_t& byteCount) {
    uint32_t bytes = writer.Write(kFieldRecord);
    bytes += writer.Write(uint8_t{3});
    const uint32_t sizePosition = StreamSize(writer);
    bytes += writer.Write(uint32_t{2});
    bytes += writer.Write(field.GetFullNameHash());
    bytes += writer.Write(field.GetFullName());
    bytes += writer.Write(static_cast<uint8_t>(field.GetTypeCode()));
    bytes += field.Save(&object, writer);
    writer.WriteAtPos(&bytes, 4, sizePosition);
    byteCount += bytes;
}
}  // namespace

bool CRttiClass::Save(IStreamWriter& writer, uint32_t& byteCount) {
    byteCount = 0;
    std::vector<const CClassField*> fields;
    CollectFieldsToSave(*this, fields);
    std::vector<TriggerInstancePtr> triggers;
    CollectTriggersToSave(*this, triggers);
    const uint16_t triggerCount = static_cast<uint16_t>(triggers.size());
    byteCount += writer.Write(kObjectRecord);
    byteCount += writer.Write(uint8_t{2});
    const uint32_t patchPosition = StreamSize(writer);
    byteCount += writer.Write(uint32_t{2});
    byteCount += writer.Write(uint16_t{0});
    byteCount += writer.Write(uint16_t{0});
    if (m_BoolFields) byteCount += writer.Write(m_BoolFields);
    for (const CClassField* field : fields) WriteFieldRecord(*this, *field, writer, byteCount);
    for (const TriggerInstancePtr& trigger : triggers) byteCount += SaveTriggerEntry(*trigger, writer);
    uint32_t customBytes = 0;
    SaveCustomData(writer, customBytes);
    byteCount += customBytes;
    const uint16_t fieldCount = static_cast<uint16_t>(fields.size());
    const uint16_t triggerWord = static_cast<uint16_t>((m_BoolFields ? kBoolWordBit : 0) | (triggerCount & 0x7FFF));
    writer.WriteAtPos(&byteCount, 4, patchPosition);
    writer.WriteAtPos(&fieldCount, 2, patchPosition + 4);
    writer.WriteAtPos(&triggerWord, 2, patchPosition + 6);
    return true;
}

bool CRttiClass::SaveCustomData(IStreamWriter& writer, uint32_t& byteCount) {
    if (HasCustomData(true)) {
        CScratchLease scratch;
        SaveCustomData(scratch->SharedWriter());
        if (scratch->Size() > 0) {
            byteCount += writer.Write(scratch->Size());
            byteCount += writer.Write(scratch->Data(), scratch->Size());
            return true;
        }
    }
    byteCount += writer.Write(uint32_t{0});
    return true;
}

bool CRttiClass::Load(IStreamReader& reader, const SLoadContext& context, uint32_t& byteCount) {
    const char* function = "zk::CRttiClass::Load";
    byteCount = 0;
    m_BoolFields = 0;
    SRecordHeader header;
    if (!ReadRecordHeader(reader, header, function)) return false;
    byteCount = kRecordHeaderSize;
    const uint32_t end = header.start + header.size;
    if (header.type == kObjectRecord && header.version == 1) {
        uint16_t fieldCount = 0;
        uint16_t triggerCount = 0;
        if (reader.Read(fieldCount) != 2) return false;
        byteCount += 2;
        for (uint32_t i = 0; i < fieldCount; ++i)
            if (!LoadFieldRecord(*this, reader, context, byteCount)) return false;
        if (reader.Read(triggerCount) != 2) return false;
        byteCount += 2;
        return LoadTriggerRecords(*this, reader, triggerCount, context, byteCount);
    }
    if (header.type == kObjectRecord && header.version == 2) {
        uint16_t fieldCount = 0;
        uint16_t triggerWord = 0;
        if (reader.Read(fieldCount) != 2 || reader.Read(triggerWord) != 2) return false;
        byteCount += 4;
        if (triggerWord & kBoolWordBit) {
            if (reader.Read(m_BoolFields) != 4) return false;
            byteCount += 4;
        }
        for (uint32_t i = 0; i < fieldCount; ++i)
            if (!LoadFieldRecord(*this, reader, context, byteCount)) return false;
        if (!LoadTriggerRecords(*this, reader, triggerWord & 0x7FFF, context, byteCount)) return false;
        uint32_t customBytes = 0;
        const bool loaded = LoadCustomData(reader, context, customBytes);
        byteCount += customBytes;
        return loaded;
    }
    // The caller goes on with the next record, so this one is passed over.
    LogError(kObjectStreamFormSource, __LINE__, function, 0, "Wrong class chunk %d,%d", header.type, header.version);
    if (!MoveTo(reader, end)) return false;
    byteCount = header.size;
    return true;
}

bool CRttiClass::LoadCustomData(IStreamReader& reader, const SLoadContext& context, uint32_t& byteCount) {
    uint32_t size = 0;
    if (reader.Read(size) != 4) return false;
    byteCount += 4;
    if (size == 0) return true;
    std::shared_ptr<IStream> source = reader.GetStream();
    // A stored size larger than what is left is damage, not data to wait for.
    if (!source || (source->GetSize() && size > source->GetSize() - std::min(source->Tell(), source->GetSize()))) {
        LogError(kObjectStreamFormSource, __LINE__, "zk::CRttiClass::LoadCustomData", 0,
                 "Custom data of %u bytes runs past the data", size);
        return false;
    }
    std::shared_ptr<IStream> blob = MemoryStream::Create("custom data");
    if (!source->CopyFragmentTo(blob, size)) return false;
    byteCount += size;
    blob->Seek(0, SeekBegin);
    return LoadCustomData(StreamReader::Create(blob, true), context);
}

}  // namespace zk
