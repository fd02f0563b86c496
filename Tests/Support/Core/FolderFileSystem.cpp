#include "Tests/Support/Core/FolderFileSystem.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"

namespace ZarnelTest {

std::shared_ptr<zk::CFileSystem> FolderFileSystem(const std::string& root) {
    auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", root);
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    auto files = std::make_shared<zk::CFileSystem>(config);
    return files->Initialize(false, false) ? files : nullptr;
}

}  // namespace ZarnelTest
