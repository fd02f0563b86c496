#include "Core/Source/RTTI/Serialization/ObjectFields.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

void CollectFieldsToSave(const CRttiClass& object, std::vector<const CClassField*>& out) {
    out.clear();
    const CClassTypeInfo* type = object.GetClassTypeInfoRaw();
    if (!type) return;
    for (const FieldPtr& field : type->GetBinaryFields())
        if (field->HasFlags(kFieldAlwaysSaved) || !field->IsDefault(&object)) out.push_back(field.get());
}

void AdoptLoadedReferences(CRttiClass& object, const CClassField& field, const SLoadContext& context) {
    // Set from itself: a reference, or every item of a list, keeps its
    // identity and takes the tag word (its cache emptied).
    const bool isReference = (field.GetValueType().modifier & kTypeModObjectReference) != 0;
    void* value = isReference && context.tagReferences ? field.GetValueAddress(&object) : nullptr;
    if (value) field.SetValue(&object, value, context.instanceTag);
    if (!context.guidMap.empty()) field.RemapReferences(&object, context.guidMap);
}

CScratchWriter::CScratchWriter()
    : m_Stream(MemoryStream::Create("scratch")), m_Writer(StreamWriter::Create(m_Stream, false)) {}

CScratchWriter::~CScratchWriter() = default;

const uint8_t* CScratchWriter::Data() const { return m_Stream->GetData(); }
uint32_t CScratchWriter::Size() const { return m_Stream->GetSize(); }

void CScratchWriter::Reset() {
    m_Stream->SetSize(0);
    m_Stream->Seek(0, SeekBegin);
}

namespace {
struct SScratchPool {
    std::vector<std::unique_ptr<CScratchWriter>> writers;
    size_t depth = 0;
};
thread_local SScratchPool t_scratchPool;
}  // namespace

CScratchLease::CScratchLease() {
    SScratchPool& pool = t_scratchPool;
    if (pool.depth == pool.writers.size()) pool.writers.push_back(std::make_unique<CScratchWriter>());
    m_Scratch = pool.writers[pool.depth++].get();
    m_Scratch->Reset();
}

CScratchLease::~CScratchLease() { --t_scratchPool.depth; }

std::shared_ptr<IStreamReader> CreateBlobReader(const void* data, uint32_t size) {
    return StreamReader::Create(MemoryStream::Create(data, size, false, true, "custom data"), true);
}

}  // namespace zk
