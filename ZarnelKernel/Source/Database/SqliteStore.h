#pragma once
// Small persistent settings in an SQLite database: one table of typed
// key-value rows. Keys are composed from an optional section and a name;
// a value is found only when it was written with the type it is read as.
//
// Stores are shared: every request for the same database path returns the
// same live handle, and the connection closes when the last holder lets go.
// Each kernel copy keeps its own stores.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZK_NS {

class SqliteStore {
public:
    class SqliteStoreImpl;

    // The file ".zarnel_db" in this kernel copy's data folder; empty when
    // the path cannot be composed or the database cannot be opened.
    static std::shared_ptr<SqliteStore> GetDefaultStore();
    // The live store of the path (UTF-8), or a newly opened one; empty on
    // failure.
    static std::shared_ptr<SqliteStore> GetStore(const char* path);

    // A null section selects the default section; the name must not be
    // null. Getters return the default when no value of their type is
    // stored or the stored text does not parse.
    bool GetBool(const char* section, const char* name, bool defaultValue);
    int32_t GetInt(const char* section, const char* name, int32_t defaultValue);
#if !ZK_PRIVATE_COPY
    float GetFloat(const char* section, const char* name, float defaultValue);
#endif
    // A stored text is returned even when empty; a null default gives "".
    std::string GetString(const char* section, const char* name, const char* defaultValue);

    // Each write replaces whatever was stored under the key, of any type. A
    // failed write is logged.
    void SetBool(const char* section, const char* name, bool value);
    void SetInt(const char* section, const char* name, int32_t value);
#if !ZK_PRIVATE_COPY
    // Kept with six significant digits.
    void SetFloat(const char* section, const char* name, float value);
#endif
    // A null value stores the empty text.
    void SetString(const char* section, const char* name, const char* value);

    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

private:
    explicit SqliteStore(std::shared_ptr<SqliteStoreImpl> impl);

    std::shared_ptr<SqliteStoreImpl> m_Impl;
};

}  // namespace ZK_NS
