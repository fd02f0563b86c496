#include "ZarnelKernel/Source/Network/HttpRequest/HttpServerTime.h"

#include "ZarnelKernel/Source/Network/HttpRequest/CivilTime.h"

#include <string>

namespace ZK_NS {
namespace {

constexpr size_t kMinimumLength = 26;
constexpr char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Exactly count decimal digits at the position.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

}  // namespace

int64_t ParseHttpDate(std::string_view value) {
    if (value.size() < kMinimumLength) return 0;
    // Columns of 'Sun, 06 Nov 1994 08:49:37 GMT' from the sixth byte on.
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(value, 5, 2, day) || !ReadDigits(value, 12, 4, year) || !ReadDigits(value, 17, 2, hour) ||
        !ReadDigits(value, 20, 2, minute) || !ReadDigits(value, 23, 2, second))
        return 0;
    int month = 12;
    const std::string_view name = value.substr(8, 3);
    for (int i = 0; i < 12; ++i)
        if (name == kMonths[i]) {
            month = i;
            break;
        }
    return CivilToUnixTime(year, month + 1, day, hour, minute, second);
}

}  // namespace ZK_NS
