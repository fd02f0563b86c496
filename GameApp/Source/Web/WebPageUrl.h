#pragma once
// The URL rules of the web page: a navigation target without a scheme is a
// local path and becomes a percent-encoded "file://" URL before it is parsed.

#include "ZarnelKernel/Source/Network/Uri.h"

#include <string>

// Text containing "://" as it is; otherwise backslashes become slashes and
// the path is percent-encoded behind "file://" (every byte but letters,
// digits, "-._~" and the reserved characters of URIs).
std::string PrepareWebPageUrl(const std::string& url);

// Prepares and parses the text; false (logged) when it does not parse.
bool ParseWebPageUrl(const std::string& url, zk::Uri& uri);
