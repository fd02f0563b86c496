#pragma once
// A root with the windowless host over a real game folder: the option store
// and the file system read a temporary folder, and the curve manager lives
// while the test runs.

#include "Core/Source/Config/Config.h"
#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/WindowlessRoot.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>

namespace roottest {

class RootGameFolder : public WindowlessRoot {
protected:
    RootGameFolder() {
        config = std::make_shared<zk::CConfig>(folder.Path("missing-options.ini").c_str());
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("FileSystem.AutoRefreshMap", "1");
        Mount();
        zk::SetCurveManager(curves);
    }
    ~RootGameFolder() override { zk::SetCurveManager(nullptr); }

    // A file system over the folder as it is now: files the test wrote
    // become known.
    void Mount() {
        fileSystem = std::make_shared<zk::CFileSystem>(config);
        mounted = fileSystem->Initialize(false, false);
        zk::SetDataServices(config, fileSystem);
    }

    ZarnelTest::TempFolder folder{"zarnel-root-game"};
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> fileSystem;
    std::shared_ptr<zk::CCurveManager> curves = zk::CCurveManager::GetInstance();
    bool mounted = false;
};

}  // namespace roottest
