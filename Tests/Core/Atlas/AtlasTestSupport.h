#pragma once
// A game folder mounted by a real file system and installed as the engine's
// data services, and the descriptors the atlas tests read from it.

#include "Core/Source/Atlas/AtlasDescriptorWriter.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"

#include <map>
#include <memory>
#include <string>

namespace atlastest {

// Mounts the folder's "Game" folder with the given options added; the
// services are released again at the end of the test.
class MountedGame {
public:
    explicit MountedGame(const fstest::GameFolder& folder, std::map<std::string, std::string> options = {}) {
        options.emplace("FileSystem.RootPaths", folder.Path("Game"));
        options.emplace("FileSystem.NoPacks", "1");
        options.emplace("CURRENT_LANGUAGE", "en");
        config = fstest::MakeConfig(options);
        fileSystem = std::make_shared<zk::CFileSystem>(config);
        mounted = fileSystem->Initialize(false, false);
        zk::SetDataServices(config, fileSystem);
    }
    ~MountedGame() { zk::SetDataServices(nullptr, nullptr); }
    MountedGame(const MountedGame&) = delete;
    MountedGame& operator=(const MountedGame&) = delete;

    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> fileSystem;
    bool mounted = false;
};

// One pack with one 1024 x 1024 atlas "page0.png" holding the given
// textures (written by the callback).
template <typename Fill>
std::string OneAtlas(uint32_t textureCount, Fill fill, const std::string& atlas = "page0.png") {
    zk::CAtlasDescriptorWriter writer;
    writer.BeginData(1);
    writer.BeginPack(1);
    writer.BeginAtlas(atlas, 1024.0f, 1024.0f, textureCount);
    fill(writer);
    writer.End();
    writer.End();
    writer.End();
    return writer.GetBytes();
}

}  // namespace atlastest
