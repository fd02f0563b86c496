#pragma once
// A storage of the virtual file system whose content lives on an HTTP server
// (engine copy only). Connecting downloads a plain-text listing of one or
// more root directories (see HttpStorageListing.h) and builds an in-memory
// tree with sizes and times. A file's bytes are downloaded the first time it
// is opened for reading and kept in memory. Writing, creating directories
// and removing change only the tree; nothing is sent back to the server.
//
// Only successful answers (2xx) count: an error page is never taken as a
// listing or as a file's content.
//
// Public operations run one at a time (a caller waits while another runs).
// Files and iterators keep a plain pointer to their storage and must be
// closed or released before it is destroyed.

#include "ZarnelKernel/Source/File/Generic/VirtualFile.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpClient.h"
#include "ZarnelKernel/Source/Network/HttpStorageTree.h"
#include "ZarnelKernel/Source/Network/Uri.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

class HttpFile;
class HttpStorageIterator;

class HttpStorage final : public VirtualFileSystem::IStorage, public VirtualFileSystem::IFileOpener {
public:
    HttpStorage();
    ~HttpStorage() override;
    HttpStorage(const HttpStorage&) = delete;
    HttpStorage& operator=(const HttpStorage&) = delete;

    // Downloads the listing of every root (";"-separated, relative to the
    // address; none or empty: the address itself). False when the address
    // is empty, the roots are not valid, the storage is connected already
    // or a listing cannot be had.
    bool Connect(const char* address, const char* roots);

    // Modes: 0 read; 1 write, creating the file when missing; 2 as 1; 3 write
    // an existing file. A new file owned by the caller, or null.
    VirtualFileSystem::IFile* OpenFile(const std::string& path, int mode) override;
    bool CreateDirectory(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Stat(const std::string& path, VirtualFileSystem::StatInfo& info) override;
    VirtualFileSystem::IIterator<VirtualFileSystem::StatInfo>* OpenIterator(const std::string& path,
                                                                            bool recursive) override;

    // Largest listing read, after any content decoding: a compressed answer
    // of a few hundred kilobytes can decode to gigabytes.
    static constexpr size_t kMaxListingBytes = size_t(64) << 20;
    // Longest and deepest path a listing line may name (bytes and segments,
    // after normalising); longer or deeper lines are left out when the
    // listing is read.
    static constexpr size_t kMaxListingPathLength = 4096;
    static constexpr size_t kMaxListingPathDepth = 128;

    // The file's time (seconds since 1970, UTC): from the listing, or when it
    // was last written here. False for a missing, removed or directory entry.
    bool GetFileTime(const std::string& path, int64_t& time);

private:
    friend class HttpFile;
    friend class HttpStorageIterator;
    class BusyScope;

    void AcquireBusy();
    void ReleaseBusy();

    bool ConnectRoots(const Uri& uri, const std::vector<std::string>& roots);
    bool DownloadListing(const Uri& directory, std::string& listing);
    void AddListing(HttpStorageTree::Node* root, const std::string& rootText, const std::string& text, uint32_t& files,
                    uint32_t& directories, uint32_t& lines);
    size_t CutPosition(const std::string& rootText, std::string_view entryPath) const;
    bool LoadFile(HttpStorageTree::FileRecord& record);
    std::string FileUrlPath(const HttpStorageTree::Node* node) const;

    // The node of a normalised path (the root for ""), or null.
    HttpStorageTree::Node* Lookup(const std::string& normalised);
    bool StatNode(HttpStorageTree::Node* node, VirtualFileSystem::StatInfo& info);
    void OnFileClosed(HttpFile* file);

    std::shared_ptr<HttpClient> m_Client;  // present once connected
    Uri m_BaseUri;
    Mutex m_StorageLock;
    bool m_Busy = false;
    HttpStorageTree::Node* m_Root = nullptr;
    Mutex m_FileLock;
    std::map<HttpFile*, HttpStorageTree::FileRecord*> m_Readers;
    std::map<HttpFile*, HttpStorageTree::FileRecord*> m_Writers;
};

// An open file of the storage over a memory stream.
class HttpFile final : public VirtualFileSystem::IFile {
public:
    // keepAlive holds the bytes a reading stream points into.
    HttpFile(HttpStorage* storage, std::shared_ptr<IStream> stream, std::shared_ptr<IStream> keepAlive);

    void Release() override;
    void Close() override;
    bool SetSize(uint32_t size) override;
    uint32_t GetSize() override;
    bool IsEOF() override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override;
    int GetChar() override;
    int PutChar(int byte) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;

    IStream* GetStream() const { return m_Stream.get(); }

private:
    ~HttpFile() override;

    std::shared_ptr<IStream> m_Stream;
    std::shared_ptr<IStream> m_KeepAlive;
    HttpStorage* m_Storage;
};

class HttpStorageIterator final : public VirtualFileSystem::IIterator<VirtualFileSystem::StatInfo> {
public:
    HttpStorageIterator(HttpStorage* storage, std::vector<HttpStorageTree::Node*> nodes);

    void Release() override { delete this; }
    bool Next() override;
    const VirtualFileSystem::StatInfo& GetCurrent() const override { return m_Current; }
    void Reset() override;

private:
    ~HttpStorageIterator() override = default;

    HttpStorage* m_Storage;
    std::vector<HttpStorageTree::Node*> m_Nodes;
    size_t m_Cursor = 0;
    VirtualFileSystem::StatInfo m_Current;
};

// Constructs a storage and connects it; null (the storage destroyed) when
// the connection fails. The caller owns the storage.
VirtualFileSystem::IStorage* CreateHttpStorage(const char* address, const char* roots);

#endif

}  // namespace ZK_NS
