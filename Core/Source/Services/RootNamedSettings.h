#pragma once
// The engine root's small settings: named flags (duplicates kept) and named
// values, which nothing in the engine reads, and the localisation test.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// The localisation test: every language's texts shown side by side.
struct SLocalizationTestSettings {
    bool enabled = false;                // option "LOCALIZE_TEST"
    bool useAtlas = false;               // option "UseAtlas", read by the font set-up
    std::vector<std::string> languages;  // option "LOCALIZE_TEST_LANG"
};

class IRootNamedSettings {
public:
    virtual ~IRootNamedSettings() = default;
    virtual void AddNamedFlag(const char* text) = 0;
    virtual bool HasNamedFlag(const std::string& text) = 0;
    virtual void SetNamedValue(const std::string& name, int32_t value) = 0;
    virtual SLocalizationTestSettings* GetLocalizationTestSettings() = 0;
};

}  // namespace zk
