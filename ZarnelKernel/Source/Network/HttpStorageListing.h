#pragma once
// The plain-text listing an HTTP storage server answers for a directory URI,
// and the storage's path rules.
//
// One entry per line (lines end at CR or LF; empty lines are skipped): four
// fields separated by single spaces, the size in bytes, the date as
// 'YYYY-MM-DD', the time as 'HH:MM:SS' (both UTC), then the path up to the
// end of the line. A path that ends with "/" names a directory.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

struct HttpListingEntry {
    uint32_t size = 0;
    int64_t time = 0;  // seconds since 1970, UTC
    std::string_view path;
};

// False for a line that lacks a field, whose date or time has another
// length, or whose numbers do not read as 32-bit integers.
bool ParseListingLine(std::string_view line, HttpListingEntry& entry);

// Calls visit for every non-empty line of the text.
void ForEachListingLine(std::string_view text, const std::function<void(std::string_view line)>& visit);

// Cuts the path at "/" and "\\", drops empty segments, lets each ".." remove
// itself and the segment before it (a leading ".." is dropped) and joins the
// rest with "/", without a leading or trailing "/".
std::string NormaliseStoragePath(std::string_view path);

#endif

}  // namespace ZK_NS
