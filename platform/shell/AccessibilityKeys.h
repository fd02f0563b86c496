#pragma once
// The sticky-keys, toggle-keys and filter-keys settings a game reads at start
// and writes back to keep their hot keys from interrupting full-screen play.
// This platform has no such system-wide settings: reads answer "feature off"
// with the hot-key flags as last written, and writes change nothing beyond
// that record. Main thread only.

#include <cstdint>

namespace plat::shell::AccessibilityKeys {

enum Flag : uint32_t {
    FlagOn = 0x01,
    FlagAvailable = 0x02,
    FlagHotKeyActive = 0x04,
    FlagConfirmHotKey = 0x08,
};

struct StickyKeys {
    uint32_t flags = 0;
};
struct ToggleKeys {
    uint32_t flags = 0;
};
struct FilterKeys {
    uint32_t flags = 0;
    uint32_t waitMs = 0;
    uint32_t delayMs = 0;
    uint32_t repeatMs = 0;
    uint32_t bounceMs = 0;
};

StickyKeys GetStickyKeys();
ToggleKeys GetToggleKeys();
FilterKeys GetFilterKeys();
void SetStickyKeys(const StickyKeys& settings);
void SetToggleKeys(const ToggleKeys& settings);
void SetFilterKeys(const FilterKeys& settings);

}  // namespace plat::shell::AccessibilityKeys
