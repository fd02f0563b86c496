#pragma once
// Small look-ups the game flow makes in map hierarchies by object name.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"

#include <memory>
#include <string>
#include <vector>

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

// The first object of class T (or derived) in the hierarchy that accept
// answers true for; empty when none (or without a hierarchy).
template <class T, class Accept>
std::shared_ptr<T> FindFirstOfClass(const std::shared_ptr<CHierarchy>& hierarchy, Accept&& accept) {
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(T::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<T> typed = object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
        if (typed && accept(*typed)) return typed;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> FindFirstOfClass(const std::shared_ptr<CHierarchy>& hierarchy) {
    return FindFirstOfClass<T>(hierarchy, [](T&) { return true; });
}

// Moves the object down among its siblings until it is the last.
inline void MoveObjectLast(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    while (object->MoveDown()) {
    }
}

}  // namespace zk
