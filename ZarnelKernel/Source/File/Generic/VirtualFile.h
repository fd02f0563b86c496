#pragma once
// Files of the virtual file system: "local:" and "http:" paths are opened
// through the storage registered with the platform unit.

#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#include <memory>
#include <string>

namespace ZK_NS {
namespace VirtualFileSystem {

// An open file of a storage. The storage hands it out as a raw pointer owned
// by the caller, who gives it back with Release.
class IFile {
public:
    // Destroys the file and frees it.
    virtual void Release() = 0;
    virtual void Close() = 0;
    virtual bool SetSize(uint32_t size) = 0;
    virtual uint32_t GetSize() = 0;
    virtual bool IsEOF() = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual uint32_t Tell() = 0;
    virtual int GetChar() = 0;
    virtual int PutChar(int byte) = 0;
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t count) = 0;

protected:
    virtual ~IFile() = default;
};

// The file-opening side of a storage. A storage that serves files derives
// from IStorage and from this.
class IFileOpener {
public:
    virtual ~IFileOpener() = default;
    // Modes as for File::Open. A new file owned by the caller, or null.
    virtual IFile* OpenFile(const std::string& path, int mode) = 0;
};

}  // namespace VirtualFileSystem

class VirtualFile final : public FileInterface {
public:
    // Takes ownership of the storage's file; empty for a null file.
    static std::shared_ptr<FileInterface> Create(VirtualFileSystem::IFile* file);
    // Opens the storage path with the registered storage; empty when none is
    // registered, it serves no files, or it refuses the path.
    static std::shared_ptr<FileInterface> Open(const std::string& path, int mode);

    explicit VirtualFile(VirtualFileSystem::IFile* file);

    // Drops the reference; the file's release runs when the last one goes.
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
    void Flush() override;

private:
    std::shared_ptr<VirtualFileSystem::IFile> m_File;
};

}  // namespace ZK_NS
