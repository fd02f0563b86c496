#pragma once
// A player's save package opened for reading on its own, outside the file
// system's map of game files: its entries can never stand in for game data,
// and reading it from the working thread touches no shared state. Only
// entries named with the save's prefix are taken; others are ignored with a
// log line.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>
#include <string>

namespace zk {

class CFileMap;
class CGameLoader;

class CSaveGamePackage {
public:
    CSaveGamePackage();
    ~CSaveGamePackage();
    CSaveGamePackage(const CSaveGamePackage&) = delete;
    CSaveGamePackage& operator=(const CSaveGamePackage&) = delete;

    // path: the package file without ".mor"; prefix: the main save name and
    // "_". False (logged) when the file is missing, damaged or fails its
    // digest.
    bool Open(const std::string& path, const std::string& prefix);
    // The entry's bytes in memory, or empty.
    std::shared_ptr<IStream> ReadEntry(const std::string& name) const;
    bool HasEntry(const std::string& name) const;

private:
    std::unique_ptr<CFileMap> m_Files;
};

// Binds the loader to the expanded complete save and opens its outer chunk;
// false (logged) when the stream is not a usable complete save.
bool OpenCompleteSave(const std::shared_ptr<IStream>& compressed, CGameLoader& loader, const std::string& name);

}  // namespace zk
