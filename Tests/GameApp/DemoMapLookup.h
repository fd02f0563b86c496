#pragma once
// Looking into the demo's running game from a test's step: an object of a
// map, or of the current map, by name and class, the name of the current
// location, and the item flights under way in the bar.

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <memory>
#include <string>
#include <vector>

namespace HostTest {

// The first object of the map with the name that is a T; empty without a
// map or such an object.
template <class T>
std::shared_ptr<T> InMap(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name)
            if (auto typed = zk::rtti_pointer_cast<T>(held->GetSelf())) return typed;
    return nullptr;
}

// The same in the current map.
template <class T>
std::shared_ptr<T> InCurrentMap(const std::shared_ptr<zk::CProject>& project, const std::string& name) {
    return InMap<T>(project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr,
                    name);
}

inline std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

// The item flights under the bar's flight root.
inline int CountFlights(const std::shared_ptr<zk::CInventory>& bar) {
    std::shared_ptr<zk::CWidget> root = bar ? bar->m_ItemFlightRoot.lock() : nullptr;
    int flights = 0;
    if (root)
        for (zk::CHierarchyObject* child : root->GetChildren())
            if (zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) ++flights;
    return flights;
}

}  // namespace HostTest
