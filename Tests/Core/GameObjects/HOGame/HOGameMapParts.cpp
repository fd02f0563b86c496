// The HO game map parts the worlds of this wing share.

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"

#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"

namespace projecttest {

std::shared_ptr<zk::CHOGameInstance> AddHOInstance(FileBuilder& map, const std::string& name,
                                                   const zk::HierarchyObjectPtr& parent, bool autostart) {
    std::shared_ptr<zk::CHOGameInstance> instance = map.Add<zk::CHOGameInstance>(name, parent);
    if (instance) instance->m_Autostart = autostart;
    return instance;
}

}  // namespace projecttest
