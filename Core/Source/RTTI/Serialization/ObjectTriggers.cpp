#include "Core/Source/RTTI/Serialization/ObjectTriggers.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/TriggersList.h"

namespace zk {
namespace {
constexpr uint8_t kBound = 0;
constexpr uint8_t kUnbound = 1;
}  // namespace

void CollectTriggersToSave(const CRttiClass& object, std::vector<TriggerInstancePtr>& out) {
    out.clear();
    const std::shared_ptr<CTriggersList>& list = object.GetTriggers();
    if (!list) return;
    for (TriggerInstancePtr trigger = list->GetHead(); trigger; trigger = trigger->m_Next)
        if (trigger->GetConnectionCount() > 0) out.push_back(trigger);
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

}  // namespace zk
