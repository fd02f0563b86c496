#pragma once
// The engine's small regular-expression service (PCRE2): every call compiles
// its pattern afresh, case-sensitive, single-line, unanchored unless the
// pattern says so. An invalid pattern writes one log line and gives false,
// no matches or the unchanged text.

#include <string>
#include <vector>

namespace zk {

bool RegexMatch(const std::string& pattern, const std::string& text);
// The whole text of every match, in order. After an empty match the search
// goes on one byte further, so it always ends; empty matches are listed.
std::vector<std::string> RegexFindAll(const std::string& pattern, const std::string& text);
// Replaces every non-overlapping match. The replacement may refer to the
// match with "$$" (a dollar), "$&" (the match), "$`" (the text before it),
// "$'" (the text after it), "$+" (the last group that took part), "$_"
// (the whole text), "$0".."$9" and "${name}" or "${number}".
std::string RegexReplace(const std::string& pattern, const std::string& text, const std::string& replacement);

}  // namespace zk
