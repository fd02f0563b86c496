#include "Core/Source/FileSystem/DiskPaths.h"

#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <sys/stat.h>

namespace zk {

std::string ResolveOnDisk(const std::string& path) {
    const std::string resolved = ZK_NS::ResolvePath(ZK_NS::Internal::ToRealPath(path));
    return resolved.empty() ? resolved : ZK_NS::Internal::FindPathIgnoringCase(resolved);
}

bool IsFolderOnDisk(const std::string& path) {
    std::string resolved = ResolveOnDisk(path);
    while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    struct stat info {};
    return !resolved.empty() && stat(resolved.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFileOnDisk(const std::string& path) {
    const std::string resolved = ResolveOnDisk(path);
    struct stat info {};
    return !resolved.empty() && stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsSafeDataPath(const std::string& name) {
    bool safe = !name.empty() && name.front() != '/' && name.front() != '\\' && name.find(':') == std::string::npos;
    // No part may be "..": "a/../../x" climbs out as surely as "../x".
    for (size_t start = 0; safe && start <= name.size();) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) safe = false;
        start = end + 1;
    }
    if (!safe)
        LogError(__FILE__, __LINE__, "zk::CFileSystem::ReadStream", 2,
                 "Refused to open \"%s\": data may only name files inside the game folder", name.c_str());
    return safe;
}

std::string ToLowerAsciiCopy(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string ToUpperAsciiCopy(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Letter by letter: called per name in lookups, so it copies nothing.
bool EqualsNoCaseAscii(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace zk
