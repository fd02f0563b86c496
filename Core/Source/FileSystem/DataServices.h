#pragma once
// Start-up and shut-down of the engine root's data services (the getters are
// declared in Services/Services.h). The root calls InitializeDataServices
// first of all its services: it makes the option store, writes the fixed
// start-up values and the host's overrides into it, then makes and mounts
// the file system.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

struct SDataServicesSetup {
    // The option file's base name; null: the executable's name.
    const char* optionBaseName = nullptr;
    // The host's (name, value) overrides, stored after the fixed values.
    std::vector<std::pair<std::string, std::string>> overrides;
    // Stored as "CURRENT_LANGUAGE" and "RendererType" when not empty.
    std::string language;
    std::string rendererType;
    bool lowResources = false;
    GameSettingLookup settings;
    std::shared_ptr<IFileSystemLoadInfo> loadInfo;
};

// False when the file system could not mount its obligatory packages (the
// failure reason is then "no_packs"); the option store exists either way.
bool InitializeDataServices(const SDataServicesSetup& setup);
void FinalizeDataServices();

}  // namespace zk
