#include "ZarnelKernel/Source/Network/HttpRequest/CivilTime.h"

namespace ZK_NS {
namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int64_t CivilToUnixTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second) {
    // Bring the month into 1..12, carrying whole years.
    int64_t monthIndex = month - 1;
    year += monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    monthIndex -= (monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12) * 12;
    const int64_t days = DaysFromCivil(year, monthIndex + 1, 1) + (day - 1);
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

}  // namespace ZK_NS
