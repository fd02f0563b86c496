#pragma once
// Finding files named by data authored on Windows, where names match in any
// letter case and folders are separated by "\\".

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>

namespace ZK_NS {
namespace Internal {

// The path as the file system wants it: every "\\" becomes "/".
std::string ToRealPath(const std::string& path);

// The path of an existing entry, or of one that may be created: the path
// itself when it exists; else each missing component looked up in its
// folder's listing without regard to letter case (the first match in byte
// order wins). The last component may be missing, so a file can be created
// in a folder found that way. Returns the path unchanged when some folder
// cannot be found. Folder listings are cached and re-read when a folder's
// modification time changes.
std::string FindPathIgnoringCase(const std::string& path);

}  // namespace Internal
}  // namespace ZK_NS
