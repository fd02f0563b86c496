// An object's record in a chunk stream: one type-4 chunk holding the
// bool-field word, the saved fields by field reference, the connected
// triggers and the custom-data blob.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Serialization/ObjectFields.h"
#include "Core/Source/RTTI/Serialization/ObjectTriggers.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {
const char* const kObjectChunkFormSource = "Core/Source/RTTI/RttiClass";
constexpr uint8_t kObjectChunkVersion = 2;

}  // namespace

bool CRttiClass::Save(CGameSaver& saver) {
    std::vector<const CClassField*> fields;
    CollectFieldsToSave(*this, fields);
    std::vector<TriggerInstancePtr> triggers;
    CollectTriggersToSave(*this, triggers);
    const uint32_t triggerCount = static_cast<uint32_t>(triggers.size());
    saver.BeginChunk(kChunkObject, kObjectChunkVersion, false);
    saver.WriteVarUInt(static_cast<uint32_t>(fields.size()));
    saver.WriteVarUInt((m_BoolFields ? 1u : 0u) + 2 * triggerCount);
    if (m_BoolFields) saver.WriteDword(m_BoolFields);
    if (!fields.empty()) {
        // Each value is serialised first, so its size is known before it is
        // framed: the size is written in at least the bytes the field's size
        // hint takes, and a long value never overwrites itself.
        CScratchLease scratch;
        for (const CClassField* field : fields) {
            saver.WriteFieldRef(field);
            scratch->Reset();
            field->Save(this, scratch->Writer());
            uint8_t hint[kMaxVarUIntLength];
            uint8_t size[kMaxVarUIntLength];
            const uint32_t hintLength = EncodeVarUInt(field->GetReservedSize(), 0, hint);
            saver.WriteBytes(size, EncodeVarUInt(scratch->Size(), hintLength, size));
            saver.WriteBytes(scratch->Data(), scratch->Size());
        }
    }
    for (const TriggerInstancePtr& trigger : triggers) {
        std::shared_ptr<ITriggerDef> definition = trigger->GetDefinition();
        saver.WriteTriggerDefRef(dynamic_cast<const CTriggerDef*>(definition.get()));
        trigger->Save(saver);
    }
    SaveCustomData(saver);
    saver.EndChunk();
    return true;
}

void CRttiClass::SaveCustomData(CGameSaver& saver) {
    if (HasCustomData(true)) {
        CScratchLease scratch;
        SaveCustomData(scratch->SharedWriter());
        if (scratch->Size() > 0) {
            saver.WriteByte(1);
            saver.WriteVarUInt(scratch->Size());
            saver.WriteBytes(scratch->Data(), scratch->Size());
            return;
        }
    }
    saver.WriteByte(0);
}

bool CRttiClass::Load(CGameLoader& loader, const SLoadContext& context) {
    uint8_t version = 0;
    if (!loader.BeginChunk(kChunkObject, version)) return false;
    if (version != kObjectChunkVersion) {
        loader.EndChunk();
        return false;
    }
    const char* function = "zk::CRttiClass::Load";
    uint32_t fieldCount = 0;
    uint32_t triggerWord = 0;
    m_BoolFields = 0;
    bool ok = loader.ReadVarUInt(fieldCount) && loader.ReadVarUInt(triggerWord);
    if (ok && (triggerWord & 1)) ok = loader.ReadDword(m_BoolFields);
    IStreamReader& reader = *loader.GetReader();
    CClassTypeInfo* type = GetClassTypeInfoRaw();
    for (uint32_t i = 0; ok && i < fieldCount; ++i) {
        std::shared_ptr<CClassField> field = loader.ReadFieldRef();
        uint32_t size = 0;
        if (!loader.ReadVarUInt(size) || size > loader.GetBytesLeftInChunk()) {
            LogError(kObjectChunkFormSource, __LINE__, function, 0, "Damaged field entry in %s object record",
                     GetClassName().c_str());
            ok = false;
            break;
        }
        const uint32_t start = loader.GetPosition();
        if (field && type && type->IsKindOf(field->GetOwnerRaw())) {
            field->LoadStored(this, reader, size);
            AdoptLoadedReferences(*this, *field, context);
        }
        // Whatever the value's reader took, the next entry starts right
        // after the stored value.
        const int64_t moved = static_cast<int64_t>(loader.GetPosition()) - start;
        if (moved != size) loader.Seek(static_cast<int32_t>(size - moved));
    }
    for (uint32_t i = 0; ok && i < (triggerWord >> 1); ++i) {
        std::shared_ptr<CTriggerDef> definition = loader.ReadTriggerDefRef();
        TriggerInstancePtr trigger = definition ? GetOrCreateTrigger(definition) : TriggerInstancePtr();
        if (trigger) {
            ok = trigger->Load(loader);
        } else {
            // The chunk form names triggers by reference only.
            LogWarning(kObjectChunkFormSource, __LINE__, function, 0, "Trigger %s::%s not found during load",
                       GetClassName().c_str(), "");
            ok = SkipChunkConnections(loader);
        }
        ok = ok && loader.GetBytesLeftInChunk() > 0;
    }
    if (ok) LoadCustomData(loader, context);
    loader.EndChunk();
    return ok;
}

bool CRttiClass::LoadCustomData(CGameLoader& loader, const SLoadContext& context) {
    uint8_t present = 0;
    if (!loader.ReadByte(present) || present != 1) return true;
    std::string blob;
    loader.ReadString(blob);
    return LoadCustomData(CreateBlobReader(blob.data(), static_cast<uint32_t>(blob.size())), context);
}

bool CRttiClass::LoadCustomData(const std::shared_ptr<IStreamReader>&, const SLoadContext&) { return true; }
bool CRttiClass::SaveCustomData(const std::shared_ptr<IStreamWriter>&) { return true; }
bool CRttiClass::HasCustomData(bool) { return false; }

}  // namespace zk
