#include "Tests/ZarnelKernel/Database/PrivateStoreSide.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <memory>
#include <vector>

static_assert(zkprv::kPrivateCopy, "this side must be built against the private copy");

// The private copy keeps no floats.
template <typename Store>
constexpr bool kHasFloats = requires(Store& store) {
    store.GetFloat(nullptr, "", 0.0f);
    store.SetFloat(nullptr, "", 0.0f);
};
static_assert(!kHasFloats<zkprv::SqliteStore>, "the private copy's store has no float getter or setter");

namespace private_store {
namespace {

// A host of its own: a class shared with the engine side's tests would be
// two classes of one name in one program.
struct PromoHost : zkprv::IHost {
    std::string GetApplicationId() override { return "promo-client"; }
    std::string GetProductName() override { return "ZarnelTest"; }
    std::string GetCompanyName() override { return "OrreryWorks"; }
};
PromoHost g_host;
std::vector<std::shared_ptr<zkprv::SqliteStore>> g_held;

}  // namespace

void SetHost(bool registered) { zkprv::SetHost(registered ? &g_host : nullptr); }

bool OpenAndHold(const std::string& extraPath) {
    auto defaultStore = zkprv::SqliteStore::GetDefaultStore();
    auto extra = zkprv::SqliteStore::GetStore(extraPath.c_str());
    if (!defaultStore || !extra) return false;
    g_held = {defaultStore, extra};
    return true;
}

std::string DefaultStorePath() { return zkprv::GetDataFolder() + ".zarnel_db"; }

void WriteInt(const char* section, const char* name, int value) {
    if (!g_held.empty()) g_held[0]->SetInt(section, name, value);
}

int ReadInt(const char* section, const char* name, int defaultValue) {
    return g_held.empty() ? defaultValue : g_held[0]->GetInt(section, name, defaultValue);
}

void ReleaseAll() { g_held.clear(); }

int StoreCount() { return zkprv::Internal::GetSqliteStoreCount(); }

bool RoundTrip(const std::string& path, int value) {
    auto store = zkprv::SqliteStore::GetStore(path.c_str());
    if (!store) return false;
    store->SetInt("Twin", "value", value);
    return store->GetInt("Twin", "value", value + 1) == value;
}

}  // namespace private_store
