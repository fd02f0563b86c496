#pragma once
// The ground the widget and action test worlds stand on: a temporary game
// folder read through the option store and the engine's file system (no
// packages), and the null renderer over the engine's file layer, drawing
// into a client area of the given size. The data services and the renderer
// are released again when the world ends, after the world's own destructor
// has finalized its hierarchies.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ZarnelTest {

class NullRendererGameFolder {
public:
    // The game folder is made under parentFolder when one is given.
    NullRendererGameFolder(const std::string& folderName, int clientWidth, int clientHeight,
                           const std::string& parentFolder = "")
        : folder(folderName, parentFolder), m_Host(clientWidth, clientHeight) {
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, files);
        EXPECT_TRUE(files->Initialize(false, false));
        EXPECT_TRUE(UseNullRendererOverEngineFiles(&m_Host, nullptr));
    }
    ~NullRendererGameFolder() {
        zk::ReleaseRenderer();
        zk::SetDataServices(nullptr, nullptr);
        files.reset();
    }
    NullRendererGameFolder(const NullRendererGameFolder&) = delete;
    NullRendererGameFolder& operator=(const NullRendererGameFolder&) = delete;

    FixedSizeHost& Host() { return m_Host; }

    TempFolder folder;
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;

private:
    FixedSizeHost m_Host;
};

}  // namespace ZarnelTest
