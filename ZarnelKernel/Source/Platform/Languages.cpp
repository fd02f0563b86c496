// The user's preferred language, from the locale settings of the session
// (and, in the private copy, from Steam when it runs).
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#if ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/File/Steam/Steam.h"
#endif

#include <cstdlib>
#include <string_view>

namespace ZK_NS {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The first non-empty entry of LANGUAGE (a ":"-separated priority list),
// else the first set one of LC_ALL, LC_MESSAGES and LANG, in the order the C
// library itself gives them precedence for messages.
std::string_view SessionLocale() {
    std::string_view priorities = Environment("LANGUAGE");
    while (!priorities.empty()) {
        const size_t end = priorities.find(':');
        std::string_view entry = priorities.substr(0, end);
        if (!entry.empty()) return entry;
        if (end == std::string_view::npos) break;
        priorities.remove_prefix(end + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view value = Environment(name);
        if (!value.empty()) return value;
    }
    return {};
}

// "en_US.UTF-8" and "sr_RS@latin" become "en-US" and "sr-RS"; the neutral
// locales "C" and "POSIX" (with any codeset) name no language and give "en".
std::string LocaleToLanguageTag(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

}  // namespace

void GetPreferredLanguages(std::vector<std::string>& list) {
#if ZK_PRIVATE_COPY
    if (std::shared_ptr<Internal::SteamImpl> steam = Internal::Steam::GetInstance()) {
        std::vector<std::string> codes;
        steam->GetUserPreferedLanguagesImpl(codes);
        if (!codes.empty()) {
            list = std::move(codes);
            return;
        }
    }
#endif
    std::string code = LocaleToLanguageTag(SessionLocale());
    NormalizeLanguageCode(code);
    list.assign(1, code);
}

}  // namespace ZK_NS
