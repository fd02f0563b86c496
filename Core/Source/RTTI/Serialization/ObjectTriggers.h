#pragma once
// Triggers in the two binary forms of an object: which are saved, and the
// chunk form of one trigger's connections (count, then per connection an
// unbound marker, or the target's identity and the method's reference).

#include "Core/Source/RTTI/Trigger.h"

#include <cstdint>
#include <vector>

namespace zk {

class CGameLoader;
class CGameSaver;
class CRttiClass;
class IStreamReader;
struct SLoadContext;

// The object's triggers with at least one connection, in list order.
void CollectTriggersToSave(const CRttiClass& object, std::vector<TriggerInstancePtr>& out);

void SaveChunkConnections(CTrigger& trigger, CGameSaver& saver);
// Replaces the trigger's connections; false when the data ran out.
bool LoadChunkConnections(CTrigger& trigger, CGameLoader& loader);
// Reads past a trigger's connections; false when the data ran out.
bool SkipChunkConnections(CGameLoader& loader);

// One stream-form trigger entry (name, then the trigger's record) into the
// object's trigger of that name, or skipped with a warning; false when the
// data cannot be followed further.
bool LoadNamedTriggerRecord(CRttiClass& object, IStreamReader& reader, const SLoadContext& context,
                            uint32_t& byteCount);

}  // namespace zk
