#pragma once
// The process-wide registry of morphing-object groups, shared by the
// objects and their managers: per "Group ID" the number of objects loaded,
// the loaded members in load order and the group's manager. Main thread
// only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zk {

class CMorphingObject;
class CMorphingObjectsManager;

struct SMorphingGroups {
    std::map<int32_t, int32_t> GroupObjectCounts;
    std::map<int32_t, std::vector<std::weak_ptr<CMorphingObject>>> GroupMembers;
    std::map<int32_t, std::weak_ptr<CMorphingObjectsManager>> GroupManagers;
};

SMorphingGroups& GetMorphingGroups();
// The group's manager while it lives; empty otherwise.
std::shared_ptr<CMorphingObjectsManager> FindGroupManager(int32_t groupId);
// Objects of the group currently loaded.
int32_t GetGroupObjectCount(int32_t groupId);

}  // namespace zk
