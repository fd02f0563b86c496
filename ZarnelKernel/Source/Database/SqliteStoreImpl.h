#pragma once
// The connection behind a store handle: opens the database and runs the one
// read and the one write statement, each under the store's own lock.

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ZK_NS {

// Type codes of the table's "type" column.
enum SqliteStoreType : int {
    SqliteStoreTypeBool = 0,
    SqliteStoreTypeInt = 1,
    SqliteStoreTypeFloat = 2,
    SqliteStoreTypeString = 3,
};

class SqliteStore::SqliteStoreImpl {
public:
    SqliteStoreImpl();
    // Closes the connection; runs under the registry's lock.
    ~SqliteStoreImpl();
    SqliteStoreImpl(const SqliteStoreImpl&) = delete;
    SqliteStoreImpl& operator=(const SqliteStoreImpl&) = delete;

    // Opens or creates the database and its table. A file that is not a
    // database or is damaged is moved aside to a backup and the database is
    // created afresh, once; any other failure leaves the file alone.
    bool Initialize(const char* path);
    // True when a row of the key and type exists; its text goes to out.
    bool DoGetString(const char* section, const char* name, int type, std::string& out);
    // Inserts or replaces the row of the key.
    void DoSetString(const char* section, const char* name, int type, const char* value);

    // Serialises the statements of this connection.
    Mutex& GetMutex() { return m_Mutex; }
    const std::string& GetPath() const { return m_Path; }

private:
    // The statement for sql, prepared once per connection (reads and writes
    // come by the thousand); null with a log line when it cannot be prepared.
    // The prepared statement of the slot, prepared on first use; empty, with
    // failure and the database's error text logged, when it cannot be.
    sqlite3_stmt* Statement(sqlite3_stmt*& slot, const char* sql, const char* function, const char* failure);

    std::string m_Path;
    sqlite3* m_Connection = nullptr;
    sqlite3_stmt* m_Select = nullptr;
    sqlite3_stmt* m_Insert = nullptr;
    Mutex m_Mutex;
    // Counted among this copy's initialised stores.
    bool m_Counted = false;
};

// "custom." + section + "." + name, or "default." + name without a section.
std::string ComposeSqliteStoreKey(const char* section, const char* name);

}  // namespace ZK_NS
