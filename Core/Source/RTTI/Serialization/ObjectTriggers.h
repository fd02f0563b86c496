#pragma once
// Triggers in the two binary forms of an object: which are saved, and how
// the chunk form passes over the connections of a trigger the class no
// longer has (count, then per connection an unbound marker, or the target's
// identity and the method's reference).

#include "Core/Source/RTTI/Trigger.h"

#include <cstdint>
#include <vector>

namespace zk {

class CGameLoader;
class CRttiClass;

// The object's triggers with at least one connection, in list order.
void CollectTriggersToSave(const CRttiClass& object, std::vector<TriggerInstancePtr>& out);

// Reads past a trigger's connections; false when the data ran out.
bool SkipChunkConnections(CGameLoader& loader);

}  // namespace zk
