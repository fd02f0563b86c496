#pragma once
// A regular expression over file names (ECMAScript syntax); a name matches
// when the expression occurs anywhere in it.

#include <memory>
#include <string>

namespace zk {

class CFileNamePattern {
public:
    CFileNamePattern();
    ~CFileNamePattern();
    // False, with a logged error, for a malformed pattern.
    bool Compile(const std::string& pattern);
    bool Matches(const char* name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace zk
