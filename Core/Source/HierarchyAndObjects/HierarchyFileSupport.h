#pragma once
// Small helpers shared by the hierarchy's load and save units.

#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <string>

namespace zk {
namespace HierarchyFile {

// The text after the last "/" or "\", cut before its last ".".
inline std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace HierarchyFile
}  // namespace zk
