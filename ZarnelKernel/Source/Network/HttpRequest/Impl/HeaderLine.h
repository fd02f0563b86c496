#pragma once
// Reads one response header line as libcurl hands it over (line end
// included) into the status code, the reason word and the header map.

#include "ZarnelKernel/Source/Network/HttpRequest/HttpTypes.h"

#include <string>
#include <string_view>

namespace ZK_NS {
namespace HttpRequestImpl {

// A status line ("HTTP/1.1 404 Not Found") starts a new map, sets the status
// code and the reason (its first word only) and enters the line itself in the
// map with an empty value; any other line enters "Name: value" (blanks after the colon
// skipped) or a bare name with an empty value. The line end may be CR LF or a
// bare LF. A later entry of the same name replaces the earlier one.
void ApplyHeaderLine(std::string_view line, int& statusCode, std::string& reason, HeaderMap& headers);

}  // namespace HttpRequestImpl
}  // namespace ZK_NS
