// The registry of morphing-object groups.

#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"

#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"

namespace zk {

SMorphingGroups& GetMorphingGroups() {
    static SMorphingGroups groups;
    return groups;
}

std::shared_ptr<CMorphingObjectsManager> FindGroupManager(int32_t) { return nullptr; }
int32_t GetGroupObjectCount(int32_t) { return 0; }

}  // namespace zk
