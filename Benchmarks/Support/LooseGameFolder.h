#pragma once
// A game folder of loose files in the temporary folder, and the engine's
// config and file system over it as the data services: for the benchmarks
// whose engine reads sound scripts and their waves from files.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace benchguard {

class CLooseGameFolder {
public:
    // The folder "<prefix>-<process id>" in the temporary folder.
    explicit CLooseGameFolder(const std::string& folderPrefix)
        : folder((std::filesystem::temp_directory_path() / (folderPrefix + "-" + std::to_string(getpid()))).string()) {
        std::filesystem::create_directories(folder);
    }
    ~CLooseGameFolder() { Release(); }
    CLooseGameFolder(const CLooseGameFolder&) = delete;
    CLooseGameFolder& operator=(const CLooseGameFolder&) = delete;

    // A file of the folder; written before Serve, the file system sees it.
    void Write(const std::string& name, const std::string& bytes) const {
        ZarnelTest::WriteFileBytes(folder + "/" + name, bytes);
    }
    // The engine's config over the folder (loose files, no packs) and its
    // file system, handed out as the data services.
    void Serve() {
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder);
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<zk::CFileSystem>(config);
        files->Initialize(false, false);
        zk::SetDataServices(config, files);
    }
    // Drops the data services and the folder; the owner calls it once what
    // reads through them (sound manager, audio device) is gone.
    void Release() {
        if (folder.empty()) return;
        zk::SetDataServices(nullptr, nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        folder.clear();
    }

    std::string folder;
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;
};

}  // namespace benchguard
