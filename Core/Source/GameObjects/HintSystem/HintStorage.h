#pragma once
// CHintStorage: the player's stock of hints in hint-limit mode. The count
// lives in the engine's default key-value store (section "HintStorage"), so
// it survives saved games and profiles; every call reads the store afresh.
// Without a store the count reads 0 and writes are skipped.

#include <cstdint>

namespace zk {

class CHintStorage {
public:
    CHintStorage() = default;

    int32_t GetHintCount() const;
    bool HasHints() const { return GetHintCount() > 0; }
    // One hint off, never below 0; the hint button refreshes.
    void UseHint();
    // n hints more; the hint button refreshes.
    void AddHints(int32_t count);
    // n hints more the first time only (once per store); no refresh.
    void AddInitialHints(int32_t count);
};

}  // namespace zk
