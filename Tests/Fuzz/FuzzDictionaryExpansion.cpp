// Dictionaries of any bytes ("key=text" lines): every entry is expanded with
// its references; cycles, deep chains and geometric growth must stay within
// the expansion caps, never exhaust memory or the stack.

#include "Core/Source/Localization/LocaleSystem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    if (!system || !system->GetEditor()) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    zk::LocaleTextMap map;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        map[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    system->GetEditor()->ReplaceDictionary(map);
    zk::LocaleTextMap expanded;
    system->GetEditor()->GetExpandedTexts(expanded);
    size_t total = 0;
    for (const auto& [key, value] : expanded) {
        if (value.size() > zk::CLocaleSystem::kMaxExpandedLength && value.size() > map[key].size()) __builtin_trap();
        total += value.size();
    }
    if (total > size + zk::CLocaleSystem::kMaxExpansionPerPass) __builtin_trap();
    (void)system->ExpandText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
