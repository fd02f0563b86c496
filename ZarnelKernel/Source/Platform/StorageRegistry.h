#pragma once
// The one storage that paths beginning with "http:" are served from, instead
// of the disk. The host creates it at start-up, registers it here and clears
// it again before destroying it.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>

namespace ZK_NS {
namespace VirtualFileSystem {

// Kinds of entries a storage reports.
enum StatKind : int {
    StatKindNone = 0,
    StatKindFile = 1,
    StatKindDirectory = 2,
};

// What a storage tells about one entry.
struct StatInfo {
    std::string path;
    int kind = StatKindNone;
    uint32_t size = 0;  // 0 for a directory
    uint32_t reserved = 0;
};

// A storage of the virtual file system. Paths are the storage's own
// ("/"-separated, relative to its root). Only the operations the platform
// unit needs are declared here; the storages themselves add the rest.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Fills info and answers true when the entry exists.
    virtual bool Stat(const std::string& path, StatInfo& info) = 0;
};

}  // namespace VirtualFileSystem

// Registers the storage (null clears it). The kernel does not own it.
void SetHttpStorage(VirtualFileSystem::IStorage* storage);
VirtualFileSystem::IStorage* GetHttpStorage();

// The storage path inside an engine path that begins with exactly "http:"
// (case-sensitive), or null for any other path.
const char* StripHttpScheme(const char* path);

}  // namespace ZK_NS
