#pragma once
// The ground the widget and action test worlds stand on: a temporary game
// folder read through the option store and the engine's file system (no
// packages), and the null renderer over the engine's file layer, drawing
// into a client area of the given size. The data services and the renderer
// are released again when the world ends, after the world's own destructor
// has finalized its hierarchies.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ZarnelTest {

class NullRendererGameFolder {
public:
    NullRendererGameFolder(const std::string& folderName, int clientWidth, int clientHeight)
        : folder(folderName), m_Host(clientWidth, clientHeight) {
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, files);
        EXPECT_TRUE(files->Initialize(false, false));
        zk::SetRendererFactory(&CreateNullRendererOverEngineFiles);
        EXPECT_TRUE(zk::CreateRenderer(&m_Host, nullptr));
    }
    ~NullRendererGameFolder() {
        zk::ReleaseRenderer();
        zk::SetDataServices(nullptr, nullptr);
        files.reset();
    }
    NullRendererGameFolder(const NullRendererGameFolder&) = delete;
    NullRendererGameFolder& operator=(const NullRendererGameFolder&) = delete;

    TempFolder folder;
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;

private:
    class Host : public zk::IHost {
    public:
        Host(int width, int height) : m_Width(width), m_Height(height) {}
        int GetClientWidth() override { return m_Width; }
        int GetClientHeight() override { return m_Height; }

    private:
        int m_Width;
        int m_Height;
    } m_Host;
};

}  // namespace ZarnelTest
