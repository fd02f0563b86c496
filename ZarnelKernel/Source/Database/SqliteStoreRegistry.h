#pragma once
// This kernel copy's registry of open stores. It never keeps a store alive:
// it maps each database path to a weak reference of the live handle.

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <map>
#include <memory>
#include <string>

namespace ZK_NS {
namespace Internal {

struct SqliteStoreRegistry {
    // Recursive: a failed open discards its store while the lock is held.
    Mutex mutex;
    std::map<std::string, std::weak_ptr<SqliteStore>> stores;
    // Stores that are initialised and not yet destroyed.
    int initialisedCount = 0;
};

// Exists from static initialisation on and is never destroyed, so stores
// released by other statics at exit still find it.
SqliteStoreRegistry& GetSqliteStoreRegistry();

// How many stores of this copy are initialised and not yet destroyed.
int GetSqliteStoreCount();

}  // namespace Internal
}  // namespace ZK_NS
