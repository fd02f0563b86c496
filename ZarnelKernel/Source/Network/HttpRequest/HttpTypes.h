#pragma once
// Types shared by HTTP requests and the download host: transfer status,
// header maps and the callback shapes.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace ZK_NS {

namespace Util {
// ASCII case-insensitive lexicographic order: header look-ups ignore case,
// and inserting a name in another case replaces the earlier value.
struct string_case_insensitive_less {
    bool operator()(const std::string& a, const std::string& b) const;
};
}  // namespace Util

struct HttpRequestStatus {
    enum Type : int32_t {
        None = 0,  // created, not started
        Running = 1,
        Completed = 2,  // finished without a transport error, whatever the HTTP status
        Cancelled = 3,
        Failed = 4,
    };
};

using HeaderMap = std::map<std::string, std::string, Util::string_case_insensitive_less>;

// True for HTTP status codes 200 to 299.
inline bool IsHttpSuccess(int statusCode) { return statusCode >= 200 && statusCode <= 299; }

}  // namespace ZK_NS
