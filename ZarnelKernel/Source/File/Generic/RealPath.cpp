#include "ZarnelKernel/Source/File/Generic/RealPath.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ZK_NS {
namespace Internal {
namespace {

// Folders remembered at most; the cache is dropped whole beyond that.
constexpr size_t kCachedFolders = 64;

struct FolderListing {
    timespec modified{};
    // Lower-cased name -> the first name in byte order with that spelling.
    std::unordered_map<std::string, std::string> byFoldedName;
};

struct ListingCache {
    std::mutex mutex;
    std::map<std::string, FolderListing> folders;
};

ListingCache& Cache() {
    static ListingCache cache;
    return cache;
}

bool PathEntryExists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool ReadListing(const std::string& folder, FolderListing& listing) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    listing.byFoldedName.clear();
    for (std::string& name : names) listing.byFoldedName.emplace(ToLower(name), std::move(name));
    return true;
}

// The name in folder that equals name ignoring case, or empty.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
    struct stat info;
    if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    ListingCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.folders.find(folder);
    if (found == cache.folders.end() || found->second.modified.tv_sec != info.st_mtim.tv_sec ||
        found->second.modified.tv_nsec != info.st_mtim.tv_nsec) {
        FolderListing listing;
        if (!ReadListing(folder, listing)) return {};
        listing.modified = info.st_mtim;
        if (cache.folders.size() >= kCachedFolders) cache.folders.clear();
        found = cache.folders.insert_or_assign(folder, std::move(listing)).first;
    }
    auto match = found->second.byFoldedName.find(ToLower(name));
    return match == found->second.byFoldedName.end() ? std::string() : match->second;
}

}  // namespace

std::string ToRealPath(const std::string& path) {
    std::string real = path;
    std::replace(real.begin(), real.end(), '\\', '/');
    return real;
}

std::string FindPathIgnoringCase(const std::string& path) {
    if (path.empty() || PathEntryExists(path)) return path;

    // Split into components, keeping a leading "/" as the root.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }

    std::string current = path.front() == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        std::string candidate = current + part;
        if (part != "." && part != ".." && !PathEntryExists(candidate)) {
            std::string match = MatchInFolder(current, part);
            if (!match.empty())
                candidate = current + match;
            else if (!last)
                return path;
        }
        current = last ? candidate : candidate + "/";
    }
    if (path.back() == '/') current += '/';
    return current;
}

}  // namespace Internal
}  // namespace ZK_NS
