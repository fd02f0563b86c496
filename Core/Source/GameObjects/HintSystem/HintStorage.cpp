// CHintStorage: the hint count in the default key-value store.

#include "Core/Source/GameObjects/HintSystem/HintStorage.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "ZarnelKernel/Source/Database/SqliteStore.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zk {

namespace {

constexpr const char* kSection = "HintStorage";
// Spelled so in every store written so far.
constexpr const char* kAmountKey = "HintAmmount";
constexpr const char* kInitialAddedKey = "InitialHintsAdded";

void RefreshLoadedHintButton() {
    if (std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance()) system->RefreshHintButton();
}

// Adds without wrapping: a stock near the int limit stays at the limit.
int32_t SaturatedSum(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t CHintStorage::GetHintCount() const {
    std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore();
    return store ? store->GetInt(kSection, kAmountKey, 0) : 0;
}

void CHintStorage::UseHint() {
    if (std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore())
        store->SetInt(kSection, kAmountKey, std::max(0, store->GetInt(kSection, kAmountKey, 0) - 1));
    RefreshLoadedHintButton();
}

void CHintStorage::AddHints(int32_t count) {
    if (std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore())
        store->SetInt(kSection, kAmountKey, SaturatedSum(store->GetInt(kSection, kAmountKey, 0), count));
    RefreshLoadedHintButton();
}

void CHintStorage::AddInitialHints(int32_t count) {
    std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore();
    if (!store || store->GetBool(kSection, kInitialAddedKey, false)) return;
    store->SetInt(kSection, kAmountKey, SaturatedSum(store->GetInt(kSection, kAmountKey, 0), count));
    store->SetBool(kSection, kInitialAddedKey, true);
}

}  // namespace zk
