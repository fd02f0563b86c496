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

// Walks entries a storage collected. Owned by the caller, who gives it back
// with Release.
template <class T>
class IIterator {
public:
    // Destroys the iterator and frees it.
    virtual void Release() = 0;
    // Advances to the next entry; false when none is left.
    virtual bool Next() = 0;
    // The current entry, valid after a successful Next.
    virtual const T& GetCurrent() const = 0;
    // Clears the current entry and starts again from the first.
    virtual void Reset() = 0;

protected:
    virtual ~IIterator() = default;
};

// A storage of the virtual file system. Paths are the storage's own
// ("/"-separated, relative to its root). Files are opened through
// IFileOpener (File/Generic/VirtualFile.h), which storages that serve files
// implement as well.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Fills info and answers true when the entry exists.
    virtual bool Stat(const std::string& path, StatInfo& info) = 0;
    // The entries below the path (with recursive, the whole subtree); a new
    // iterator owned by the caller, or null. Storages that cannot list
    // return null.
    virtual IIterator<StatInfo>* OpenIterator(const std::string& path, bool recursive) {
        (void)path;
        (void)recursive;
        return nullptr;
    }
};

}  // namespace VirtualFileSystem

// Registers the storage (null clears it). The kernel does not own it.
void SetHttpStorage(VirtualFileSystem::IStorage* storage);
VirtualFileSystem::IStorage* GetHttpStorage();

// The storage path inside an engine path that begins with exactly "http:"
// (case-sensitive), or null for any other path.
const char* StripHttpScheme(const char* path);

}  // namespace ZK_NS
