#pragma once
// The load information: what the running game needs from one build, its
// load settings and the one resource set chosen for the device it runs on.
// At run time it is read from "loadinfo.morlbin" in the main package; a
// simulated build derives it from the build's definition.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

using ZK_NS::IStreamReader;
class CBuildSettings_Build;
class CBuildSettings_LoadInfo;
class CBuildSettings_ResSetLoadInfo;

class ILoadInfo {
public:
    virtual ~ILoadInfo() = default;
    // True when a resource set was chosen for the current device.
    virtual bool LoadFromStream(const std::shared_ptr<IStreamReader>& stream) = 0;
    // Null deviceType: "windows"; null language: "en" (not used further).
    virtual bool LoadFromBuild(const std::shared_ptr<CBuildSettings_Build>& build, const char* deviceType,
                               const char* language) = 0;
    virtual bool IsValid() = 0;
    virtual std::shared_ptr<CBuildSettings_LoadInfo> GetBuildLoadInfo() = 0;
    virtual std::shared_ptr<CBuildSettings_ResSetLoadInfo> GetResourcesSetLoadInfo() = 0;
    // The chosen resource set's "Packages" and "LocPackages" lists, for
    // readers that pick their files per package; false (lists untouched)
    // while no set is chosen.
    virtual bool GetPackageLists(std::vector<std::string>& packages, std::vector<std::string>& locPackages) = 0;
    // The chosen resource set's text files (the libraries' credits last),
    // for the locale system; false (list untouched) while no set is chosen.
    virtual bool GetTextFiles(std::vector<std::string>& files) = 0;
    // The chosen resource set's "Crop43FSVid": full-screen movies of 4:3
    // keep their shape, centred on a wider panel. False while no set is
    // chosen.
    virtual bool IsCrop43FullscreenVideo() = 0;
    // One of the build's resource sets, as the build load settings list
    // them, offers an "HD" entry; false without build load settings.
    virtual bool IsHDAvailable() = 0;
};

}  // namespace zk
