#pragma once
// What a host hands the engine root's start-up: itself, the device profile
// to configure for, option overrides, the object libraries to load and the
// editor and simulation settings. Strings are borrowed and must outlive the
// start-up call; integer overrides of -1 leave the configured value alone.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class IHost;
class IMorl;
class IObjectLibrary;

using ObjectLibraryFactory = std::function<void(std::shared_ptr<IObjectLibrary>& library, IMorl* root)>;

struct HostDescription {
    IHost* host = nullptr;
    // Null: the default option file, named after the executable.
    const char* optionFileName = nullptr;
    // Null means "windows".
    const char* deviceProfile = nullptr;
    const char* simulatedBuild = nullptr;
    // 0 automatic (the profile's "LowResourcesResolution"), 1 on, 2 off.
    int lowResourcesMode = 0;
    const char* language = nullptr;
    // Used only when both are above 0.
    float requestedWidth = -1.0f;
    float requestedHeight = -1.0f;
    const char* extraObjectLibrary = nullptr;
    const char* defaultStartupProject = nullptr;
    const char* bundleIdentifier = nullptr;
    std::vector<ObjectLibraryFactory> libraryFactories;
    std::vector<std::pair<std::string, std::string>> optionOverrides;
    int generateSnapshots = -1;
    int useSave = -1;
    int noMusic = -1;
    int noSound = -1;
    int useAtlas = -1;
    int simulator = 0;
    int rendererOption = 1;
    const char* rendererType = nullptr;
    const char* fileSystemRootPaths = nullptr;
    int longDict = -1;
    bool editorMode = false;
    // Written by the root's start-up as soon as the root exists.
    IMorl* root = nullptr;
};

}  // namespace zk
