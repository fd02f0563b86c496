#pragma once
// A snapshot of a folder's entries for the engine's file system.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if !ZK_PRIVATE_COPY

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

enum DirectoryEntryKind : int {
    DirectoryEntryFile = 1,
    DirectoryEntryFolder = 2,
};

struct DirectoryEntry {
    std::string name;  // relative to the listed folder; deeper levels joined with "/"
    int kind = DirectoryEntryFile;
    uint32_t size = 0;  // the low 32 bits of a file's size; 0 for folders
};

class DirectoryListing {
public:
    // Resolves the engine path (a drive or rooted path stays, "program_data:"
    // goes under the data folder, anything else beside the executable) and
    // lists it: hidden entries (names beginning with ".") are left out, and
    // so is anything that is neither a regular file nor a folder. Entries
    // come in byte order of their names; with recursive set each folder is
    // followed by its own entries. Symbolically linked folders are listed
    // but not entered, so a link loop cannot recurse without end.
    DirectoryListing(const std::string& path, bool recursive);

    std::string path;
    bool recursive = false;
    // Empty when the path is not a folder.
    std::shared_ptr<std::vector<DirectoryEntry>> entries;
    int index = -1;
};

}  // namespace ZK_NS

#endif  // !ZK_PRIVATE_COPY
