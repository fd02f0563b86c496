// Case mapping of UTF-8 text, character by character.

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <locale.h>
#include <wctype.h>

namespace ZK_NS {

namespace {

// One locale object for the whole process, so the mapping never depends on
// the user's locale settings. It lives until the process ends.
locale_t CaseLocale() {
    static const locale_t locale = [] {
        locale_t created = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        // Without a UTF-8 locale installed only ASCII letters map.
        if (created == static_cast<locale_t>(0)) created = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
        return created;
    }();
    return locale;
}

template <typename MapFn>
std::string MapCase(std::string_view text, MapFn map, char asciiFrom, char asciiTo) {
    const locale_t locale = CaseLocale();
    std::string out;
    out.reserve(text.size());
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor < end) {
        // ASCII maps the same in every locale; skip the table look-up.
        if (static_cast<unsigned char>(*cursor) < 0x80) {
            char c = *cursor++;
            if (c >= asciiFrom && c <= asciiFrom + 25) c = static_cast<char>(c - asciiFrom + asciiTo);
            out.push_back(c);
            continue;
        }
        uint32_t cp = DecodeUtf8Char(cursor, end);
        // Whole code points: characters beyond U+FFFF map (or stay) as
        // themselves rather than being cut to 16 bits.
        if (cp <= 0x10FFFF && locale != static_cast<locale_t>(0)) {
            cp = static_cast<uint32_t>(map(static_cast<wint_t>(cp), locale));
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l, 'a', 'A'); }

std::string ToLower(std::string_view text) { return MapCase(text, towlower_l, 'A', 'a'); }

}  // namespace ZK_NS
