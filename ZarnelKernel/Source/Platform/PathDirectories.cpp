// Creating, testing and emptying folders, on disk or in the registered
// storage for "http:" paths.
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "ZarnelKernel/Source/Platform/PathSeparators.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ZK_NS {
namespace {

int StatKindOf(const char* storagePath) {
    VirtualFileSystem::IStorage* storage = GetHttpStorage();
    VirtualFileSystem::StatInfo info;
    if (!storage || !storage->Stat(storagePath, info)) return VirtualFileSystem::StatKindNone;
    return info.kind;
}

int CreateStorageDir(const char* storagePath) {
    VirtualFileSystem::IStorage* storage = GetHttpStorage();
    if (!storage) return Internal::CreateDirAccessDenied;
    if (storage->CreateDirectory(storagePath)) return Internal::CreateDirDone;
    // A separator before the last name means a parent may be missing.
    std::string_view path(storagePath);
    if (!path.empty() && Internal::IsPathSeparator(path.back())) path.remove_suffix(1);
    return path.find_first_of("/\\") != std::string_view::npos ? Internal::CreateDirParentMissing
                                                               : Internal::CreateDirFailed;
}

struct DirectoryEntry {
    std::string name;
    bool isDirectory;
};

// Lists the folder open at dirFd; symbolic links count as files, so they are
// removed rather than followed. Takes ownership of dirFd.
bool ListEntries(int dirFd, std::vector<DirectoryEntry>& entries) {
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return false;
    }
    while (dirent* entry = readdir(dir)) {
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isDirectory = fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({entry->d_name, isDirectory});
    }
    closedir(dir);
    return true;
}

// Empties the folder open at dirFd (owned by the caller). Every step works
// relative to an open folder, so a folder swapped for a link between the
// listing and the removal is never entered.
bool EmptyFolder(int dirFd) {
    int listFd = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0) return false;
    std::vector<DirectoryEntry> entries;
    if (!ListEntries(listFd, entries)) return false;
    for (const DirectoryEntry& entry : entries) {
        const char* name = entry.name.c_str();
        if (!entry.isDirectory) {
            unlinkat(dirFd, name, 0);
            continue;
        }
        if (entry.name[0] == '.') continue;  // ".", ".." and hidden folders are kept
        int childFd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (childFd < 0) continue;
        EmptyFolder(childFd);
        close(childFd);
        unlinkat(dirFd, name, AT_REMOVEDIR);
    }
    return true;
}

}  // namespace

namespace Internal {

int CreateDir(const std::string& path) {
    if (const char* storagePath = StripHttpScheme(path.c_str())) return CreateStorageDir(storagePath);
    if (mkdir(WithForwardSlashes(path).c_str(), 0777) == 0) return CreateDirDone;
    switch (errno) {
        case EEXIST:
            return CreateDirDone;
        case ENOENT:
            return CreateDirParentMissing;
        case EACCES:
        case EPERM:
        case EROFS:
            return CreateDirAccessDenied;
        default:
            return CreateDirFailed;
    }
}

void CreateDirFullPath(const std::string& path) {
    if (path.empty()) return;
    int result = CreateDir(path);
    if (result == CreateDirDone || result == CreateDirAccessDenied) return;
    if (result != CreateDirParentMissing) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::Internal::CreateDirFullPath", 0, "Failed to create directory.");
        return;
    }
    // The parent ends at the last separator that is neither the final nor
    // the first character (a rooted path never creates its root).
    size_t separator = std::string::npos;
    for (size_t i = path.size() - 1; i-- > 1;) {
        if (IsPathSeparator(path[i])) {
            separator = i;
            break;
        }
    }
    if (separator == std::string::npos) return;
    CreateDirFullPath(path.substr(0, separator));
    CreateDir(path);
}

}  // namespace Internal

bool IsDirectory(const std::string& path) {
    if (const char* storagePath = StripHttpScheme(path.c_str()))
        return StatKindOf(storagePath) == VirtualFileSystem::StatKindDirectory;
    std::string native = Internal::WithForwardSlashes(path);
    if (native.size() > 1 && native.back() == '/') native.pop_back();
    struct stat info {};
    return stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
    if (const char* storagePath = StripHttpScheme(path.c_str()))
        return StatKindOf(storagePath) == VirtualFileSystem::StatKindFile;
    struct stat info {};
    return stat(Internal::WithForwardSlashes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DeleteDirectoryContents(const std::string& path, bool removeSelf) {
    std::string native = Internal::WithForwardSlashes(path);
    // The folder the caller names is opened as it is; only what lies inside
    // is never followed through links.
    int dirFd = open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool listed = false;
    if (dirFd >= 0) {
        listed = EmptyFolder(dirFd);
        close(dirFd);
    }
    if (removeSelf) return rmdir(native.c_str()) == 0;
    return listed;
}

}  // namespace ZK_NS
