#pragma once
// What the benchmarks that lay out text in a real font share: a game folder
// in the temporary folder with DejaVu Sans under a font script, and the
// engine's config and file system over it as the data services (the null
// renderer over the engine's files reads its fonts through them).

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace benchguard {

// The script's one font at size 20; the root loads it from "fonts.morlfont".
class CFontGameFolder {
public:
    CFontGameFolder(const std::string& folderPrefix, const std::string& fontName) {
        std::string pattern = (std::filesystem::temp_directory_path() / (folderPrefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder + "/DejaVuSans.ttf");
        std::ofstream(folder + "/fonts.morlfont") << "<fontscript><font name=\"" << fontName
                                                  << "\" source=\"DejaVuSans.ttf\" size=\"20\"/></fontscript>\n";
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder);
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        files = std::make_shared<zk::CFileSystem>(config);
        files->Initialize(false, false);
        zk::SetDataServices(config, files);
    }
    ~CFontGameFolder() { Release(); }
    CFontGameFolder(const CFontGameFolder&) = delete;
    CFontGameFolder& operator=(const CFontGameFolder&) = delete;

    bool Ready() const { return files != nullptr; }
    // Drops the data services and the folder; the owner calls it once its
    // renderer is gone, which reads through them.
    void Release() {
        zk::SetDataServices(nullptr, nullptr);
        files.reset();
        config.reset();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
        folder.clear();
    }

    std::string folder;
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;
};

}  // namespace benchguard
