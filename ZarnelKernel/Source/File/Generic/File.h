#pragma once
// The file layer under the file stream. A path names a file together with a
// location prefix ("data:", "cache:", "http:" ...); File splits the prefix
// off, maps the rest to a real path and opens it with one of several file
// kinds behind FileInterface.

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZK_NS {

// Open modes, the same for every file kind.
enum FileMode : int {
    FileModeRead = 0,       // an existing file
    FileModeWrite = 1,      // create, or truncate an existing file
    FileModeReadWrite = 2,  // keeps existing content
    FileModeAppend = 3,
};

enum FileBuffering : int {
    FileBufferingAuto = 0,        // unbuffered for read-write, buffered otherwise
    FileBufferingBuffered = 1,    // runtime-library FILE
    FileBufferingUnbuffered = 2,  // descriptor
};

// Location kinds selected by a path's prefix.
enum FileLocation : int {
    FileLocationExecutable = 0,  // the executable's folder
    FileLocationCache = 1,       // "cache:"
    FileLocationData = 2,        // "data:", "program_data:"
    FileLocationAssets = 3,      // "assets:", "res:"; treated as the executable's folder
    FileLocationSdCard = 4,      // "sdcard:"
    FileLocationMedia = 5,       // "media:"
    FileLocationCloud = 6,       // "cloud:" (private copy only)
    FileLocationLocal = 7,       // "local:", through the registered storage
    FileLocationHttp = 8,        // "http:", through the registered storage
    FileLocationWinRes = 9,      // "winres:" (private copy only)
};

// One opened file of some kind. Operations after Close return 0, -1 or false
// without touching the closed handle.
class FileInterface : public NonCopyable {
public:
    virtual ~FileInterface() = default;

    virtual void Close() = 0;
    virtual bool SetSize(uint32_t size) = 0;
    virtual uint32_t GetSize() = 0;
    virtual bool IsEOF() = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual uint32_t Tell() = 0;
    // The next byte as 0..255, or -1 when nothing could be read.
    virtual int GetChar() = 0;
    // The byte written, or -1.
    virtual int PutChar(int byte) = 0;
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t count) = 0;
    virtual void Flush() = 0;
};

// A small value record, one per opened file. On a record that is not open the
// operations do nothing and return 0, -1 or false.
class File {
public:
    // Fails (false, record unchanged) for an empty path, a prefixed path whose
    // rest is absolute or climbs out of its folder, a missing storage or file,
    // or an unknown mode (logged).
    bool Open(const std::string& path, int mode, int defaultLocation, int buffering);
    bool IsOpen() const { return impl != nullptr; }

    void Close();
    uint32_t Read(void* buffer, uint32_t count);
    uint32_t Write(const void* buffer, uint32_t count);
    int GetChar();
    int PutChar(int byte);
    bool Seek(int32_t offset, int origin);
    uint32_t Tell();
    bool SetSize(uint32_t size);
    uint32_t GetSize();
    bool IsEOF();
    void Flush();

    std::shared_ptr<FileInterface> impl;
    int mode = 0;
    int buffering = 0;  // after the automatic choice
    int location = 0;   // after the prefix look-up
};

// Opens the path for reading with automatic buffering and closes it again.
bool FileExists(const std::string& path, int defaultLocation);

#if !ZK_PRIVATE_COPY
// Renames a file (real paths, no prefixes); true when it succeeds. Like
// rename(2) it replaces an existing target.
bool RenameFile(const std::u16string& from, const std::u16string& to);
#endif

}  // namespace ZK_NS
