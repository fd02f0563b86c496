// The private copy's persistent application and device identifiers.
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace ZK_NS {
namespace {

constexpr const char* kStoreSection = "Kernel";

// The stored identifier under the key, made and stored on first use. Empty
// when the store cannot be opened or no identifier can be made.
std::string StoredIdentifier(const char* key) {
    std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore();
    if (!store) return {};
    std::string identifier = store->GetString(kStoreSection, key, "");
    if (!identifier.empty()) return identifier;
    uint8_t guid[16];
    if (!CreateGuid(guid)) return {};
    identifier = BytesToHex(guid, sizeof(guid));
    store->SetString(kStoreSection, key, identifier.c_str());
    return identifier;
}

}  // namespace

std::string GetUniqueApplicationId() {
    if (IHost* host = GetHost()) {
        std::string identifier = host->GetUniqueApplicationId();
        if (!identifier.empty()) return identifier;
    }
    return StoredIdentifier("GetUniqueApplicationId");
}

std::string GetUniqueDeviceId() {
    if (IHost* host = GetHost()) {
        std::string identifier = host->GetUniqueDeviceId();
        if (!identifier.empty()) return identifier;
    }
    return StoredIdentifier("GetUniqueDeviceId");
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
