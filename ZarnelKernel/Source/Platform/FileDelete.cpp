// Deleting a file wherever an engine path places it: the registered storage,
// the Steam cloud (private copy) or the disk.
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#if ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/File/Steam/Steam.h"
#endif

#include <unistd.h>

#include <string_view>

namespace ZK_NS {
namespace {

constexpr std::string_view kProgramDataLocation = "program_data:";

// A location prefix other than "program_data:" ("cloud:", "data:" ...):
// resolving such a path would name a file of that literal name in the
// working folder, which is never the file meant.
bool HasForeignLocationPrefix(std::string_view path) {
    if (path.substr(0, kProgramDataLocation.size()) == kProgramDataLocation) return false;
    const size_t colon = path.find(':');
    // One letter before the colon is a drive.
    if (colon == std::string_view::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = path[i];
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) return false;
    }
    return true;
}

}  // namespace

bool DeleteFile(const std::string& path) {
    if (const char* storagePath = StripHttpScheme(path.c_str())) {
        VirtualFileSystem::IStorage* storage = GetHttpStorage();
        return storage && storage->Remove(storagePath);
    }
#if ZK_PRIVATE_COPY
    if (std::shared_ptr<Internal::SteamImpl> steam = Internal::Steam::GetInstance()) steam->DeleteCloudFile(path);
#endif
    if (HasForeignLocationPrefix(path)) return false;
    const std::string resolved = ResolvePath(path);
    // unlink removes a symbolic link itself, never what it points at.
    return !resolved.empty() && unlink(resolved.c_str()) == 0;
}

}  // namespace ZK_NS
