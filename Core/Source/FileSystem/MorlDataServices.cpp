// Start-up and shut-down of the engine root's data services: the option
// store and the file system.
#include "Core/Source/FileSystem/DataServices.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"

namespace zk {

std::string GetLanguage() {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    return fileSystem ? fileSystem->GetLanguage() : std::string();
}

bool InitializeDataServices(const SDataServicesSetup& setup) {
    auto config = std::make_shared<CConfig>(setup.optionBaseName);
    // These replace whatever the option file said.
    config->SetString("FileSystem.RootPaths", "Game");
    config->SetInt("Helpers.Enabled", 0);
    config->SetInt("USE_SAVE", 1);
    config->SetInt("UseAtlas", 1);
    config->SetInt("NO_SOUND", 0);
    config->SetInt("NO_MUSIC", 0);
    config->SetString("FONT_FILE", "fonts.morlfont");
    config->SetInt("PROFILES_IN_GAME_DIR", 0);
    for (const auto& [name, value] : setup.overrides) config->SetString(name, value);
    if (!setup.language.empty()) config->SetString("CURRENT_LANGUAGE", setup.language);
    if (!setup.rendererType.empty()) config->SetString("RendererType", setup.rendererType);
    SetDataServices(config, nullptr);

    auto fileSystem = std::make_shared<CFileSystem>(config, setup.settings, setup.loadInfo);
    if (!fileSystem->Initialize(true, setup.lowResources)) return false;
    SetDataServices(config, fileSystem);
    return true;
}

void FinalizeDataServices() { SetDataServices(nullptr, nullptr); }

}  // namespace zk
