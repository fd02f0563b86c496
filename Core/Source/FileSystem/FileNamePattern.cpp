#include "Core/Source/FileSystem/FileNamePattern.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

// g++'s flow analysis trips this warning inside the library's regex
// compiler (its own headers); clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

namespace zk {

struct CFileNamePattern::Impl {
    std::regex expression;
};

CFileNamePattern::CFileNamePattern() = default;
CFileNamePattern::~CFileNamePattern() = default;

bool CFileNamePattern::Compile(const std::string& pattern) {
    auto impl = std::make_unique<Impl>();
    // The library reports a malformed pattern only by throwing.
    try {
        impl->expression.assign(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& error) {
        LogError(__FILE__, __LINE__, "zk::CFileSystem::FindFiles", 1, "Bad file pattern \"%s\": %s", pattern.c_str(),
                 error.what());
        return false;
    }
    m_Impl = std::move(impl);
    return true;
}

bool CFileNamePattern::Matches(const char* name) const { return m_Impl && std::regex_search(name, m_Impl->expression); }

}  // namespace zk
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
