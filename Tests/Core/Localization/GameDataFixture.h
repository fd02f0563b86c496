#pragma once
// A game folder mounted as the root's file system, with the JSON store read
// from its "game.json" (which also lists the languages), for the tests of
// the services that read game data by name.

#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"

#include <map>
#include <memory>
#include <string>

namespace gdtest {

class MountedGame {
public:
    MountedGame(const fstest::GameFolder& folder, const std::string& language,
                std::map<std::string, std::string> options = {}) {
        options.emplace("FileSystem.RootPaths", folder.Path("Game"));
        options.emplace("FileSystem.NoPacks", "1");
        options.emplace("CURRENT_LANGUAGE", language);
        config = fstest::MakeConfig(options);
        json = std::make_shared<zk::CJSONManager>(folder.Path("game.json"));
        std::shared_ptr<zk::CJSONManager> store = json;
        fileSystem = std::make_shared<zk::CFileSystem>(
            config, [store](const std::string& key, std::string& out) { return store->GetValue(key, out); });
        initialized = fileSystem->Initialize(false, false);
        zk::SetDataServices(config, fileSystem);
        zk::SetJSONManager(json);
    }
    ~MountedGame() {
        zk::SetJSONManager(nullptr);
        zk::SetDataServices(nullptr, nullptr);
    }
    MountedGame(const MountedGame&) = delete;
    MountedGame& operator=(const MountedGame&) = delete;

    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CJSONManager> json;
    std::shared_ptr<zk::CFileSystem> fileSystem;
    bool initialized = false;
};

}  // namespace gdtest
