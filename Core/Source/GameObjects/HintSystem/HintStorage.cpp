// CHintStorage: the hint count in the default key-value store.

#include "Core/Source/GameObjects/HintSystem/HintStorage.h"

#include "Core/Source/GameObjects/HintSystem/HintNames.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "ZarnelKernel/Source/Database/SqliteStore.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zk {

namespace {

int32_t HintStorageReadCount(SqliteStore& store) {
    return store.GetInt(hint_names::kHintStorage.c_str(), hint_names::kHintAmmount.c_str(), 0);
}

void HintStorageWriteCount(SqliteStore& store, int32_t count) {
    store.SetInt(hint_names::kHintStorage.c_str(), hint_names::kHintAmmount.c_str(), count);
}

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
    return store ? HintStorageReadCount(*store) : 0;
}

void CHintStorage::UseHint() {
    if (std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore())
        HintStorageWriteCount(*store, std::max(0, SaturatedSum(HintStorageReadCount(*store), -1)));
    RefreshLoadedHintButton();
}

void CHintStorage::AddHints(int32_t count) {
    if (std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore())
        HintStorageWriteCount(*store, SaturatedSum(HintStorageReadCount(*store), count));
    RefreshLoadedHintButton();
}

void CHintStorage::AddInitialHints(int32_t count) {
    std::shared_ptr<SqliteStore> store = SqliteStore::GetDefaultStore();
    const char* section = hint_names::kHintStorage.c_str();
    if (!store || store->GetBool(section, hint_names::kInitialHintsAdded.c_str(), false)) return;
    HintStorageWriteCount(*store, SaturatedSum(HintStorageReadCount(*store), count));
    store->SetBool(section, hint_names::kInitialHintsAdded.c_str(), true);
}

}  // namespace zk
