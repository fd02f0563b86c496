#include "platform/shell/AccessibilityKeys.h"

namespace plat::shell::AccessibilityKeys {
namespace {

// The feature itself is never on here; what was written otherwise stays.
constexpr uint32_t kDefaultFlags = FlagAvailable | FlagHotKeyActive | FlagConfirmHotKey;

template <typename Settings>
Settings& Stored() {
    static Settings settings = [] {
        Settings initial;
        initial.flags = kDefaultFlags;
        return initial;
    }();
    return settings;
}

template <typename Settings>
void Store(const Settings& settings) {
    Stored<Settings>() = settings;
    Stored<Settings>().flags &= ~static_cast<uint32_t>(FlagOn);
}

}  // namespace

StickyKeys GetStickyKeys() { return Stored<StickyKeys>(); }
ToggleKeys GetToggleKeys() { return Stored<ToggleKeys>(); }
FilterKeys GetFilterKeys() { return Stored<FilterKeys>(); }
void SetStickyKeys(const StickyKeys& settings) { Store(settings); }
void SetToggleKeys(const ToggleKeys& settings) { Store(settings); }
void SetFilterKeys(const FilterKeys& settings) { Store(settings); }

}  // namespace plat::shell::AccessibilityKeys
