#include "ZarnelKernel/Source/Database/SqliteStore.h"

#include "ZarnelKernel/Source/Database/SqliteStoreImpl.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace ZK_NS {
namespace {

constexpr const char* kDefaultStoreName = ".zarnel_db";

// The stored text of the key and type, or nothing when there is none.
bool ReadText(SqliteStore::SqliteStoreImpl& impl, const char* section, const char* name, int type, std::string& text) {
    ScopedLock lock(impl.GetMutex());
    return impl.DoGetString(section, name, type, text);
}

void WriteText(SqliteStore::SqliteStoreImpl& impl, const char* section, const char* name, int type,
               const std::string& text) {
    ScopedLock lock(impl.GetMutex());
    impl.DoSetString(section, name, type, text.c_str());
}

// The parsed stored value, or the default when there is none, it is empty
// or it does not parse.
template <typename Value, typename Parse>
Value ReadParsed(SqliteStore::SqliteStoreImpl& impl, const char* section, const char* name, int type,
                 Value defaultValue, Parse parse) {
    std::string text;
    Value value = defaultValue;
    if (ReadText(impl, section, name, type, text) && !text.empty() && parse(text, value)) return value;
    return defaultValue;
}

}  // namespace

SqliteStore::SqliteStore(std::shared_ptr<SqliteStoreImpl> impl) : m_Impl(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

std::shared_ptr<SqliteStore> SqliteStore::GetDefaultStore() {
    const std::string folder = GetDataFolder();
    Internal::CreateDirFullPath(folder);
    // Without a data folder the name alone would land in the working folder.
    std::string path;
    if (folder.empty() || !CombinePath(path, folder, kDefaultStoreName)) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::SqliteStore::GetDefaultStore", 0,
                 "SqliteStore: Failed to compose path for database store.");
        return {};
    }
    return GetStore(path.c_str());
}

std::shared_ptr<SqliteStore> SqliteStore::GetStore(const char* path) {
    if (!path) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::SqliteStore::GetStore", 0, "SqliteStore: Path must be not null.");
        return {};
    }
    Internal::SqliteStoreRegistry& registry = Internal::GetSqliteStoreRegistry();
    ScopedLock lock(registry.mutex);
    auto entry = registry.stores.find(path);
    if (entry != registry.stores.end()) {
        if (std::shared_ptr<SqliteStore> live = entry->second.lock()) return live;
    }
    // A failed store is destroyed here, still under the registry's lock.
    auto impl = std::make_shared<SqliteStoreImpl>();
    if (!impl->Initialize(path)) return {};
    std::shared_ptr<SqliteStore> store(new SqliteStore(std::move(impl)));
    registry.stores[path] = store;
    return store;
}

bool SqliteStore::GetBool(const char* section, const char* name, bool defaultValue) {
    return ReadParsed(*m_Impl, section, name, SqliteStoreTypeBool, defaultValue,
                      [](const std::string& text, bool& value) { return ParseBool(text, value); });
}

int32_t SqliteStore::GetInt(const char* section, const char* name, int32_t defaultValue) {
    return ReadParsed(*m_Impl, section, name, SqliteStoreTypeInt, defaultValue,
                      [](const std::string& text, int32_t& value) { return ParseInt(text, value); });
}

#if !ZK_PRIVATE_COPY
float SqliteStore::GetFloat(const char* section, const char* name, float defaultValue) {
    return ReadParsed(*m_Impl, section, name, SqliteStoreTypeFloat, defaultValue,
                      [](const std::string& text, float& value) { return ParseFloat(text, value); });
}
#endif

std::string SqliteStore::GetString(const char* section, const char* name, const char* defaultValue) {
    std::string text;
    if (ReadText(*m_Impl, section, name, SqliteStoreTypeString, text)) return text;
    return defaultValue ? defaultValue : "";
}

void SqliteStore::SetBool(const char* section, const char* name, bool value) {
    WriteText(*m_Impl, section, name, SqliteStoreTypeBool, ToString(value));
}

void SqliteStore::SetInt(const char* section, const char* name, int32_t value) {
    WriteText(*m_Impl, section, name, SqliteStoreTypeInt, ToString(value));
}

#if !ZK_PRIVATE_COPY
void SqliteStore::SetFloat(const char* section, const char* name, float value) {
    WriteText(*m_Impl, section, name, SqliteStoreTypeFloat, ToString(value));
}
#endif

void SqliteStore::SetString(const char* section, const char* name, const char* value) {
    WriteText(*m_Impl, section, name, SqliteStoreTypeString, value ? value : "");
}

}  // namespace ZK_NS
