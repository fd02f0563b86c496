#pragma once
// Process-wide state of the scene graph: the four recursive locks shared by
// every hierarchy, and the event state of FireActions.
//
// Lock order: update, then structure, then child list. The render lock is
// never combined with the others.

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <string>

namespace zk {

// Creation and destruction of objects in every hierarchy, whole binary loads
// and the class queries.
Mutex& GetHierarchyStructureLock();
// Every change of any object's child list.
Mutex& GetChildListLock();
// A hierarchy's update pass with its deferred destructions.
Mutex& GetHierarchyUpdateLock();
// A hierarchy's render pass.
Mutex& GetHierarchyRenderLock();

}  // namespace zk
