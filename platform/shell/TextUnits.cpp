#include "platform/shell/TextUnits.h"

#include <cstdint>

namespace plat::shell {

std::u16string Utf8ToUtf16Units(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        size_t length = 0;
        uint32_t point = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, minimum = 0x10000;
        }
        size_t used = 1;
        bool valid = length > 0;
        for (; valid && used < length; ++used) {
            if (i + used >= utf8.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<uint8_t>(utf8[i + used]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            point = (point << 6) | (next & 0x3F);
        }
        if (valid && (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))) valid = false;
        if (!valid) {
            units.push_back(u'\xFFFD');
            i += used;  // skip the lead and the continuation bytes read so far
            continue;
        }
        if (point >= 0x10000) {
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return units;
}

}  // namespace plat::shell
