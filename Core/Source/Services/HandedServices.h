#pragma once
// The data services the engine root hands a service it creates at start-up:
// the ones created before it, which the service keeps and uses instead of
// reading the service table. They are held weakly, so the root alone decides
// how long each lives (a service kept beyond shut-down finds them empty, as
// the table would be). A service made with nothing handed in (a tool, a
// test) reads the table through the free getters instead. Services that
// need services made after them are handed the root (RootLink.h).

#include <memory>

namespace zk {

class IConfig;
class IFileSystem;
class IJSONManager;
class ILoadInfo;

struct SHandedServices {
    std::weak_ptr<IConfig> config;
    std::weak_ptr<IFileSystem> fileSystem;
    std::weak_ptr<IJSONManager> json;
    std::weak_ptr<ILoadInfo> loadInfo;
    // False when nothing was handed in: the getters read the table.
    bool handed = false;

    std::shared_ptr<IConfig> Config() const;
    std::shared_ptr<IFileSystem> FileSystem() const;
    std::shared_ptr<IJSONManager> Json() const;
    // onlyValid: empty unless the load information is valid.
    std::shared_ptr<ILoadInfo> LoadInfo(bool onlyValid) const;
};

}  // namespace zk
