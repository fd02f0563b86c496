#pragma once
// Copying object trees at run time: the typed helpers that game code calls.
// The copy is made by the source's own hierarchy (CHierarchy::CloneObject
// and CloneObjectThroughStream) and gets fresh identities, with references
// and trigger connections inside the copy pointing inside the copy.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

namespace HierarchyCloneDetail {
inline std::shared_ptr<CHierarchy> HierarchyOf(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? held->GetOwnerHierarchy() : nullptr;
}
template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}
}  // namespace HierarchyCloneDetail

// The copy of `source` under `parent` through an XML node, as a T; empty
// when either is empty, the copy failed or it is no T.
template <class T = CHierarchyObject, class S, class P>
std::shared_ptr<T> CloneObject(const std::shared_ptr<S>& source, const std::shared_ptr<P>& parent) {
    if (!source || !parent) return nullptr;
    CHierarchyObject* held = CHierarchyObject::From(source.get());
    std::shared_ptr<CHierarchy> hierarchy = HierarchyCloneDetail::HierarchyOf(held ? held->GetObjectSelf() : nullptr);
    CHierarchyObject* target = CHierarchyObject::From(parent.get());
    if (!hierarchy || !target) return nullptr;
    return HierarchyCloneDetail::As<T>(hierarchy->CloneObject(held->GetObjectSelf(), target->GetObjectSelf()));
}

// The same through a memory stream.
template <class T = CHierarchyObject, class S, class P>
std::shared_ptr<T> CloneObjectThroughStream(const std::shared_ptr<S>& source, const std::shared_ptr<P>& parent) {
    if (!source || !parent) return nullptr;
    CHierarchyObject* held = CHierarchyObject::From(source.get());
    std::shared_ptr<CHierarchy> hierarchy = HierarchyCloneDetail::HierarchyOf(held ? held->GetObjectSelf() : nullptr);
    CHierarchyObject* target = CHierarchyObject::From(parent.get());
    if (!hierarchy || !target) return nullptr;
    return HierarchyCloneDetail::As<T>(
        hierarchy->CloneObjectThroughStream(held->GetObjectSelf(), target->GetObjectSelf()));
}

}  // namespace zk
