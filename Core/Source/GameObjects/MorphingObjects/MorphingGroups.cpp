// The registry of morphing-object groups.

#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"

#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"

namespace zk {

SMorphingGroups& GetMorphingGroups() {
    static SMorphingGroups groups;
    return groups;
}

std::shared_ptr<CMorphingObjectsManager> FindGroupManager(int32_t groupId) {
    const auto& managers = GetMorphingGroups().GroupManagers;
    const auto found = managers.find(groupId);
    return found == managers.end() ? nullptr : found->second.lock();
}

int32_t GetGroupObjectCount(int32_t groupId) {
    const auto& counts = GetMorphingGroups().GroupObjectCounts;
    const auto found = counts.find(groupId);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace zk
