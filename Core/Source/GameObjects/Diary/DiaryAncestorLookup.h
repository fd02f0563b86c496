#pragma once
// The diary's classes find their tab, diary or generator above them once and
// keep it while it lives.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

// The kept object while it lives, else the nearest T above the object, which
// is then kept; empty (and the reference left alone) when there is none.
template <class T>
std::shared_ptr<T> KeepNearestAncestor(CHierarchyObject& object, reference_ptr<T>& kept) {
    if (std::shared_ptr<T> alive = kept.lock()) return alive;
    std::shared_ptr<T> found = HierarchyObjectAs<T>(object.FindAncestor(T::GetStaticTypeInfo()));
    if (found) kept = found;
    return found;
}

}  // namespace zk
