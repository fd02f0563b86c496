#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"

namespace ZK_NS {
namespace Internal {
namespace {

// Created during static initialisation, as the first store request may come
// from another thread.
[[maybe_unused]] SqliteStoreRegistry& g_registryReady = GetSqliteStoreRegistry();

}  // namespace

SqliteStoreRegistry& GetSqliteStoreRegistry() {
    static SqliteStoreRegistry* registry = new SqliteStoreRegistry();
    return *registry;
}

int GetSqliteStoreCount() {
    SqliteStoreRegistry& registry = GetSqliteStoreRegistry();
    ScopedLock lock(registry.mutex);
    return registry.initialisedCount;
}

}  // namespace Internal
}  // namespace ZK_NS
