#pragma once
// Separator helpers shared by the platform unit's path code.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace ZK_NS {
namespace Internal {

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Data written on Windows names folders with "\\"; the file system wants "/".
inline std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// Folder results end with "/". An empty path stays empty: a lone "/" would
// name the root folder.
inline std::string AsFolder(std::string_view path) {
    std::string result = WithForwardSlashes(path);
    if (!result.empty() && result.back() != '/') result += '/';
    return result;
}

}  // namespace Internal
}  // namespace ZK_NS
