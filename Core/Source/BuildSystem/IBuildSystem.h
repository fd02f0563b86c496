#pragma once
// The build system: the project's build-definitions hierarchy (every build
// the project can be prepared as, and the groups of resource sets they
// use). It finds builds, makes default builds on demand and saves the file.

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class CBuildSettings_Build;

class IBuildSystem {
public:
    virtual ~IBuildSystem() = default;
    // Empty when no start-up project is configured.
    virtual std::shared_ptr<CHierarchy> GetHierarchy() = 0;
    virtual void Save() = 0;
    // The build of that name; names beginning with "default" are made when
    // missing.
    virtual std::shared_ptr<CBuildSettings_Build> GetBuild(const std::string& name) = 0;
    virtual void GetBuildNames(std::vector<std::string>& names) = 0;
    virtual void GetMultivalueGroups(std::vector<std::string>& groups) = 0;
};

}  // namespace zk

namespace zk {

// The engine's build system, made on first request. Only a weak reference is
// kept: while a caller holds it later calls get the same one; once all let
// it go the next call reads the builds file anew.
std::shared_ptr<IBuildSystem> GetBuildSystem();

}  // namespace zk
