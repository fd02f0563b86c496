#pragma once
// The engine root's object libraries. Every library of this engine is built
// into the program: loading one by name does nothing; a built-in library is
// registered (kept in loading order until shut-down).

#include <memory>
#include <string>

namespace zk {

class IObjectLibrary;

class IRootObjectLibraries {
public:
    virtual ~IRootObjectLibraries() = default;
    virtual void LoadExternalObjectsLibrary(std::string name) = 0;
    virtual void LoadExternalObjectsStaticLibrary(std::shared_ptr<IObjectLibrary> library) = 0;
};

}  // namespace zk
