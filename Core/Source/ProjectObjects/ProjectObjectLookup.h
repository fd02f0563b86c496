#pragma once
// Small look-ups the game flow makes in map hierarchies by object name.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <memory>
#include <string>

namespace zk {

// Names the HUD and map files must use.
inline constexpr const char* kHUDSceneName = "HUDScene";
inline constexpr const char* kTopScene2DName = "TopScene2D";

// The first object of the hierarchy with this name, in tree order.
inline std::shared_ptr<CHierarchyObject> FindObjectNamed(const std::shared_ptr<IHierarchy>& hierarchy,
                                                         const std::string& name) {
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (!map) return nullptr;
    std::vector<HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object))
            if (held->GetName() == name) return rtti_pointer_cast<CHierarchyObject>(held->GetSelf());
    return nullptr;
}

// Moves the object down among its siblings until it is the last.
inline void MoveObjectLast(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    while (object->MoveDown()) {
    }
}

}  // namespace zk
