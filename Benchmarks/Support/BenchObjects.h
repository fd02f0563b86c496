#pragma once
// Objects of a hierarchy that a benchmark lays out in code, made by class
// under their parent and handed back as their class.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace benchguard {

// An object of the class under the parent (the hierarchy's root when none);
// empty when the hierarchy makes none.
template <class T>
std::shared_ptr<T> MakeObject(zk::CHierarchy& hierarchy, const std::string& name,
                              const zk::HierarchyObjectPtr& parent) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot()));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

}  // namespace benchguard
