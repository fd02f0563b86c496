#include "Core/Source/Localization/TextLookup.h"

#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"

#include <cstring>

namespace zk {

bool LookupTextN(const char* key, size_t length, std::string& out) {
    const std::string text = key ? std::string(key, length) : std::string();
    static const char kJsonPrefix[] = "json:";
    if (text.compare(0, 5, kJsonPrefix) == 0) {
        std::shared_ptr<IJSONManager> json = GetJSONManager();
        if (json && json->GetValue(text.substr(5), out)) return true;
        out = text;
        return false;
    }
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    if (!locale) {
        out = text;
        return false;
    }
    return locale->Translate(text, out);
}

bool LookupText(const char* key, std::string& out) { return LookupTextN(key, key ? std::strlen(key) : 0, out); }

bool LookupTextForKey(const std::string& key, std::string& out) { return LookupTextN(key.data(), key.size(), out); }

}  // namespace zk
