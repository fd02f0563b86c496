// The engine root's data services: the option store and the file system,
// and the reason a start-up failed.
#include "Core/Source/FileSystem/DataServices.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"

#include <mutex>

namespace zk {
namespace {

struct DataServices {
    std::mutex mutex;
    std::shared_ptr<IConfig> config;
    std::shared_ptr<IFileSystem> fileSystem;
    std::string failureReason;
};

DataServices& Services() {
    static DataServices services;
    return services;
}

}  // namespace

std::shared_ptr<IConfig> GetConfig() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().config;
}

std::shared_ptr<IFileSystem> GetFileSystem() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().fileSystem;
}

void SetInitFailureReason(const std::string& reason) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().failureReason = reason;
}

std::string GetInitFailureReason() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().failureReason;
}

void SetDataServices(std::shared_ptr<IConfig> config, std::shared_ptr<IFileSystem> fileSystem) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().config = std::move(config);
    Services().fileSystem = std::move(fileSystem);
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
