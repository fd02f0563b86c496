#pragma once
// The engine root's regular expressions (compiled per call, case-sensitive).
// An invalid pattern is logged once per call and gives false, no matches or
// the unchanged text.

#include <string>
#include <vector>

namespace zk {

class IRootRegex {
public:
    virtual ~IRootRegex() = default;
    virtual std::vector<std::string> RegexFindAll(const std::string& pattern, const std::string& text) = 0;
    virtual bool RegexMatch(const std::string& pattern, const std::string& text) = 0;
    virtual std::string RegexReplace(const std::string& pattern, const std::string& text,
                                     const std::string& replacement) = 0;
};

}  // namespace zk
