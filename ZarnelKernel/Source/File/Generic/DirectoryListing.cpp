#include "ZarnelKernel/Source/File/Generic/DirectoryListing.h"

#if !ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace ZK_NS {
namespace {

constexpr size_t kReservedEntries = 64;

std::string Child(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Lists one folder of the real file system; false when it cannot be opened.
bool ListFolder(const std::string& folder, bool recursive, std::vector<DirectoryEntry>& out) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        // Hidden entries, "." and "..".
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    std::sort(names.begin(), names.end());

    // Entries are looked at relative to the open folder, and only a link is
    // looked at twice (itself, then what it points to).
    const int folderHandle = dirfd(dir);
    out.reserve(std::max(out.size() + names.size(), kReservedEntries));
    for (const std::string& name : names) {
        const std::string full = Child(folder, name);
        struct stat link;
        struct stat target;
        if (fstatat(folderHandle, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) continue;  // vanished
        if (!S_ISLNK(link.st_mode))
            target = link;
        else if (fstatat(folderHandle, name.c_str(), &target, 0) != 0)
            continue;  // a dangling link
        if (S_ISDIR(target.st_mode)) {
            out.push_back({name, DirectoryEntryFolder, 0});
            if (!recursive || S_ISLNK(link.st_mode)) continue;
            std::vector<DirectoryEntry> inner;
            ListFolder(full, true, inner);
            for (DirectoryEntry& entry : inner) {
                std::string joined;
                CombinePath(joined, name, entry.name);
                out.push_back({std::move(joined), entry.kind, entry.size});
            }
        } else if (S_ISREG(target.st_mode)) {
            out.push_back({name, DirectoryEntryFile, static_cast<uint32_t>(target.st_size)});
        }
    }
    closedir(dir);
    return true;
}

}  // namespace

DirectoryListing::DirectoryListing(const std::string& listedPath, bool listRecursively)
    : path(listedPath), recursive(listRecursively) {
    const std::string resolved = Internal::FindPathIgnoringCase(ResolvePath(listedPath));
    if (resolved.empty() || !IsFolder(resolved)) return;
    auto list = std::make_shared<std::vector<DirectoryEntry>>();
    list->reserve(kReservedEntries);
    if (ListFolder(resolved, recursive, *list)) entries = std::move(list);
}

}  // namespace ZK_NS

#endif  // !ZK_PRIVATE_COPY
