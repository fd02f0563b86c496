#pragma once
// Typed look-ups over the registry that game code shares: the live object of
// a class by identity, and an object's children of a class. (A class's type
// info is its GetStaticTypeInfo; type descriptors and signatures are
// DescribeType and GetSignatureOf, Include/RTTI/FunctionTypes.h.)

#include "Core/Source/RTTI/RttiClass.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class IHierarchyObjectCollection;

// The live, initialised object with the whole 20-byte identity when it is an
// X; empty for the null identity (no look-up), a missing object or another
// class.
template <class X>
std::shared_ptr<X> LockByGuid(const MORL_GUID& id) {
    reference_ptr<X> reference;
    reference.SetGuid(id);
    return reference.lock();
}

// The object's children of class X (or derived), as its CollectChildren
// gives them.
template <class X>
std::shared_ptr<IHierarchyObjectCollection> CollectChildrenOf(IHierarchyObject& object) {
    return object.CollectChildren(X::GetStaticTypeInfo());
}

}  // namespace zk
