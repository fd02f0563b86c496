#pragma once
// A named bundle of reflected classes built into the program (the minigames,
// the feature pack, the game's own classes). Its classes are registered when
// the library object is created; the root keeps the libraries until
// shut-down unloads them, last loaded first.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IObjectLibrary {
public:
    virtual ~IObjectLibrary() = default;
    virtual const std::string& GetName() = 0;
};

// The libraries the root loaded, in loading order.
std::vector<std::shared_ptr<IObjectLibrary>> GetLoadedObjectLibraries();
void AddLoadedObjectLibrary(const std::shared_ptr<IObjectLibrary>& library);
// Releases the libraries from the last loaded to the first.
void UnloadObjectLibraries();

}  // namespace zk
