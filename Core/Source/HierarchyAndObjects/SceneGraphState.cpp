#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"

namespace zk {

// Made on first use, so they exist before any static initialiser of another
// unit could need them, and live until the process ends.
Mutex& GetHierarchyStructureLock() {
    static Mutex* lock = new Mutex();
    return *lock;
}

Mutex& GetChildListLock() {
    static Mutex* lock = new Mutex();
    return *lock;
}

Mutex& GetHierarchyUpdateLock() {
    static Mutex* lock = new Mutex();
    return *lock;
}

Mutex& GetHierarchyRenderLock() {
    static Mutex* lock = new Mutex();
    return *lock;
}

}  // namespace zk
