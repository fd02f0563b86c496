#pragma once
// Calendar date and time of day (UTC) to seconds since 1970, without the C
// library's time zone state.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {

// month is 1 to 12; a larger month carries into the following years, as
// the C library's conversion does. Day, hour, minute and second are added
// as counted (day 1 is the first of the month).
int64_t CivilToUnixTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);

}  // namespace ZK_NS
