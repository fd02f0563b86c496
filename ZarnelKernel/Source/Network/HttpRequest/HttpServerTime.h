#pragma once
// Reads an HTTP "Date" value ('Sun, 06 Nov 1994 08:49:37 GMT') by its fixed
// columns into seconds since 1970 (UTC). The private copy's requests use it
// to tell the server's time.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string_view>

namespace ZK_NS {

// 0 for a value of 25 bytes or fewer, or one whose numbers do not read.
// The weekday and the zone are not read; an unknown month name counts as
// the month after December (January of the next year).
int64_t ParseHttpDate(std::string_view value);

}  // namespace ZK_NS
