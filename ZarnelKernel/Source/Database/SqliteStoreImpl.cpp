#include "ZarnelKernel/Source/Database/SqliteStoreImpl.h"

#include "ZarnelKernel/Source/Database/DamagedDatabase.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <sqlite3.h>

namespace ZK_NS {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS store (name TEXT PRIMARY KEY, type INT, value TEXT)";
constexpr const char* kSelectValue = "SELECT value FROM store WHERE name=? AND type=?";
constexpr const char* kInsertValue = "INSERT OR REPLACE INTO store (name, type, value) VALUES (?, ?, ?)";

#define ZK_STORE_FUNCTION(name) ZK_NS_STR "::SqliteStore::SqliteStoreImpl::" name

// Only a file SQLite does not recognise, or one it finds damaged, is
// replaced. A busy, locked or read-only database belongs to someone else
// for the moment and must never be touched.
bool IsDamagedDatabase(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

const char* ErrorText(sqlite3* connection) { return connection ? sqlite3_errmsg(connection) : "database is not open"; }

}  // namespace

std::string ComposeSqliteStoreKey(const char* section, const char* name) {
    std::string key;
    if (section) {
        key.append("custom.").append(section).append(".");
    } else {
        key.append("default.");
    }
    key.append(name);
    return key;
}

SqliteStore::SqliteStoreImpl::SqliteStoreImpl() = default;

SqliteStore::SqliteStoreImpl::~SqliteStoreImpl() {
    Internal::SqliteStoreRegistry& registry = Internal::GetSqliteStoreRegistry();
    ScopedLock lock(registry.mutex);
    if (m_Connection) {
        // Unfinalized statements would keep the connection open.
        sqlite3_finalize(m_Select);
        sqlite3_finalize(m_Insert);
        sqlite3_close(m_Connection);
        m_Connection = nullptr;
        // A new store of the same path may already be registered by another
        // thread between the last release and this destruction: only the
        // expired entry is this store's.
        auto entry = registry.stores.find(m_Path);
        if (entry != registry.stores.end() && entry->second.expired()) registry.stores.erase(entry);
    }
    // SQLite itself stays initialised: both kernel copies share the library,
    // and the other copy may still have connections open.
    if (m_Counted && registry.initialisedCount > 0) --registry.initialisedCount;
}

bool SqliteStore::SqliteStoreImpl::Initialize(const char* path) {
    m_Path = path ? path : "";
    {
        Internal::SqliteStoreRegistry& registry = Internal::GetSqliteStoreRegistry();
        ScopedLock lock(registry.mutex);
        if (!m_Counted) {
            if (registry.initialisedCount++ == 0) sqlite3_initialize();
            m_Counted = true;
        }
    }

    for (int attempt = 0;; ++attempt) {
        const int opened =
            sqlite3_open_v2(m_Path.c_str(), &m_Connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (opened != SQLITE_OK) {
            LogMessage(__FILE__, __LINE__, ZK_STORE_FUNCTION("Initialize"), 2,
                       "SqliteStore: Failed to open database with error: %s",
                       m_Connection ? sqlite3_errmsg(m_Connection) : sqlite3_errstr(opened));
            return false;
        }
        const int created = sqlite3_exec(m_Connection, kCreateTable, nullptr, nullptr, nullptr);
        if (created == SQLITE_OK) return true;

        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("Initialize"), 0,
                 "SqliteStore: Failed to create store table with error: %s", sqlite3_errmsg(m_Connection));
        if (attempt > 0 || !IsDamagedDatabase(created)) return false;

        sqlite3_close(m_Connection);
        m_Connection = nullptr;
        std::string backupPath;
        if (!Internal::MoveDamagedDatabaseAside(m_Path, backupPath)) return false;
    }
}

sqlite3_stmt* SqliteStore::SqliteStoreImpl::Statement(sqlite3_stmt*& slot, const char* sql, const char* function,
                                                      const char* failure) {
    if (!slot && m_Connection && sqlite3_prepare_v2(m_Connection, sql, -1, &slot, nullptr) != SQLITE_OK) {
        sqlite3_finalize(slot);
        slot = nullptr;
    }
    if (!slot) LogError(__FILE__, __LINE__, function, 0, "%s%s", failure, ErrorText(m_Connection));
    return slot;
}

bool SqliteStore::SqliteStoreImpl::DoGetString(const char* section, const char* name, int type, std::string& out) {
    if (!name) {
        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("DoGetString"), 0, "SqliteStore: Name must be not null.");
        return false;
    }
    sqlite3_stmt* statement = Statement(m_Select, kSelectValue, ZK_STORE_FUNCTION("DoGetString"),
                                        "SqliteStore: Failed to prepare query with error: ");
    if (!statement) return false;
    const std::string key = ComposeSqliteStoreKey(section, name);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, type);

    bool found = false;
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        const int length = sqlite3_column_bytes(statement, 0);
        if (text)
            out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
        else
            out.clear();
        found = true;
    } else if (stepped != SQLITE_DONE) {
        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("DoGetString"), 0,
                 "SqliteStore: Failed to read value with error: %s", sqlite3_errmsg(m_Connection));
    }
    // Reset ends the statement's read; the key it points to goes away now.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
}

void SqliteStore::SqliteStoreImpl::DoSetString(const char* section, const char* name, int type, const char* value) {
    if (!name) {
        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("DoSetString"), 0, "SqliteStore: Name must be not null.");
        return;
    }
    if (!value) {
        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("DoSetString"), 0, "SqliteStore: Value must be not null.");
        return;
    }
    sqlite3_stmt* statement = Statement(m_Insert, kInsertValue, ZK_STORE_FUNCTION("DoSetString"),
                                        "SqliteStore: Failed to prepare update with error: ");
    if (!statement) return;
    const std::string key = ComposeSqliteStoreKey(section, name);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, type);
    sqlite3_bind_text(statement, 3, value, -1, SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogError(__FILE__, __LINE__, ZK_STORE_FUNCTION("DoSetString"), 0,
                 "SqliteStore: Failed to insert/update value with error: %s", sqlite3_errmsg(m_Connection));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace ZK_NS
