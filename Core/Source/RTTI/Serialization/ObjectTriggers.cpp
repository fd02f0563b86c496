#include "Core/Source/RTTI/Serialization/ObjectTriggers.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {
const char* const kSource = "Core/Source/RTTI/RttiClass";
constexpr uint8_t kBound = 0;
constexpr uint8_t kUnbound = 1;
}  // namespace

void CollectTriggersToSave(const CRttiClass& object, std::vector<TriggerInstancePtr>& out) {
    out.clear();
    const std::shared_ptr<CTriggersList>& list = object.GetTriggers();
    if (!list) return;
    for (TriggerInstancePtr trigger = list->GetHead(); trigger; trigger = trigger->m_next)
        if (trigger->GetConnectionCount() > 0) out.push_back(trigger);
}

void SaveChunkConnections(CTrigger& trigger, CGameSaver& saver) {
    const uint32_t count = trigger.GetConnectionCount();
    saver.WriteVarUInt(count);
    for (uint32_t i = 0; i < count; ++i) {
        FunctionBase* connection = trigger.GetConnectionAt(i);
        const std::shared_ptr<CFunctionDef> definition = connection ? connection->GetFunctionDef() : nullptr;
        if (definition && !saver.CanRecordFunctionDef(definition.get())) {
            // Without a scope class the method cannot be named in the
            // stream: the connection is kept as unbound rather than as a
            // reference to nothing.
            LogError(kSource, __LINE__, "zk::CTrigger::Save", 0,
                     "Connection of %s to %s can't be saved - saved as unbound", trigger.GetName().c_str(),
                     definition->GetIdentity().c_str());
        }
        if (!definition || !saver.CanRecordFunctionDef(definition.get())) {
            saver.WriteByte(kUnbound);
            continue;
        }
        saver.WriteByte(kBound);
        saver.WriteGuid(connection->GetTargetGuid());
        saver.WriteFunctionDefRef(definition.get());
    }
}

bool LoadChunkConnections(CTrigger& trigger, CGameLoader& loader) {
    trigger.ClearConnections();
    uint32_t count = 0;
    if (!loader.ReadVarUInt(count)) return false;
    // Each connection takes at least one byte, so a damaged count ends with
    // the chunk.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t empty = kUnbound;
        if (loader.GetBytesLeftInChunk() == 0 || !loader.ReadByte(empty)) return false;
        FunctionBase* connection = trigger.CreateConnection();
        connection->Reset();
        if (empty != kBound) continue;
        MORL_GUID target;
        if (!loader.ReadGuid(target)) return false;
        if (std::shared_ptr<CFunctionDef> definition = loader.ReadFunctionDefRef())
            definition->Bind(connection, target);
    }
    return true;
}

bool SkipChunkConnections(CGameLoader& loader) {
    uint32_t count = 0;
    if (!loader.ReadVarUInt(count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t empty = kUnbound;
        if (loader.GetBytesLeftInChunk() == 0 || !loader.ReadByte(empty)) return false;
        if (empty != kBound) continue;
        MORL_GUID target;
        if (!loader.ReadGuid(target)) return false;
        loader.ReadFunctionDefRef();
    }
    return true;
}

bool LoadNamedTriggerRecord(CRttiClass& object, IStreamReader& reader, const SLoadContext& context,
                            uint32_t& byteCount) {
    std::string name;
    const uint32_t nameBytes = reader.Read(name);
    if (nameBytes < 4) return false;
    byteCount += nameBytes;
    // The record's own size says where the next entry starts, whatever its
    // reader makes of it.
    std::shared_ptr<IStream> stream = reader.GetStream();
    const uint32_t start = stream->Tell();
    uint8_t header[6] = {};
    if (reader.Read(header, 6) != 6) return false;
    const uint32_t size = header[2] | (header[3] << 8) | (header[4] << 16) | (uint32_t{header[5]} << 24);
    if (size < 6) {
        LogError(kSource, __LINE__, "zk::CRttiClass::Load", 0, "Damaged record %d,%d of %u bytes", header[0],
                 header[1], size);
        return false;
    }
    if (!stream->Seek(static_cast<int32_t>(start), SeekBegin)) return false;
    if (TriggerInstancePtr trigger = object.GetOrCreateTrigger(name)) {
        uint32_t used = 0;
        trigger->Load(reader, context.hierarchy, used);
    } else {
        LogWarning(kSource, __LINE__, "zk::CRttiClass::Load", 0, "Trigger %s::%s not found during load",
                   object.GetClassName().c_str(), name.c_str());
    }
    byteCount += size;
    const uint32_t end = start + size;
    const uint32_t position = stream->Tell();
    if (position < end) return reader.Skip(end - position) == end - position;
    return position == end || stream->Seek(static_cast<int32_t>(end), SeekBegin);
}

}  // namespace zk
