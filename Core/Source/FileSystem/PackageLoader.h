#pragma once
// One mounted resource package: its open file, the lock every read of its
// files takes, and the registration of its entries in the file map.

#include "Core/Source/FileSystem/FileMap.h"
#include "Core/Source/FileSystem/PackageFormat.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <memory>
#include <string>

namespace zk {

using ZK_NS::IStream;

class CPackageLoader : public std::enable_shared_from_this<CPackageLoader> {
public:
    // name: the package path without ".mor".
    explicit CPackageLoader(const std::string& name);

    // Opens the package (optionally checking its digest) and registers every
    // entry; a name already in the map is taken over by this package (logged).
    // False, with a logged error, when the file does not open, is corrupt or
    // too short to be a package.
    bool TryToLoadPackage(CFileMap& fileMap, bool verify);

    // The first four bytes are the scrambled magic.
    static bool IsScrambled(const std::shared_ptr<IStream>& stream);
    // The digest in the trailer matches the bytes before it (a package
    // without digest passes). False for a file shorter than a trailer.
    static bool VerifyStream(const std::shared_ptr<IStream>& stream);
    // name + ".mor" opened for reading, or empty.
    static std::shared_ptr<IStream> OpenPackageStream(const std::string& name);

    const std::string& GetName() const { return m_Name; }
    bool IsScrambledPackage() const { return m_Scrambled; }

    // Reads size bytes of packaged data at offset + position under the
    // package's lock, unscrambling as needed; returns the count read. Zero,
    // with a logged error, once the package has been forgotten.
    uint32_t ReadAt(uint32_t absolutePosition, void* buffer, uint32_t count, const char* streamName);

    // Closes the package file: the package was unloaded, deleted or moved,
    // and files still registered from it read nothing from now on.
    void Forget();
    bool IsForgotten() const { return m_Forgotten.load(); }

private:
    bool AddToFileMapHeader(CFileMap& fileMap, const SPackageHeader& header, uint32_t fileSize);
    bool ReadEntry(SPackageEntry& entry);
    void Register(CFileMap& fileMap, const SPackageEntry& entry, uint32_t fileSize);

    std::string m_Name;
    std::shared_ptr<IStream> m_Stream;
    ZK_NS::Mutex m_Lock;
    bool m_Scrambled = false;
    std::atomic<bool> m_Forgotten{false};
};

}  // namespace zk
